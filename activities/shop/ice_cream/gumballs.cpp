/*
 * Builds a heap of balls that looks random but is spread evenly. Each group of four slots gets one
 * ball of each colour, and each slot has a place in the staggered rows, from which its ball strays
 * a little without leaving the area.
 */
#include "activities/shop/ice_cream/gumballs.hpp"

#include <glm/common.hpp>

#include "engine/core/random.hpp"

namespace game::shop {
namespace {

constexpr std::array kColours{"Ball3qvt.png", "Ball1qvt.png", "Ball2qvt.png", "Ball4qvt.png"};
constexpr int kColourCount = kColours.size();

Vec2 placeInRows(const BallHeap& heap, int slot) {
    const int row = slot / heap.perRow;
    const int rows = heap.perColour * kColourCount / heap.perRow;
    // Odd rows are shifted by half a ball. With five balls a row, the last one of an odd row
    // stands at 2 * 4 + 1 = 9 of 9 half steps, on the right edge. There must be at least two rows,
    // or the height is divided by zero.
    const Vec2 halfSteps{2 * (slot % heap.perRow) + row % 2, row};
    return heap.area.min + heap.area.size() * halfSteps / Vec2{2 * heap.perRow - 1, rows - 1};
}

}  // namespace

std::vector<Sprite*> addBalls(Node& parent, const BallHeap& heap, const Setup& setup) {
    Random scatter(1);
    // Every four slots hold one ball of each colour, beginning with any.
    std::vector<int> firstColours(heap.perColour);
    for (int& colour : firstColours) colour = scatter.below(kColourCount);

    std::vector<Sprite*> balls;
    for (int colour = 0; colour < kColourCount; ++colour) {
        for (int ball = 0; ball < heap.perColour; ++ball) {
            // With a first colour of 2, the colours 0 to 3 take the slots 2, 3, 0 and 1 of their
            // group.
            const int slot = ball * kColourCount + (colour + firstColours[ball]) % kColourCount;
            const Vec2 stray{scatter.between(-1, 1), scatter.between(-1, 1)};
            Vec2 place = glm::clamp(placeInRows(heap, slot) + stray * heap.looseness, heap.area.min, heap.area.max);
            if (ball == 0 && colour < std::ssize(heap.firstBalls)) place = heap.firstBalls[colour];
            balls.push_back(addSprite(parent, kColours[colour], place, setup));
        }
    }
    return balls;
}

}  // namespace game::shop
