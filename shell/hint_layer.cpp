/*
 * Shows hints as action sequences on a few sprites that are made once and parked out of sight in
 * between. Each hint sets up its sprite at once and leaves the waiting to its sequence; the Hide
 * methods cut that short. Bursts are built ahead of their wait, and praise follows when they
 * start.
 */
#include "shell/hint_layer.hpp"

#include "shell/motions.hpp"

namespace game {
namespace {

constexpr std::array kPraiseVoices{
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};
constexpr float kSecondsBetweenPraises = 1.6f;

// kUntilHidden, -1, becomes the largest unsigned number, 4294967295 with 32 bits, which in
// practice never runs out.
Action repeated(int times, Action cycle) { return repeat(static_cast<unsigned>(times), std::move(cycle)); }

void putAway(Sprite& sprite) {
    // The actions stop first, or a running one would go on to move and fade the sprite after it
    // was put away.
    sprite.stopActions();
    sprite.setOpacity(0);
    sprite.setPosition(kFarAway);
}

}  // namespace

Hand_Indication::Hand_Indication()
    : praiseGuard_(add(std::make_unique<Node>())),
      hand_(addSprite(*this, "Hand_Indication.png", kFarAway, {.scale = 0, .anchor = Vec2{0.5f, 0.9f}, .opacity = 0})) {
    for (Sprite*& arrow : arrows_) {
        arrow = addSprite(*this, "arrow.png", kFarAway, {.anchor = Vec2{0.5f, 0}, .visible = false});
    }
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    hand_->setPosition(from);
    hand_->setRotation(static_cast<float>(rotation));
    hand_->setScale(scale);
    const Action slide = sequence(fadeTo(0, 255), moveTo(1, to), fadeTo(0.5f, 0), place(from));
    hand_->run(sequence(delay(wait), repeated(times, slide), fadeTo(0, 0), place(kFarAway)));
}

void Hand_Indication::TapEffect(Vec2 position, float wait, float scale, int times, int rotation) {
    hand_->setPosition(position);
    hand_->setOpacity(0);
    hand_->setRotation(static_cast<float>(rotation));
    hand_->run(
        sequence(delay(wait), fadeTo(0, 255), repeated(times, throb(0.3f, static_cast<float>(scale - 0.1), scale))));
}

void Hand_Indication::HideHand() { putAway(*hand_); }

void Hand_Indication::Arrow2Indi(Vec2 position, float wait, float scale, int times, int number) {
    Sprite& arrow = *arrows_.at(number - 1);
    // Undoes the opacity 0 that putAway leaves behind; show() restores visibility only.
    arrow.setOpacity(255);
    arrow.setScale(scale);
    arrow.setPosition(position);
    arrow.run(sequence(delay(wait), show(), repeated(times, jumpBy(0.4f, {0, 0}, 10)), hide(), place(kFarAway)));
}

void Hand_Indication::HideArrow2(int number) { putAway(*arrows_.at(number - 1)); }

void Hand_Indication::Particle(Vec2 position, float scale, float wait, const std::string& plist) {
    // The argument is evaluated now, so the particle system is made before the delay begins, and
    // only its start waits.
    run(sequence(delay(wait), prepareBurst(stepBurst_, position, scale, plist, "tool_complete.mp3")));
}

void Hand_Indication::Full_Screen_Particle(Vec2 position, float scale, float wait, const std::string& plist) {
    run(sequence(delay(wait), prepareBurst(finalBurst_, position, scale, plist, "VQ_Full_Screen.mp3"), delay(1),
                 playSound("cheer.mp3")));
}

Action Hand_Indication::prepareBurst(Particles*& slot, Vec2 position, float scale, const std::string& plist,
                                     const char* sound) {
    slot = addParticles(*this, plist, position, {.scale = scale});
    slot->stop();
    // The reference reaches the member behind `slot`, not the parameter, so it stays valid after
    // the return and is read when the wait ends. If two waits overlap, both restart the second
    // system.
    return call([this, &slot, sound] {
        slot->restart();
        audio::play(sound);
        Appriciation();
    });
}

void Hand_Indication::Appriciation() {
    // app_cnt is no member of this layer, so a new layer carries on in the order. After the tenth
    // voice it is 10 and wraps to 0.
    if (app_cnt >= std::ssize(kPraiseVoices)) app_cnt = 0;
    // The guard node runs nothing but a delay, which serves as the timer. A praise that is turned
    // down does not use up a voice.
    if (praiseGuard_->isRunningActions()) return;
    praiseGuard_->run(delay(kSecondsBetweenPraises));
    audio::play(kPraiseVoices.at(app_cnt++));
}

}  // namespace game
