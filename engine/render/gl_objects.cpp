/*
 * Each object creates its GL name in the constructor and deletes it in the destructor.
 * Constructing a texture or target, or reading one, leaves it bound.
 */
#include "engine/render/gl_objects.hpp"

#include <GLES2/gl2.h>

namespace engine {

Texture::Texture(int width, int height, const std::uint8_t* pixels) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The default minifying filter needs mipmaps, which are not supplied here, and GLES2 samples
    // textures of other than power-of-two sizes only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

RenderTarget::RenderTarget(int width, int height) : Texture(width, height) {
    glGenFramebuffers(1, &framebuffer_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &framebuffer_); }

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

Bitmap RenderTarget::read() const {
    Bitmap bitmap(width(), height());
    bind();
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // GL delivers the bottom row first, whereas a Bitmap starts at the top.
    bitmap.flipRows();
    return bitmap;
}

}  // namespace engine
