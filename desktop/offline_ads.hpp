#pragma once

#include <functional>
#include <vector>

#include "engine/java/java_host.hpp"
#include "engine/scene/draw_node.hpp"
#include "engine/scene/label.hpp"

namespace desktop {

/// Answers for the ad SDK where there is no Java. It shows no ads and uses no network: a reward video pays after a
/// moment, and that and More show a brief notice, so that no button seems dead. It is the Java host while it lives.
class OfflineAds final : public engine::JavaHost {
public:
    static constexpr double kVideoSeconds = 1;

    OfflineAds();
    OfflineAds(const OfflineAds&) = delete;
    OfflineAds& operator=(const OfflineAds&) = delete;
    ~OfflineAds() override;

    /// Lets time pass, whether or not the game is paused.
    void advance(double seconds);
    /// Ends the videos that are running, and pays for them.
    void finishVideos();
    /// Reports a reward as the SDK would.
    static void grantReward();

    void callVoid(const std::string& classPath, const std::string& method, std::span<const int> arguments) override;
    std::string callString(const std::string& classPath, const std::string& method) override;

    int bannerHeight = 0;
    bool hasIconAd = false;
    bool grantsRewards = true;
    /// Hears of each call that is not a question, as "method" or "method(1, 2)".
    std::function<void(const std::string&)> onCall;

private:
    void showNotice(const std::string& text);

    std::vector<double> videoSecondsLeft_;
    double noticeSecondsLeft_ = 0;
    engine::DrawNode* noticePlate_ = nullptr;
    engine::Label* noticeText_ = nullptr;
};

}  // namespace desktop
