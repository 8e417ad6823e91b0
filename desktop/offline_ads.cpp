/*
 * Plays the Java side for the game's ad calls. A request for a reward video becomes a countdown;
 * advance, called from the frame loop, runs the countdowns down, reports each ended one through
 * the SDK's own callback, and fades the notice. Object and host registration share one lifetime.
 */
#include "desktop/offline_ads.hpp"

#include <algorithm>

#include "engine/scene/director.hpp"
#include "shell/ad_bridge.hpp"

namespace desktop {
namespace {

using namespace engine;

// This includes the fade: a notice stands in full for 1.9 seconds and fades during the last 0.3.
constexpr double kNoticeSeconds = 2.2;
constexpr double kNoticeFadeSeconds = 0.3;
constexpr Vec2 kNoticePlace{512, 660};

std::string describe(const std::string& method, std::span<const int> arguments) {
    std::string list;
    for (const int argument : arguments) list += (list.empty() ? "" : ", ") + std::to_string(argument);
    return list.empty() ? method : method + "(" + list + ")";
}

}  // namespace

OfflineAds::OfflineAds() { setJavaHost(this); }

OfflineAds::~OfflineAds() { setJavaHost(nullptr); }

void OfflineAds::callVoid(const std::string& /*classPath*/, const std::string& method, std::span<const int> arguments) {
    if (onCall) onCall(describe(method, arguments));
    if (method == "moreApps") showNotice("No other games here. Have fun with this one!");
    if (method != "RewardVideoAD") return;
    showNotice(grantsRewards ? "No video today. The coins are a present!" : "No video today.");
    if (grantsRewards) videoSecondsLeft_.push_back(kVideoSeconds);
}

std::string OfflineAds::callString(const std::string& /*classPath*/, const std::string& method) {
    if (method == "bannerHeight") return std::to_string(bannerHeight);
    return method == "isIconLoaded" && hasIconAd ? "YES" : "NO";
}

void OfflineAds::advance(double seconds) {
    for (double& left : videoSecondsLeft_) left -= seconds;
    // Ended videos leave the list before the rewards are reported, so a reward that leads to a new
    // request can add to the list without disturbing the loop.
    for (auto ended = std::erase_if(videoSecondsLeft_, [](double left) { return left <= 0; }); ended > 0; --ended) {
        grantReward();
    }
    // Also guards the plate pointer: the time is above zero only after showNotice has made the
    // plate.
    if (noticeSecondsLeft_ <= 0) return;
    noticeSecondsLeft_ -= seconds;
    noticePlate_->setOpacity(static_cast<int>(255 * std::clamp(noticeSecondsLeft_ / kNoticeFadeSeconds, 0.0, 1.0)));
}

// No countdown starts above kVideoSeconds, so one step of that length ends them all.
void OfflineAds::finishVideos() { advance(kVideoSeconds); }

void OfflineAds::grantReward() {
    Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnUserEarnedReward(nullptr, nullptr);
}

void OfflineAds::showNotice(const std::string& text) {
    // The first notice makes the plate and its label; later ones reuse them, which is why the old
    // shape is cleared below.
    if (!noticePlate_) {
        noticePlate_ = director().overlay().add(std::make_unique<DrawNode>(), kNoticePlace);
        noticeText_ = addLabel(*noticePlate_, text, {.font = "Arial Rounded Bold.ttf", .size = 24}, {0, 0});
    }
    noticeText_->setText(text);
    const Vec2 end{noticeText_->size().x / 2, 0};
    noticePlate_->clear();
    noticePlate_->drawSegment(-end, end, 32, kWhite);
    // Drawn over the wider white segment, this leaves a white rim.
    noticePlate_->drawSegment(-end, end, 28, rgb(91, 42, 99));
    noticePlate_->setOpacity(255);
    noticeSecondsLeft_ = kNoticeSeconds;
}

}  // namespace desktop
