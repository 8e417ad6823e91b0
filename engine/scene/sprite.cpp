/*
 * Shows a cached picture, which the sprite shares for as long as it uses it, and whose size
 * becomes the node's.
 */
#include "engine/scene/sprite.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

Sprite::Sprite(const std::string& picture) { setPicture(picture); }

// Defined here because the header only declares `Material`, which the unique pointer must know in
// full to delete it.
Sprite::~Sprite() = default;

void Sprite::setPicture(const std::string& picture) {
    picture_ = pictures().get(picture);
    setSize(picture_->size());
}

const std::string& Sprite::picture() const { return picture_->name(); }

// A second call replaces the material, so a reference from an earlier one no longer holds.
Material& Sprite::useProgram(const std::string& key, const char* source) {
    material_ = std::make_unique<Material>(Material{&renderer().program(key, source)});
    return *material_;
}

void Sprite::paint(DrawList& list, const DrawContext& context) {
    // Mirroring about the centre keeps the picture in its box: at width 100, x = 10 goes to 90.
    const Vec2 center = size() / 2.f;
    list.add(context, {.picture = picture_.get(),
                       .part = shownPart(),
                       .toWorld = context.toWorld * Transform::about(center, center, mirror_),
                       .color = color_,
                       .material = material_.get()});
}

// The returned pointer is dropped at once, so this call leaves the picture to the cache alone.
void preloadPicture(const std::string& picture) { pictures().get(picture); }

void decodeFirst(const Sprite& sprite) { pictures().decodeEarly(sprite.picture()); }

}  // namespace engine
