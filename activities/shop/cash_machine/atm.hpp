#pragma once

#include <array>

#include "activities/common/activity.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/own_controls.hpp"
#include "activities/common/pointing_hand.hpp"

namespace game {

/// The cash machine: put the card in, press the button, and catch the notes that rain down. It is the last activity,
/// and has a wallet display and buttons of its own.
class ATM final : public Activity {
public:
    enum class CardStep { SlidingIn, Ready, InHand, Locked };

    static std::unique_ptr<Scene> createScene() { return Scene::of<ATM>("ATM"); }
    ATM();

    [[nodiscard]] CardStep cardStep() const { return Card_Step; }
    [[nodiscard]] Gate buttonStep() const { return Button_Step; }
    [[nodiscard]] Gate noteStep() const { return Note_Step; }
    [[nodiscard]] const Label& amountLabel() const { return *Amount_Label; }

private:
    static constexpr int kNoteValue = 20;
    static constexpr const char* kNotePicture = "Note_ATM.png";

    // atm.cpp
    void buildMachine();
    void buildPopup();
    void buildControls();
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void praiseAt(Vec2 point);

    // card.cpp
    void toolCome();
    void hintAtTheSlot();
    void takeCard(Vec2 point);
    void dragCard(Vec2 point);
    void putBackCard();

    // notes.cpp
    void buildNotes();
    void startCountdown();
    void startRain();
    void catchNotes(Vec2 point);
    void endCatching();
    void Coin_Reduce(Vec2 target, int count);
    static void increment();
    void decrement();
    void changeAmount(int change);
    void offerClose();
    void closePopup();

    CardStep Card_Step = CardStep::SlidingIn;
    Gate Button_Step = Gate::NotYet;
    Gate Note_Step = Gate::NotYet;
    Gate Close_Step = Gate::NotYet;
    /// What has been caught and has not yet left for the wallet.
    int ATM_Amount = 0;
    audio::EffectId Cash_Sound = 0;

    Sprite* Machine_Button = nullptr;
    /// Its icon is the card on the table.
    DraggedTool Card;
    Sprite* ATM_Screen = nullptr;
    std::vector<Sprite*> Notes;
    Layer* Popup = nullptr;
    Sprite* Close_Button = nullptr;
    Label* Amount_Label = nullptr;
    std::array<Sprite*, 50> Flying_Notes{};
    PointingHand* Hand = nullptr;
    OwnButtons Buttons;
};

}  // namespace game
