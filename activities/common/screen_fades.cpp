/*
 * Lays two pictures over the activity, clear at first, and plays its effects by fading them in and
 * out.
 */
#include "activities/common/screen_fades.hpp"

#include "activities/common/nodes.hpp"
#include "engine/audio/audio.hpp"

namespace game {

ScreenFades::ScreenFades(Node& activity)
    : flash_(addSprite(activity, "White_Screen_flash_contest.png", kScreenCenter, kClear)),
      curtain_(addSprite(activity, "dark_Black_contest.png", kScreenCenter, kClear)) {}

void ScreenFades::flash() const {
    flash_->run(sequence(fadeTo(0, kOpaque), fadeTo(0.1f, 0)));
    audio::play("camera_capture.mp3");
}

void ScreenFades::behindCurtain(float wait, std::function<void()> change) const {
    // `change` runs 0.5 s after `wait` is over, when the curtain is opaque, so the swap itself
    // isn't seen.
    curtain_->run(sequence(delay(wait), fadeTo(0.5f, kOpaque), call(std::move(change)), fadeTo(0.5f, 0)));
}

}  // namespace game
