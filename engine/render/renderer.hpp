#pragma once

#include "engine/render/batch.hpp"
#include "engine/render/gl_objects.hpp"
#include "engine/render/scenery.hpp"

namespace engine {

/// Draws lists with OpenGL ES 2.
class Renderer {
public:
    /// The cached program of that key, made from `source` the first time.
    [[nodiscard]] ShaderProgram& program(const std::string& key, const char* source);

    /// Fills the display's frame.
    void drawToScreen(const DrawList& list);
    /// Draws on `background` and reads the pixels back. The bitmap is empty if there is no GL.
    [[nodiscard]] Bitmap capture(const DrawList& list, int width, int height, Color background = kBlack);
    /// Waits until all that was drawn is really there.
    static void finish();

private:
    [[nodiscard]] Batch::Programs ownPrograms();
    void prepare(const DrawList& list);
    void catchUp(Mask& mask);
    /// Returns how many of the first items `sceneryTarget_` shows.
    std::size_t updateScenery(const DrawList& list, Vec2 pixels);
    void draw(std::span<const DrawList::Item> items, const Rect& view, Vec2 pixels);

    std::map<std::string, ShaderProgram> programs_;
    Scenery scenery_;
    std::unique_ptr<RenderTarget> sceneryTarget_;
};

[[nodiscard]] Renderer& renderer();

}  // namespace engine
