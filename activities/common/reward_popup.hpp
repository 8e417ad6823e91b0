#pragma once

#include "app/globals.hpp"
#include "engine/engine.hpp"

namespace game {

/// Offers a reward video to a player who is short of coins. While it is open it takes every touch.
class RewardPopup final : public Layer {
public:
    struct Pictures {
        const char* shade;
        const char* panel;
        const char* watch;
        const char* close;
    };
    static constexpr Pictures kVideoPictures{"Transparent_Bgvideonew.png", "popupvideonew.png", "watch-btnvideonew.png",
                                             "close-btnvideonew.png"};

    static constexpr Pictures kShortOfCoinsPictures{"Transbg.png", "Not_Enough_Coins.png", "Watch_butoon.png",
                                                    "Close.png"};

    /// From a button's press, or from a reward, until the scene takes touches again.
    static constexpr float kReleaseSeconds = 0.5f;

    struct Options {
        Pictures pictures = kVideoPictures;
        /// The buttons ignore a press while this node runs an action, and an accepted press runs a delay of 1 s on it.
        Node* guard = nullptr;
        /// Frees the scene's lock. Either button leads to it, so a video without a reward locks nothing.
        std::function<void()> releaseLock{};
        /// Watch plays no sound, and calls `releaseLock` at once instead.
        bool isWatchQuiet = false;
        /// It never grows, and opens without a sound.
        bool opensAtOnce = false;
        /// Whatever else Watch does, before the video is asked for.
        std::function<void()> onWatch{};
    };

    /// Adds a popup, parked, above the rest of the activity.
    static RewardPopup* addTo(Node& activity, Options options);
    explicit RewardPopup(Options options);

    /// The first time it is there at once; later it grows.
    void open();
    /// Without a sound, and without freeing the lock.
    void close();
    [[nodiscard]] bool isOpen() const { return isOpen_; }

private:
    enum class Answer { Watch, Close };

    void OnButtonClick(Answer answer);

    Options options_;
    bool isOpen_ = false;
};

}  // namespace game
