// The first five tasks: the garbage, the marbles, the floor, the spiders and the wall.

#include <algorithm>

#include "activities/shop/ice_cream/ice_cream_shop.hpp"

namespace game {

using namespace shop;

namespace {

constexpr Hint kGarbageHint{{327.2f, 80.4f}, {103.7f, 171.6f}};
/// It has to start on the probe, which is the only place where a sweep can begin.
constexpr Hint kSweepHint{{533.63f, 64.8f}, {377.69f, 58.8f}};
constexpr Vec2 kBinMouth{86.54f, 242.4f};
// binGarbage stops the sparkle by this name.
constexpr Timer kSparkleTimer{.interval = 10, .delay = 1.f, .repeats = 19, .name = "sparkle"};

constexpr std::array<Vec2, 3> kMopSpots{{{262.31f, 115.2f}, {481.35f, 58.8f}, {710.31f, 138}}};
constexpr std::array<Vec2, 3> kWashSpots{{{304.68f, 548.4f}, {711.21f, 530.4f}, {497.58f, 307.2f}}};
/// Dirt or a spider that has faded to this opacity is gone.
constexpr int kFaintest = 10;
// From an opacity of 255, 49 moves over a spider bring it down to 10, which counts as gone.
constexpr int kSpiderFadePerMove = 5;

// The exact test for zero works because rubOff and dust set the opacity to 0 as soon as it is down
// to kFaintest.
bool isGone(const Sprite* sprite) { return sprite->opacity() == 0; }

}  // namespace

void Shop_Setup_View::offerGarbage() {
    Dust_Bin->run(slideIn(0));
    ToolBack_Sound(1);
    for (Sprite* item : Garbage) item->schedule(kSparkleTimer, [this, item] { Trash_Particle(*item); });
    showHint(kGarbageHint, 1);
    // Until the stage steps on from Intro, beginCleaning ignores touches, so nothing can be taken
    // while the bin is still sliding in.
    offerNextTask(1.1f);
}

// An offered tool moves the stage on when it is taken. The garbage keeps one stage for all its
// items, and Garbage_State tells which of them are held.
void Shop_Setup_View::beginCleaning(Vec2 point) {
    switch (stage) {
        case Stage::Garbage: return takeGarbage(point);
        case Stage::SweepOffered:
            if (Touch_Probe->contains(point)) take(*Touch_Probe, kCleaningPickSound);
            return;
        case Stage::MopOffered: return takeTool(kMop, point);
        case Stage::DusterOffered: return takeTool(kDuster, point);
        case Stage::WasherOffered: return takeTool(kWasher, point);
        default: return;
    }
}

void Shop_Setup_View::moveCleaning(Vec2 point) {
    switch (stage) {
        case Stage::Garbage: return dragGarbage(point);
        case Stage::Sweeping: return sweep(point);
        case Stage::Mopping: return mop(point);
        case Stage::Dusting: return dust(point);
        case Stage::Washing: return wash(point);
        default: return;
    }
}

// Letting go early steps the stage back to the offer, so the tool can be taken again. Once a task
// is done the stage has already moved on, and lifting the finger falls through to the default.
void Shop_Setup_View::endCleaning() {
    switch (stage) {
        case Stage::Garbage: return putBackGarbage();
        case Stage::Sweeping:
            stage = Stage::SweepOffered;
            // The probe goes back to where take found it, and the last argument leaves the move as
            // it is, without easing.
            returns_.start(*Touch_Probe, Tool_Home, {}, [](Action move) { return move; });
            return showHint(kSweepHint, 0.5f);
        case Stage::Mopping: return putBackTool(kMop);
        case Stage::Dusting: return putBackTool(kDuster);
        // putBackTool knows nothing of the second picture and the particles, so they are put away
        // here first.
        case Stage::Washing: stopWasher(); return putBackTool(kWasher);
        default: return;
    }
}

void Shop_Setup_View::Trash_Particle(const Sprite& item) {
    addParticles(*this, "indication_particle.plist", item.position(), {.z = 5000, .scale = 0.5f});
}

// The loop goes on after a hit, so items that lie over each other are taken together; takeItem
// then leaves the last of them raised.
void Shop_Setup_View::takeGarbage(Vec2 point) {
    for (std::size_t index = 0; index < Garbage.size(); ++index) {
        if (Garbage_State[index] != ItemState::Waiting || !Garbage[index]->contains(point)) continue;
        Garbage_State[index] = ItemState::Held;
        takeItem(*Garbage[index], Garbage);
    }
}

void Shop_Setup_View::dragGarbage(Vec2 point) {
    for (std::size_t index = 0; index < Garbage.size(); ++index) {
        if (Garbage_State[index] != ItemState::Held) continue;
        Garbage[index]->setPosition(point);
        if (Garbage[index]->overlaps(*Dust_Bin)) binGarbage(index);
    }
    // Since binGarbage marks an item as placed at once, the drag that drops the last item also
    // ends the task, while that item is still in the air.
    if (!allPlaced(Garbage_State)) return;
    stage = Stage::GarbageDone;
    Dust_Bin->run(slideOut(1, {-600, 0}));
    ToolBack_Sound(1);
    showHint(kSweepHint, 2);
    offerNextTask(2.1f);
}

// Everything is timed to the jump of one second: half way the item drops to z 0, and as it lands
// the bin rattles, shakes and throws up its particles.
void Shop_Setup_View::binGarbage(std::size_t index) {
    Sprite* item = Garbage[index];
    Garbage_State[index] = ItemState::Placed;
    // Otherwise the item would go on sparkling after it has vanished.
    item->unschedule(kSparkleTimer.name);
    item->run(sequence(together(jumpTo(1, kBinMouth, 250), rotateBy(1, 360), scaleTo(1, 0.3f)), hide()));
    after(0.5f, [item] { item->setZ(0); });
    if (index == 0) playLater(1, "character give star.mp3");
    ThrowTrash_Sound(0.5f);
    Dustbin_Sound(1);
    Dust_Bin->run(sequence(delay(1), repeat(2, sequence(moveBy(0.1f, {20, 0}), moveBy(0.1f, {-20, 0})))));
    after(1, [this] { Dustbin_Particle(); });
}

void Shop_Setup_View::Dustbin_Particle() {
    Hand_Shop_Setup_View->Particle({85.63f, 213.6f}, 0.5f, 0.01f, "Leaves_Park.plist");
}

void Shop_Setup_View::putBackGarbage() {
    for (std::size_t index = 0; index < Garbage.size(); ++index) {
        if (Garbage_State[index] != ItemState::Held) continue;
        // The item can be taken again while it is still flying back, as takeItem first finishes
        // the flight.
        Garbage_State[index] = ItemState::Waiting;
        returns_.start(*Garbage[index], kGarbagePlaces[index], [item = Garbage[index]] { item->setZ(0); });
    }
}

// The probe itself is what the finger drags here. A single touch of the first hit spot sets the
// marbles rolling and ends the task.
void Shop_Setup_View::sweep(Vec2 point) {
    Touch_Probe->setPosition(point);
    if (!Touch_Probe->overlaps(*Hit_Spot[0])) return;
    stage = Stage::SweepDone;
    audio::play("Marbles1.mp3");
    Touch_Probe->setScale(1);
    // The three hit spots are shared by the tasks, so each task that needs them has to place and
    // scale them anew.
    placeSpots(kMopSpots, 3);
    for (Sprite* marble : Floor_Ball) marble->run(together(moveBy(6, {-900, 0}), rotateBy(6, -7200)));
    Mop_Thumb->run(slideIn(6));
    ToolCome_Sound(6);
    Hand_Shop_Setup_View->Particle({481.35f, 96}, 1, 6, kTaskBurst);
    showArrow({477.75f, 183.6f}, 7);
    showHint(kMop.hint, 7);
    offerNextTask(7.1f);
}

void Shop_Setup_View::placeSpots(const std::array<Vec2, 3>& places, float scale) {
    for (std::size_t index = 0; index < places.size(); ++index) {
        Hit_Spot[index]->setPosition(places[index]);
        Hit_Spot[index]->setScale(scale);
    }
}

// With one spot under the probe, dirt at 255 takes 245 moves; with all three it takes 82, since
// 255 - 81 * 3 = 12 is still above kFaintest and the next move gives 9, which becomes 0.
bool Shop_Setup_View::rubOff(Sprite& dirt) {
    const auto passes =
        std::ranges::count_if(Hit_Spot, [this](const Sprite* spot) { return Touch_Probe->overlaps(*spot); });
    const int left = dirt.opacity() - static_cast<int>(passes);
    dirt.setOpacity(left > kFaintest ? left : 0);
    if (isGone(&dirt)) Hand_Shop_Setup_View->HideArrow2(kTaskArrow);
    return passes > 0;
}

void Shop_Setup_View::mop(Vec2 point) {
    dragTool(kMop, point);
    rubOff(*Floor_Dirt);
    if (!isGone(Floor_Dirt)) return;
    changeTool(kMop, kDuster);
    praiseAfterASecond({484.96f, 102});
    int number = 0;
    // The arrows are numbered from 1 in the order of Spider, and dust hides them by the same
    // numbers.
    for (const Sprite* spider : Spider) showArrow(spider->position() + Vec2{0, 40}, 3, ++number);
}

void Shop_Setup_View::dust(Vec2 point) {
    dragTool(kDuster, point);
    int number = 0;
    for (Sprite* spider : Spider) {
        // Counted before the skip below, so that the numbers still match the arrows when some
        // spiders are gone.
        ++number;
        if (isGone(spider) || !Touch_Probe->overlaps(*spider)) continue;
        // Makes the loop heard if takeTool has started it paused.
        audio::resume(toolLoop_);
        spider->setOpacity(spider->opacity() - kSpiderFadePerMove);
        if (spider->opacity() > kFaintest) continue;
        spider->setOpacity(0);
        Hand_Shop_Setup_View->Particle(spider->position(), 0.25f, 0.01f, kTaskBurst);
        Hand_Shop_Setup_View->HideArrow2(number);
    }
    if (!std::ranges::all_of(Spider, isGone)) return;
    changeTool(kDuster, kWasher);
    placeSpots(kWashSpots, 5);
    showArrow({447.1f, 678}, 3);
}

// The two pictures blink in opposite phase, so that one is shown while the other is hidden,
// changing every 0.2 seconds.
void Shop_Setup_View::startWasher() {
    audio::play("beep.mp3");
    Wall_Clean_Use->run(forever(sequence(show(), delay(0.2f), hide(), delay(0.2f))));
    Wall_Clean_Use2->run(forever(sequence(hide(), delay(0.2f), show(), delay(0.2f))));
}

void Shop_Setup_View::wash(Vec2 point) {
    dragTool(kWasher, point);
    // dragTool moves just the tool's own picture and the probe, so the other two parts have to
    // follow here.
    Wall_Clean_Use2->setPosition(point);
    Varakh_Particle->setPosition(point);
    if (rubOff(*Wall_Dirt)) Varakh_Particle->setVisible(true);
    if (!isGone(Wall_Dirt)) return;
    // The endless blinking has to end before changeTool runs its own show, flight and hide.
    stopWasher();
    changeTool(kWasher, kRoller);
    praiseAfterASecond({480.45f, 450});
    for (const Surface* surface : {&Wall, &Floor, &Silling}) {
        surface->arrow->run(sequence(delay(3), show()));
    }
}

// The first picture stays visible for the flight home and is hidden at its end. The second picture
// and the particles are hidden and parked right away.
void Shop_Setup_View::stopWasher() {
    Wall_Clean_Use->stopActions();
    Wall_Clean_Use->setVisible(true);
    for (Node* part : std::array<Node*, 2>{Wall_Clean_Use2, Varakh_Particle}) {
        part->stopActions();
        part->setVisible(false);
        part->setPosition(kToolPlace);
    }
}

}  // namespace game
