#pragma once

#include <optional>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

struct TextStyle {
    /// A .ttf or .ttc file among the assets or, failing that, among the system's fonts.
    std::string font;
    float size = 20;
    Color color = kWhite;
    bool bold = false;
    bool italic = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Where the black shadow falls, if there is one.
    std::optional<Vec2> shadow{};
};

}  // namespace engine
