#include "activities/salon/hair_salon/hair_salon.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using Stage = HairSalon::Stage;

constexpr Vec2 kHair{590, 470};

void pressIfStill(HeadlessGame& game, const std::string& icon) {
    const Sprite* sprite = HeadlessGame::onScreen(icon);
    if (sprite && !sprite->parent()->isRunningActions()) return pressAt(game, centerOf(*sprite));
    idle(game);
}

}  // namespace

void playHairSalon(HeadlessGame& game) {
    const auto& salon = HeadlessGame::layer<HairSalon>();
    const Stage step = salon.currentStep();
    if (step == Stage::Painting || (step < Stage::PickStyle && salon.isToolInHand())) {
        if (!game.finger()) pressAt(game, kHair);
        const auto isAtWork = [&] { return salon.currentStep() == step; };
        return rubAround(game, kHair, isAtWork, 70);
    }
    lift(game);
    if (tapPicture(game, "next_button.png")) return;
    if (salon.isLocked()) return idle(game);
    if (tapPicture(game, "Done.png")) return;
    switch (step) {
        case Stage::PickStyle: return pressIfStill(game, "HairSalonStyle2_icon.png");
        case Stage::PickColour: return pressIfStill(game, "HairSalonColor_icon2.png");
        default: return pressIfStill(game, hair_salon::kTools.at(salon.currentTool()).thumbnail);
    }
}

}  // namespace game::players
