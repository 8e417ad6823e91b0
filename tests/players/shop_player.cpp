/*
 * Plays one turn in the ice cream shop, from clearing the garbage through cleaning, painting and
 * furnishing to serving customers. The shop's stage picks the gesture. Single deliveries are
 * carried from start to end within a turn, while the mop, duster, washer and roller stay in the
 * hand over several turns. The stage in which a tool is offered and the one in which it works
 * share a branch, because work takes the tool only when needed.
 */
#include <algorithm>

#include "activities/shop/ice_cream/ice_cream_shop.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using namespace shop;

/// Takes the tool if it is not in the hand, and works at `spot` with its tip.
void work(HeadlessGame& game, const Tool& tool, Stage working, Vec2 spot, const std::function<bool()>& isNeeded) {
    const auto& shop = HeadlessGame::layer<Shop_Setup_View>();
    // A tool already at work with the finger down is kept, since a new press would begin another
    // touch.
    if (shop.currentStage() != working || !game.finger()) pressAt(game, centerOf(*(shop.*tool.thumb)));
    const Vec2 finger = spot - tool.probeOffset;
    const auto goesOn = [&] { return shop.currentStage() == working && isNeeded(); };
    // The lower bound keeps the circle on screen: a spot at y = 60 with a tip 80 above the finger
    // would need y = -20, so the finger circles around 14 and dips no lower than 4.
    rubAround(game, {finger.x, std::max(finger.y, 14.f)}, 10, goesOn);
}

void dustASpider(HeadlessGame& game, const Shop_Setup_View& shop) {
    // The opacity itself is the test: the first spider above 0 is the next to be dusted, and it is
    // worked on until it has faded to 0.
    const Sprite* spider = *std::ranges::find_if(shop.Spider, &Sprite::opacity);
    work(game, kDuster, Stage::Dusting, spider->position(), [spider] { return spider->opacity() > 0; });
}

void paintASpot(HeadlessGame& game, const Shop_Setup_View& shop) {
    // The wall's checkpoints are used up before the floor's. With both lists empty, the roller
    // goes to the middle of the screen.
    const auto& left = shop.Wall.Checkpoint.empty() ? shop.Floor.Checkpoint : shop.Wall.Checkpoint;
    const Vec2 spot = left.empty() ? kScreenCenter : left.front()->position();
    // The condition fails at once, so the roller only slides to the spot without circling. The
    // next turn reads the lists afresh and heads for whatever is then in front.
    work(game, kRoller, Stage::Painting, spot, [] { return false; });
}

/// Whatever is neither in the hand nor on its way lies at its place.
void binAPiece(HeadlessGame& game, const Shop_Setup_View& shop) {
    lift(game);
    for (std::size_t index = 0; index < shop.Garbage.size(); ++index) {
        const Vec2 place = kGarbagePlaces[index];
        if (shop.Garbage[index]->position() == place) return carry(game, place, shop.Dust_Bin->position());
    }
    idle(game);
}

void placeAPiece(HeadlessGame& game, const Shop_Setup_View& shop) {
    lift(game);
    for (std::size_t piece = 0; piece < shop.Counter_Thumb.size(); ++piece) {
        const Vec2 place = kTrayPlaces[piece] + kTrayRise;
        // Pieces more than a unit from their raised tray place are skipped, which leaves out those
        // already placed or still moving.
        if (distance(shop.Counter_Thumb[piece]->position(), place) > 1) continue;
        // A piece's number is not the number of its place, so the target is looked up.
        return carry(game, place, shop.Counter_Use[placeOfPiece(piece)]->position());
    }
    idle(game);
}

void serve(HeadlessGame& game, const Shop_Setup_View& shop) {
    const auto part = shop.wanted();
    // With no part wanted, or with the wanted one already visible, there is nothing to bring and
    // the hand is emptied.
    if (!part || part->use->isVisible()) {
        lift(game);
        return idle(game);
    }
    carry(game, part->thumb->position(), shop.Hit_Spot[0]->position());
}

}  // namespace

void playShop(HeadlessGame& game) {
    if (!tapPicture(game, kNextButton)) workInShop(game);
}

void workInShop(HeadlessGame& game) {
    const auto& shop = HeadlessGame::layer<Shop_Setup_View>();
    const auto always = [] { return true; };
    switch (shop.currentStage()) {
        case Stage::Garbage: return binAPiece(game, shop);
        case Stage::SweepOffered: return carry(game, shop.Touch_Probe->position(), shop.Hit_Spot[0]->position());
        case Stage::MopOffered:
        case Stage::Mopping: return work(game, kMop, Stage::Mopping, shop.Hit_Spot[1]->position(), always);
        case Stage::DusterOffered:
        case Stage::Dusting: return dustASpider(game, shop);
        case Stage::WasherOffered:
        case Stage::Washing: return work(game, kWasher, Stage::Washing, shop.Hit_Spot[2]->position(), always);
        case Stage::RollerOffered:
        case Stage::Painting: return paintASpot(game, shop);
        // The glue gun is aimed by its tip, so its offset comes off the crack's position. The
        // glass below is carried straight to the crack.
        case Stage::GlueOffered: return carry(game, kToolPlace, shop.Crack->position() - kGlueGun.probeOffset);
        case Stage::GlassOffered: return carry(game, kToolPlace, shop.Crack->position());
        case Stage::Furniture: return placeAPiece(game, shop);
        case Stage::PipeOffered: return carry(game, shop.Pipe->position(), shop.Glass_Side->position());
        case Stage::TapOffered: return tapOn(game, *shop.Pipe_Cock);
        case Stage::StickerOffered: return carry(game, kToolPlace, shop.Candy_Title->position());
        case Stage::PaperOffered: return tapOn(game, *shop.Candy_Title);
        default: return serve(game, shop);
    }
}

}  // namespace game::players
