/*
 * Pays the player and plays the cheers, confetti and spoken praise that close a step or an
 * activity. The praise functions draw a row from one shared table and use its burst, its voice or
 * both. The payment goes through the wallet panel, which also supplies the Next button.
 */
#include "activities/common/celebration.hpp"

#include "activities/common/purchase.hpp"

namespace game {
namespace {

// Marks a row whose burst the caller supplies. The null is compared as a pointer and swapped for
// ownBurst before particles are added.
constexpr const char* kOwnBurst = nullptr;

struct Praise {
    const char* burst;
    const char* voice;
};
// Each of the eleven rows is equally likely if the draw is even, so the caller's own burst comes
// up in 3 of 11 cases.
constexpr std::array<Praise, 11> kPraises{{
    {"toolEndParticle1.plist", "you_have_got_skills.mp3"},
    {"toolEndParticle2.plist", "excellent.mp3"},
    {kOwnBurst, "beautiful.mp3"},
    {"Blue_.plist", "wonderful.mp3"},
    {"toolEndParticle1.plist", "great.mp3"},
    {"toolEndParticle2.plist", "fantastic.mp3"},
    {kOwnBurst, "welldone.mp3"},
    {"Blue_.plist", "amazing.mp3"},
    {kOwnBurst, "you_are_very_telented.mp3"},
    {"toolEndParticle2.plist", "awesome.mp3"},
    {"toolEndParticle1.plist", "perfect.mp3"},
}};

const Praise& anyPraise() { return kPraises.at(chance().below(kPraises.size())); }

const Praise& burstAtRandom(Node& activity, Vec2 point, const char* ownBurst) {
    const Praise& praise = anyPraise();
    addParticles(activity, praise.burst == kOwnBurst ? ownBurst : praise.burst, point);
    return praise;
}

}  // namespace

void payForActivity(coin_panal& panel, float wait) {
    panel.Coin_Plus(panel.Coin_Icon->position(), kCoinsPerPayment, wait);
}

void celebrateAndOfferNext(Node& activity, coin_panal& panel, Vec2 nextButton, float wait) {
    // The button position is captured by value because this may run after the function has
    // returned; the activity and the panel are references and must still exist then.
    const auto celebrate = [&activity, &panel, nextButton] {
        audio::play("cheer.mp3");
        addParticles(activity, "paperparticle.plist", {512, 768}, {.z = 22});
        panel.Next_Btn->setPosition(nextButton);
    };
    // Called outside the delayed part, with the wait passed along, so that leaving early does not
    // lose the pay.
    payForActivity(panel, wait);
    wait > 0 ? activity.after(wait, celebrate) : celebrate();
}

void ViewEndParticle(Node& activity) {
    addParticles(activity, "View_End.plist", {384, 512});
    audio::play("cheer.mp3");
}

void toolEndParticle(Node& activity, Vec2 point, const char* ownBurst) {
    audio::play("magical_stars.mp3");
    audio::play(burstAtRandom(activity, point, ownBurst).voice);
}

void praiseAtRandom() { audio::play(anyPraise().voice); }

void toolEndParticle1(Node& activity, Vec2 point) { burstAtRandom(activity, point, "ToolComplete.plist"); }

}  // namespace game
