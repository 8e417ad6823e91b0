#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/purchase.hpp"
#include "activities/common/touch_lock.hpp"
#include "shell/activity_table.hpp"
#include "tests/support/game_test.hpp"

namespace game {

/// The least that an activity can be: the shared pieces, and a badge that buys whenever it is tapped.
class BareActivity final : public RewardedActivity {
public:
    static constexpr Vec2 kLevelButton{60, 700};
    static constexpr Vec2 kMoreButton{160, 700};
    static constexpr Vec2 kBadge{300, 100};

    static std::unique_ptr<Scene> createScene() { return Scene::of<BareActivity>("BareActivity"); }

    Node* backdrop = add(std::make_unique<Node>());
    Sprite* badge = addPriceBadge(*this, kBadge);
    Hand_Indication* hints = addHints(10);
    coin_panal* panel = addWalletPanel(10, kLevelButton, kMoreButton);
    TouchLock lock{*this};
    RewardPopup* popup = RewardPopup::addTo(*this, {.guard = backdrop, .releaseLock = [this] { lock.release(); }});
    int touches = 0;
    int moves = 0;
    int ends = 0;

private:
    void touchBegan(Vec2 point) override {
        ++touches;
        if (!badge->contains(point) || lock.isSet()) return;
        if (!buyItem(*badge, *panel, *popup)) lock.set();
    }
    void touchMoved(Vec2 /*point*/, const Touch& /*touch*/) override { ++moves; }
    void touchEnded(Vec2 /*point*/) override { ++ends; }
};

/// Starts in a bare activity, as number 4, two seconds after it opened. Number 5 is one too.
class BareActivityTest : public GameTest {
protected:
    explicit BareActivityTest(const HeadlessGame::Options& options = {}) : GameTest(options) {
        enterActivity(4, BareActivity::createScene);
        enterActivity(5, BareActivity::createScene);
        game.open(4);
        game.wait(2);
        game.takeSounds();
        game.takeAdCalls();
    }

    static BareActivity& activity() { return HeadlessGame::layer<BareActivity>(); }
};

}  // namespace game
