#pragma once

namespace engine {

/// Factors that multiply a picture; 1 leaves it alone. They are clamped only when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

/// From channels of 0 to 255.
[[nodiscard]] constexpr Color rgb(int red, int green, int blue) {
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{1, 1, 0};
inline constexpr Color kMagenta{1, 0, 1};

}  // namespace engine
