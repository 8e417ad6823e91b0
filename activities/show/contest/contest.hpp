#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/own_controls.hpp"
#include "activities/common/pointing_hand.hpp"
#include "activities/common/screen_fades.hpp"
#include "activities/show/contest/contest_tables.hpp"

namespace game {

/// The stage contest: decorate the stage, then photograph two contestants and vote, five rounds long. It has a wallet
/// plate, buttons and a reward popup of its own. Items, contestants and photos are numbered from 1.
class contest final : public RewardedActivity {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<contest>("contest"); }
    contest();

    /// The first category that has had no pick, if there is one.
    [[nodiscard]] std::optional<stage::Category> unpickedCategory() const;
    /// The number of the next photo, or during a vote of the last. It is 0 before the rounds and after them.
    [[nodiscard]] int photoNumber() const { return Photo_Counter; }
    [[nodiscard]] Gate cameraState() const { return Camera_State; }
    [[nodiscard]] Gate likeState() const { return Like_State; }

private:
    struct Item {
        Sprite* thumbnail = nullptr;
        /// Null once it is bought, and for a free item.
        Sprite* badge = nullptr;
    };
    struct Shelf {
        Sprite* button = nullptr;
        Sprite* icon = nullptr;
        Sprite* onStage = nullptr;
        std::array<Item, stage::kItemCount> items{};
        /// The item tapped last, even if it is locked, or 0.
        int picked = 0;
    };
    struct Contestant {
        Skeleton* model = nullptr;
        Particles* cameraFlash = nullptr;
        Sprite* likeButton = nullptr;
        Sprite* votingPanel = nullptr;
        std::array<Sprite*, stage::kStarsInARow> stars{};
    };

    // contest.cpp
    void buildDecorations();
    void buildPopup();
    void buildRounds();
    void buildVoting();
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    // decorating.cpp
    void tapDecorations(Vec2 point);
    void panelDatahide();
    void openCategory(stage::Category category);
    void pick(stage::Category category, int number);
    void Coin_Reduce(Vec2 target, int count);
    void openPopup();
    void tapPopup(Vec2 point);
    void closePopup();
    void finishDecorating();

    // dressing.cpp
    void hideSlot(int contestant);
    void Show_Character_Body_Slot(int contestant);
    void hideSlotModelPhoto();
    void Show_Character_Body_SlotModelPhoto(int photo);

    // rounds.cpp
    void startRound();
    void takePhoto();
    void saveSnapshot();
    void afterPhoto();
    void showCamera(bool isShown);
    void showCameraFlashes(bool areShown);

    // voting.cpp
    void openVote();
    void vote(Sprite& likeButton);
    void starFill(int first, int second);
    void clearVote();
    void blackScreenCall(int firstPhoto, int secondPhoto);
    void endContest();
    void crownWinner();

    Gate Done_State = Gate::NotYet;
    Gate Popup_State = Gate::NotYet;
    Gate Camera_State = Gate::NotYet;
    Gate Like_State = Gate::NotYet;
    int Photo_Counter = 0;

    std::array<Shelf, stage::kCategoryCount> Shelves{};
    Sprite* Decoration_Panel = nullptr;
    Sprite* Done_Button = nullptr;
    Layer* Popup = nullptr;
    Sprite* Watch_Button = nullptr;
    Sprite* Close_Button = nullptr;

    std::array<Contestant, 2> Contestants{};
    Sprite* Camera_Button = nullptr;
    Sprite* Camera_Man = nullptr;
    Sprite* Photo_Backdrop = nullptr;
    Skeleton* Photo_Model = nullptr;
    Sprite* Photo_Frame = nullptr;
    Sprite* Result_Banner = nullptr;
    Particles* Paper_Burst = nullptr;

    Label* Wallet_Label = nullptr;
    CoinPool Coins{*this, kParked};
    ScreenFades Fades;
    PointingHand* Hand = nullptr;
    OwnButtons Buttons;
};

}  // namespace game
