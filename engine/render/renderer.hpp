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

    /// Under software GL the driver builds a program anew for each kind of drawing that it meets it in, and keeps each
    /// while the program lives: on the screen or off it, through a mask or not, and for each kind of texture (a picture
    /// or one drawn into, each side a power of two or not). A build takes 20 to 100 ms unless the driver stored it in
    /// an earlier run. This builds them before play, for every program made so far and masks of `maskSize` pixels. As
    /// they came one scene after another, the second pass through the game also held more of them than the first.
    void compileAhead(glm::ivec2 maskSize);
    /// Fills the display's frame.
    void drawToScreen(const DrawList& list);
    /// Draws on `background` and reads the pixels back. The bitmap is empty if there is no GL.
    [[nodiscard]] Bitmap capture(const DrawList& list, int width, int height, Color background = kBlack);
    /// Waits until all that was drawn is really there.
    static void finish();
    /// Called when a scene is left. Its record of the still scenery goes, which a scene of many items leaves large.
    void releaseUnused() { scenery_ = {}; }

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
