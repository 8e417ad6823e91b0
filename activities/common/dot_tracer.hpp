#pragma once

#include <array>

#include "app/globals.hpp"
#include "engine/scene/draw_node.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// Joins twenty dots in their order and closes the loop on the first. The dot to aim for pulses, and a rubber band
/// runs from the last one reached to the tool's tip. The activity adds the nodes, with the dots at scale 0.
class DotTracer {
public:
    static constexpr int kDotCount = 20;
    enum class Progress { None, DotReached, Closed };
    enum class Band { Shown, Hidden };

    std::array<Sprite*, kDotCount> dots{};
    DrawNode* lineDraw = nullptr;
    DrawNode* bandDraw = nullptr;

    void layOut(const std::array<Vec2, kDotCount>& points) const;
    /// Shows where the outline begins.
    void pulseFirstDot() const;
    /// Takes one move of the tool. Closing hides the dots and wipes the lines.
    Progress follow(const Node& probe, Band band = Band::Shown);

    /// The last dot must be reached again. Its line stays.
    void takeBackLastDot();
    /// Wipes the lines and shrinks all dots away.
    void startOver();

    /// One more than there are dots once the loop is closed.
    [[nodiscard]] int dotsReached() const { return dotsReached_; }
    [[nodiscard]] Sprite& nextDot() const { return *dots.at(dotsReached_ % kDotCount); }

private:
    void close() const;

    int dotsReached_ = 0;
};

}  // namespace game
