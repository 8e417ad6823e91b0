#pragma once

#include "engine/render/batch.hpp"
#include "engine/render/bitmap.hpp"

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
    void draw(const DrawList& list, Vec2 pixels, Color background);

    std::map<std::string, ShaderProgram> programs_;
};

[[nodiscard]] Renderer& renderer();

}  // namespace engine
