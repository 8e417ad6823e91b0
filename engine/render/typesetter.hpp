#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/bitmap.hpp"
#include "engine/render/text_style.hpp"

namespace engine {

/// Turns text into pixels, and keeps the fonts of the present scene open.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// An empty bitmap if there is no text or the font cannot be loaded.
    [[nodiscard]] Bitmap render(const std::string& text, const TextStyle& style);
    /// Called when a scene is left. Closes the fonts that were used neither by it nor by the build of the next one, so
    /// that a long game keeps no more open than its present scenes use.
    void releaseUnused();

private:
    struct Font;
    [[nodiscard]] const Font& font(const TextStyle& style, int outlinePixels);
    [[nodiscard]] static std::unique_ptr<Font> open(const TextStyle& style, int outlinePixels);

    std::map<std::tuple<std::string, float, bool, bool, int>, std::unique_ptr<Font>> fonts_;
    int scene_ = 0;
};

[[nodiscard]] Typesetter& typesetter();

}  // namespace engine
