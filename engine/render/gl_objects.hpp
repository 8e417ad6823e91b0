#pragma once

// Owners of GL objects. They are made and destroyed on the engine's thread, while the display's context lives.

#include "engine/render/bitmap.hpp"

namespace engine {

class Texture {
public:
    /// Without pixels its contents are undefined.
    Texture(int width, int height, const std::uint8_t* pixels = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] unsigned id() const { return id_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_;
    int height_;
};

/// A texture that can be drawn into.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();

    void bind() const;
    [[nodiscard]] Bitmap read() const;

private:
    unsigned framebuffer_ = 0;
};

}  // namespace engine
