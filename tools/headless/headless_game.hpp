#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.hpp"
#include "desktop/offline_ads.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/runtime.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/sprite.hpp"
#include "tools/headless/temporary_folder.hpp"

namespace game {

/// The real game, launched without a window on a virtual 60 Hz clock. It draws only when asked. One lives at a time.
/// Points are in world space: design units, y up.
class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60;

    struct Options {
        /// By default a temporary one.
        std::string dataFolder{};
        std::uint64_t seed = 1;
        int bannerHeight = 0;
        Vec2 frameSize = kDesignSize;
    };

    HeadlessGame() : HeadlessGame(Options{}) {}
    /// Throws StoreInUse where another game has the data folder.
    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();

    // Playing. Each call is one command of quintavell-replay, and takes one frame unless it says otherwise.

    /// "title", "menu", "chooser" or the number of an activity. Returns false for anything else.
    bool open(const std::string& scene);
    void open(int activity) { open(std::to_string(activity)); }
    /// Takes no frame.
    void setCoins(int coins);
    void setRewardsGranted(bool granted);
    /// Reports a reward out of the blue, as a late video would. Takes no frame.
    void grantReward();
    void wait(double seconds);
    /// One long frame.
    void stall(double seconds);
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    /// Two frames.
    void tap(Vec2 point);
    void back();

    // Looking

    [[nodiscard]] static std::string sceneName();
    /// The running scene's layer. Throws if it is of another class.
    template <class Content = Layer>
    [[nodiscard]] static Content& layer() {
        if (auto* content = scene().content<Content>()) return *content;
        throw std::logic_error("the running scene is " + sceneName());
    }
    /// The sprites and buttons that are drawn on screen now, back to front.
    [[nodiscard]] static std::vector<const Sprite*> spritesOnScreen();
    /// The frontmost of those with that picture, or null.
    [[nodiscard]] static const Sprite* onScreen(const std::string& picture);
    [[nodiscard]] static Bitmap screen();
    /// Throws if the file cannot be written.
    static void saveShot(const std::string& path);

    /// The balance in the file, once all writes are done; 0 where there is none.
    [[nodiscard]] static int storedCoins();
    /// Each of these returns what has happened since it was last called.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    std::vector<std::string> takeAdCalls() { return std::exchange(adCalls_, {}); }
    std::vector<std::string> takeLog();

    [[nodiscard]] desktop::OfflineAds& ads() { return ads_; }
    [[nodiscard]] double time() const { return time_; }
    /// Where the finger is, if it is down.
    [[nodiscard]] std::optional<Vec2> finger() const { return finger_; }
    /// Forgets what was played, heard, asked of the ads and logged so far, as a long run does that needs none of it.
    void forgetHistory();
    /// All that was played so far, as a script for quintavell-replay.
    [[nodiscard]] std::string script() const { return script_ + pendingWait(); }

    /// Called around every frame.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    [[nodiscard]] static Scene& scene();
    void frame(double seconds = kFrame);
    void record(const std::string& command);
    [[nodiscard]] std::string pendingWait() const;

    std::optional<TemporaryFolder> temporaryFolder_;
    double time_ = 0;
    std::optional<Vec2> finger_;
    std::string script_;
    int unrecordedFrames_ = 0;  // waits are counted by the frame, since a hook may break one off
    std::vector<std::string> sounds_;
    std::vector<std::string> adCalls_;
    std::vector<std::string> log_;
    desktop::OfflineAds ads_;
    std::optional<Runtime> runtime_;
};

}  // namespace game
