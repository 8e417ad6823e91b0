#pragma once

#include <optional>
#include <span>

#include "activities/common/activity.hpp"
#include "activities/shop/ice_cream/return_flights.hpp"
#include "activities/shop/ice_cream/shop_stage.hpp"
#include "activities/shop/ice_cream/shop_tools.hpp"

namespace game {

/// The ice-cream shop: a dirty room is cleaned and repaired, and then run as a stall. The stage alone decides what a
/// touch does.
class Shop_Setup_View final : public Activity, public shop::ShopNodes {
public:
    /// One part of an ice cream: where it is taken from, and what is dragged.
    struct Ingredient {
        Sprite* thumb;
        Sprite* use;
    };

    static std::unique_ptr<Scene> createScene() { return Scene::of<Shop_Setup_View>("Shop_Setup_View"); }

    Shop_Setup_View();

    [[nodiscard]] shop::Stage currentStage() const { return stage; }
    /// The index of the ice cream in the thought bubble, once it has wholly appeared.
    [[nodiscard]] std::optional<std::size_t> wish() const;
    /// What the customer accepts at this stage, if anything.
    [[nodiscard]] std::optional<Ingredient> wanted() const;

private:
    using Stage = shop::Stage;

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;

    // What the tasks share. A wait is in seconds from now.
    void take(Node& thing, const char* sound = shop::kPickSound);
    void putBack(Node& thing, const shop::Hint& hint, std::function<void()> arrived = {}, float hintWait = 0.5f);
    void takeItem(Sprite& item, std::span<Sprite* const> family);
    void takeTool(const shop::Tool& tool, Vec2 point);
    void dragTool(const shop::Tool& tool, Vec2 point);
    void putBackTool(const shop::Tool& tool);
    void changeTool(const shop::Tool& done, const shop::Tool& next);
    void fit();
    void offerNextTask(float wait);
    void showHint(const shop::Hint& hint, float wait);
    void showArrow(Vec2 position, float wait, int number = shop::kTaskArrow);
    void praiseAfterASecond(Vec2 position, const char* burst = shop::kTaskBurst);
    void playLater(float wait, const char* sound);
    void ToolBack_Sound(float wait) { playLater(wait, "Pachhu_gayu.mp3"); }
    void ToolCome_Sound(float wait) { playLater(wait, "tool_aayu.mp3"); }
    void ThrowTrash_Sound(float wait) { playLater(wait, "throw.mp3"); }
    void Dustbin_Sound(float wait) { playLater(wait, "metaldrop.mp3"); }
    void Glue_Sound(float wait) { playLater(wait, "Glue_Small.mp3"); }
    void Touchwood_Sound(float wait) { playLater(wait, "button_touch_Wood.mp3"); }

    // cleaning.cpp
    void offerGarbage();
    void beginCleaning(Vec2 point);
    void moveCleaning(Vec2 point);
    void endCleaning();
    void Trash_Particle(const Sprite& item);
    void takeGarbage(Vec2 point);
    void dragGarbage(Vec2 point);
    void binGarbage(std::size_t index);
    void Dustbin_Particle();
    void putBackGarbage();
    void sweep(Vec2 point);
    void placeSpots(const std::array<Vec2, 3>& places, float scale);
    /// Fades the dirt by one for each spot under the probe. Returns whether there was any.
    bool rubOff(Sprite& dirt);
    void mop(Vec2 point);
    void dust(Vec2 point);
    void startWasher();
    void wash(Vec2 point);
    void stopWasher();

    // repairs.cpp
    void beginRepair(Vec2 point);
    void moveRepair(Vec2 point, const Touch& touch);
    void endRepair();
    void paintRoom(Vec2 point, const Touch& touch);
    bool reachesLastCheckpoint(shop::Surface& surface);
    void aimGlue(Vec2 point);
    void dragGlass(Vec2 point);
    void takeFurniture(Vec2 point);
    void dragFurniture(Vec2 point);
    void placeFurniture(std::size_t piece);
    void putBackFurniture();
    void dragPipe(Vec2 point);
    void turnTap();

    // service.cpp
    void beginService(Vec2 point);
    void moveService(Vec2 point);
    void endService();
    void dragSticker(Vec2 point);
    void ripPaper();
    void landIngredient(Sprite& part);
    void putBackIngredient(Sprite& part);
    void callCustomer(float wait);
    void rendomcharacter();
    void rendomicecream();
    void New_Character();
    void NextButton_Method(float wait);

    Hand_Indication* const Hand_Shop_Setup_View;
    coin_panal* const Coin_Shop_Setup_View;
    Stage stage = Stage::Intro;
    /// Where the thing in the hand was taken from.
    Vec2 Tool_Home{0, 0};
    std::array<shop::ItemState, 7> Garbage_State{};
    std::array<shop::ItemState, 5> Counter_State{};
    int Served_Count = 0;
    audio::EffectId toolLoop_ = 0;
    shop::ReturnFlights returns_;
};

}  // namespace game
