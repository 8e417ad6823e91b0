#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/bitmap.hpp"
#include "engine/render/text_style.hpp"

namespace engine {

/// Turns text into pixels, and keeps the fonts open.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// An empty bitmap if there is no text or the font cannot be loaded.
    [[nodiscard]] Bitmap render(const std::string& text, const TextStyle& style);

private:
    struct Font;
    [[nodiscard]] const Font& font(const TextStyle& style, int outlinePixels);

    std::map<std::tuple<std::string, float, bool, bool, int>, std::unique_ptr<Font>> fonts_;
};

[[nodiscard]] Typesetter& typesetter();

}  // namespace engine
