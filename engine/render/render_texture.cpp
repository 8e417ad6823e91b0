/*
 * Collects nodes in a draw list and turns that list into pixels only when a save is asked for.
 */
#include "engine/render/render_texture.hpp"

#include "engine/core/log.hpp"
#include "engine/core/worker.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/store/store.hpp"

namespace engine {

void RenderTexture::draw(Node& node) { node.drawEvenIfHidden(list_, list_.rootContext()); }

void RenderTexture::save(const std::string& name) {
    const glm::ivec2 pixels = list_.view().size();
    Bitmap bitmap = renderer().capture(list_, pixels.x, pixels.y, {0, 0, 0, 0});
    // The job owns the bitmap and the finished path, so it needs neither this object nor its list
    // when it runs.
    fileWriter().add([path = store().folder() + "/" + name, bitmap = std::move(bitmap)]() mutable {
        std::string error;
        if (!writePng(path, std::move(bitmap), error)) log::error("Cannot save \"" + path + "\": " + error);
    });
}

}  // namespace engine
