#pragma once

#include <array>

#include "app/globals.hpp"
#include "engine/engine.hpp"

namespace game {

/// A count of `times` that goes on until the hand or the arrow is hidden.
inline constexpr int kUntilHidden = -1;

/// The hints and the praise over an activity: a pointing hand, bouncing arrows, bursts and voices.
class Hand_Indication final : public Layer {
public:
    Hand_Indication();

    /// The hand slides and fades, 1.5 s a time. A hint that is still running goes on beside it.
    void OneWayMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times);
    /// The hand taps, and stays there afterwards.
    void TapEffect(Vec2 position, float wait, float scale, int times, int rotation);
    void HideHand();

    /// Arrows are numbered 1 to 15.
    void Arrow2Indi(Vec2 position, float wait, float scale, int times, int number);
    void HideArrow2(int number);

    /// After `wait`: a burst, the sound of a finished step, and praise.
    void Particle(Vec2 position, float scale, float wait, const std::string& plist);
    /// The same for a finished activity, with cheers.
    void Full_Screen_Particle(Vec2 position, float scale, float wait, const std::string& plist);
    /// The next of the ten praise voices, unless the last began less than 1.6 s ago.
    void Appriciation();

    [[nodiscard]] const Sprite& hand() const { return *hand_; }

private:
    /// Each kind of burst has one slot, and it is the latest system in it that starts when a wait is over.
    [[nodiscard]] Action prepareBurst(Particles*& slot, Vec2 position, float scale, const std::string& plist,
                                      const char* sound);

    Node* praiseGuard_;
    Sprite* hand_;
    std::array<Sprite*, 15> arrows_{};
    Particles* stepBurst_ = nullptr;
    Particles* finalBurst_ = nullptr;
};

}  // namespace game
