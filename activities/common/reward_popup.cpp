#include "activities/common/reward_popup.hpp"

#include "shell/ad_bridge.hpp"
#include "shell/motions.hpp"

namespace game {

RewardPopup* RewardPopup::addTo(Node& activity, Options options) {
    return activity.add(std::make_unique<RewardPopup>(std::move(options)), kParked, {.z = 1000});
}

RewardPopup::RewardPopup(Options options) : options_(std::move(options)) {
    const Pictures& pictures = options_.pictures;
    addButton(*this, pictures.shade, kScreenCenter)->setPressZoom(0);
    addSprite(*this, pictures.panel, kScreenCenter);
    Button* watch = addButton(*this, pictures.watch, {529, 230});
    watch->on(Button::Phase::Ended, [this] { OnButtonClick(Answer::Watch); });
    watch->run(pulse());
    addButton(*this, pictures.close, {690, 520})->on(Button::Phase::Ended, [this] { OnButtonClick(Answer::Close); });
}

void RewardPopup::open() {
    isOpen_ = true;
    stopActions();  // a closing that is still under way would park it, with the scene locked
    if (options_.opensAtOnce) {
        setPosition({0, 0});
        setScale(1);
    } else {
        run(sequence(place({0, 0}), together(scaleTo(0.5f, 1), playSound("pop_up_open.mp3"))));
    }
}

void RewardPopup::close() {
    isOpen_ = false;
    stopActions();
    run(sequence(scaleTo(0.3f, 0), place(kFarAway)));
}

void RewardPopup::OnButtonClick(Answer answer) {
    // While it shrinks away its buttons are still there; a press then would free the lock a second time.
    if (!isOpen_ || options_.guard->isRunningActions()) return;
    options_.guard->run(delay(1));
    const bool isQuiet = answer == Answer::Watch && options_.isWatchQuiet;
    if (!isQuiet) audio::play("button_touch123k.mp3");
    close();
    if (options_.releaseLock) isQuiet ? options_.releaseLock() : after(kReleaseSeconds, options_.releaseLock);
    if (answer != Answer::Watch) return;
    if (options_.onWatch) options_.onWatch();
    Plexmonde::showRewardAds();
}

}  // namespace game
