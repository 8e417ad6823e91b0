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
    /// Under software GL, drawing that is still under way when another framebuffer is bound goes on in a batch of work
    /// of its own. That batch keeps every texture that it drew until the driver needs it again, which can be many
    /// scenes later: released pictures would stay in memory. Call it before a framebuffer is bound.
    void finishOffscreenDrawing();
    /// Returns how many of the first items `sceneryTarget_` shows.
    std::size_t updateScenery(const DrawList& list, Vec2 pixels);
    void draw(std::span<const DrawList::Item> items, const Rect& view, Vec2 pixels);

    std::map<std::string, ShaderProgram> programs_;
    Scenery scenery_;
    std::unique_ptr<RenderTarget> sceneryTarget_;
    bool hasOffscreenDrawing_ = false;
};

[[nodiscard]] Renderer& renderer();

}  // namespace engine
