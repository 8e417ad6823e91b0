/*
 * Renders text with SDL_ttf into a bitmap by stacking up to three layers: shadow, outline and
 * letters. Each style needs a face without an outline and one with it, which are opened on first
 * use and kept in a map. Every use stamps a font with the current scene number, and that stamp
 * decides which fonts are closed when a scene is left.
 */
#include "engine/render/typesetter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/asset_folder.hpp"
#include "engine/render/picture.hpp"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int toPixels(float units) { return static_cast<int>(std::lround(units * Picture::kPixelsPerUnit)); }

std::string findFont(const std::string& name) {
    if (assets().has(name)) return assets().pathOf(name);
    std::error_code error;
    using Walk = std::filesystem::recursive_directory_iterator;
    // Errors end the search instead of throwing, so a system without this folder simply finds
    // nothing.
    for (Walk entry("/usr/share/fonts", error); !error && entry != Walk(); entry.increment(error)) {
        if (entry->path().filename() == name || entry->path().stem() == name) return entry->path();
    }
    // Nothing was found, so opening this path fails and the caller reports it.
    return assets().pathOf(name);
}

/// Lays the coverage of `glyphs` over `bitmap` in one colour.
void overlay(Bitmap& bitmap, const SDL_Surface& glyphs, glm::ivec2 corner, Color color) {
    const float channels[] = {color.r, color.g, color.b, 1};
    for (int y = 0; y < std::min(glyphs.h, bitmap.height - corner.y); ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const auto* row = static_cast<const std::uint32_t*>(glyphs.pixels) + std::ptrdiff_t{y} * glyphs.pitch / 4;
        for (int x = 0; x < std::min(glyphs.w, bitmap.width - corner.x); ++x) {
            const float cover = static_cast<float>(row[x] >> 24) / 255;
            std::uint8_t* pixel = bitmap.at(corner.x + x, corner.y + y);
            for (int i = 0; i < 4; ++i) {
                // Alpha heads for 255 while the colour heads for its own value. Over a clear
                // pixel, a cover of 0.2 gives about 51 in alpha and a fifth of the colour, which
                // is premultiplied.
                pixel[i] = static_cast<std::uint8_t>(std::lerp(static_cast<float>(pixel[i]), 255 * channels[i], cover));
            }
        }
    }
}

}  // namespace

struct Typesetter::Font {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face{nullptr, TTF_CloseFont};
    int scene = 0;  // when it was last used

    [[nodiscard]] Surface render(const std::string& text) const {
        return {face ? TTF_RenderUTF8_Blended(face.get(), text.c_str(), {255, 255, 255, 255}) : nullptr,
                SDL_FreeSurface};
    }
};

Typesetter::Typesetter() { TTF_Init(); }

Typesetter::~Typesetter() {
    // The faces must be closed while the library is still running.
    fonts_.clear();
    TTF_Quit();
}

const Typesetter::Font& Typesetter::font(const TextStyle& style, int outlinePixels) {
    auto& font = fonts_[{style.font, style.size, style.bold, style.italic, outlinePixels}];
    // A font that fails to open is stored too, with no face, so the search through the folders is
    // not repeated for each text.
    if (!font) font = open(style, outlinePixels);
    font->scene = scene_;
    return *font;
}

std::unique_ptr<Typesetter::Font> Typesetter::open(const TextStyle& style, int outlinePixels) {
    auto font = std::make_unique<Font>();
    font->face.reset(TTF_OpenFont(findFont(style.font).c_str(), toPixels(style.size)));
    if (font->face) {
        TTF_SetFontStyle(font->face.get(), (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
        TTF_SetFontOutline(font->face.get(), outlinePixels);
    } else {
        assets().reportFailure(style.font, TTF_GetError());
    }
    return font;
}

void Typesetter::releaseUnused() {
    // A font used while the number is 3 survives the call that raises it to 4. If it is not used
    // again before the next call, that one closes it.
    std::erase_if(fonts_, [this](const auto& entry) { return entry.second->scene != scene_; });
    ++scene_;
}

Bitmap Typesetter::render(const std::string& text, const TextStyle& style) {
    const int outline = toPixels(style.outlineWidth);
    const Surface letters = font(style, 0).render(text);
    const Surface contour = font(style, outline).render(text);
    if (!letters || !contour) {
        if (!text.empty()) assets().reportFailure(style.font, TTF_GetError());
        return {};
    }

    const Vec2 shadow = style.shadow.value_or(Vec2{0, 0});
    // Units count upwards and bitmap rows downwards. A shadow 3 pixels down gives a fall and a
    // margin of 3: the outline starts at row 3, the shadow at row 6, and the bitmap is 6 rows
    // taller than the contour.
    const glm::ivec2 fall{toPixels(shadow.x), -toPixels(shadow.y)};
    const glm::ivec2 margin{std::abs(fall.x), std::abs(fall.y)};  // on both sides, so that the letters stay centred
    Bitmap bitmap(contour->w + 2 * margin.x, contour->h + 2 * margin.y);
    if (style.shadow) overlay(bitmap, *contour, margin + fall, kBlack);
    if (outline > 0) overlay(bitmap, *contour, margin, style.outlineColor);
    // The contour extends beyond the letters by the outline's width on each side, so the letters
    // start that much further in.
    overlay(bitmap, *letters, margin + outline, style.color);
    return bitmap;
}

}  // namespace engine
