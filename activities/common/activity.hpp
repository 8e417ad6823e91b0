#pragma once

#include "engine/engine.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/hint_layer.hpp"
#include "shell/motions.hpp"
#include "shell/wallet_panel.hpp"

namespace game {

/// What all activities share: they fit under the banner, open with an interstitial, and get every touch that no
/// widget took, in their own space. The constructor of the derived class builds the scene.
class Activity : public Layer {
public:
    enum class Banner { Show, LeaveAsItIs };

protected:
    static constexpr float kSmallButtonScale = 0.75f;
    static constexpr Vec2 kSmallNextButton{200, 715};

    explicit Activity(Banner banner = Banner::Show);

    virtual void touchBegan(Vec2 point) = 0;
    /// `touch` is in world space, and knows the previous location.
    virtual void touchMoved(Vec2 /*point*/, const Touch& /*touch*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}

    Hand_Indication* addHints(int z);
    coin_panal* addWalletPanel(int z, Vec2 levelButton, Vec2 moreButton);
    /// The panel with small buttons in the top left corner. Next waits above `kSmallNextButton`.
    coin_panal* addSmallWalletPanel();
    /// Has any key open the pause dialog, from the start.
    void pauseOnAnyKey();
};

/// An activity that offers reward videos. It is the reward listener from its build on.
class RewardedActivity : public Activity, public PlexmondeRewardListener {
public:
    /// Pays the reward, then calls `rewardGranted`.
    void onUserEarnedReward() final;

protected:
    RewardedActivity();

    virtual void rewardGranted() {}
};

}  // namespace game
