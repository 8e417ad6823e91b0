// The clean room is painted, its pillar mended, its furniture put in and its gumballs refilled.

#include "activities/common/nodes.hpp"
#include "activities/shop/ice_cream/ice_cream_shop.hpp"

namespace game {

using namespace shop;

namespace {

constexpr Hint kGlassHint{{103.66f, 44.4f}, {896, 330}};
constexpr Hint kFurnitureHint{{265.92f, 25.2f}, {466.93f, 295.2f}};
constexpr Hint kPipeHint{{373.18f, 512.4f}, {826.59f, 546}};
constexpr Hint kStickerHint{{55.89f, 10.8f}, {464.23f, 618}};

constexpr float kRollerWidth = 120;
constexpr Vec2 kOverTheCrack{857.24f, 374.4f};
// While a piece is held, its place in the room shows it this faintly.
constexpr int kGhostOpacity = 100;

/// The gun hops to the end of an arm of the crack, and draws along it.
struct GlueStroke {
    Vec2 from;
    Vec2 to;
};
constexpr std::array<GlueStroke, 3> kGlueStrokes{{
    {{809.46f, 394.8f}, {795.04f, 333.6f}},
    {{838.31f, 249.6f}, {798.65f, 285.6f}},
    {{769.8f, 312}, {717.52f, 288}},
}};

// The bare surface takes over the painted picture, so the strokes in the stencil are no longer
// needed. With the painted node parked away, the probe stops overlapping it and paintRoom draws no
// more dots for it.
void finishPainting(const Surface& surface) {
    surface.arrow->setVisible(false);
    surface.bare->setPicture(surface.painted->picture());
    surface.painted->setPosition(kParked);
    surface.stencil->clear();
}

/// A ball a tenth of a second, with one beat left out half way.
float refillTime(int ball) { return 4 + 0.1f * static_cast<float>(ball < kRefillBallsPerColour / 2 ? ball : ball + 1); }

}  // namespace

void Shop_Setup_View::beginRepair(Vec2 point) {
    switch (stage) {
        case Stage::RollerOffered: return takeTool(kRoller, point);
        case Stage::GlueOffered: return takeTool(kGlueGun, point);
        case Stage::GlassOffered:
            if (!Glass_Thumb->contains(point)) return;
            // The stage moves on here, so the picture changes just once the glass is really in the
            // hand.
            take(*Glass_Thumb);
            return Glass_Thumb->setPicture("Glass_useqvt.png");
        case Stage::Furniture: return takeFurniture(point);
        case Stage::PipeOffered:
            // The touch has to hit the pipe itself, but the whole layer is what moves.
            if (Pipe->contains(point)) take(*Pipe_Layer);
            return;
        case Stage::TapOffered:
            if (Hit_Spot[0]->contains(point)) turnTap();
            return;
        default: return;
    }
}

void Shop_Setup_View::moveRepair(Vec2 point, const Touch& touch) {
    // The move after the last checkpoint ends the painting, even if the roller has been let go in between.
    if (stage <= Stage::Painting && Wall.Checkpoint.empty() && Floor.Checkpoint.empty()) {
        // If the roller is still held it follows the finger once more; if it was let go, the next
        // line ends its flight home.
        if (stage == Stage::Painting) dragTool(kRoller, point);
        returns_.finish(*Color_Tool_Use);
        // After an early release the stage is back at RollerOffered. Setting it here lets
        // changeTool step on from the same stage in both cases.
        stage = Stage::Painting;
        return changeTool(kRoller, kGlueGun);
    }
    switch (stage) {
        case Stage::Painting: return paintRoom(point, touch);
        case Stage::AimingGlue: return aimGlue(point);
        case Stage::CarryingGlass: return dragGlass(point);
        case Stage::Furniture: return dragFurniture(point);
        case Stage::CarryingPipe: return dragPipe(point);
        default: return;
    }
}

void Shop_Setup_View::endRepair() {
    switch (stage) {
        case Stage::Painting: return putBackTool(kRoller);
        case Stage::AimingGlue: return putBackTool(kGlueGun);
        // Once the glass or the pipe has been fitted the stage has moved on, so lifting the finger
        // no longer sends it back.
        case Stage::CarryingGlass:
            return putBack(*Glass_Thumb, kGlassHint, [this] { Glass_Thumb->setPicture("Glass_thumbqvt.png"); });
        case Stage::Furniture: return putBackFurniture();
        case Stage::CarryingPipe: return putBack(*Pipe_Layer, kPipeHint);
        default: return;
    }
}

// Every surface under the probe gets its own dot, so one stroke can paint across an edge. The
// stencil collects the strokes, while the checkpoints alone decide when a surface is finished.
void Shop_Setup_View::paintRoom(Vec2 point, const Touch& touch) {
    dragTool(kRoller, point);
    for (const Surface* surface : {&Wall, &Floor, &Silling}) {
        if (!Touch_Probe->overlaps(*surface->painted)) continue;
        audio::resume(toolLoop_);
        // A move event that does not change the position would add a dot on top of the last one.
        if (touch.location != touch.previous) surface->stencil->drawDot(Touch_Probe->position(), kRollerWidth);
    }
    if (reachesLastCheckpoint(Wall)) {
        finishPainting(Wall);
        // This surface has no checkpoint test of its own and is finished together with the wall.
        finishPainting(Silling);
        praiseAfterASecond(Wall.bare->position());
    } else if (reachesLastCheckpoint(Floor)) {
        finishPainting(Floor);
        praiseAfterASecond(Floor.bare->position());
    }
}

// Checkpoints are removed as the probe meets them. The result is true just for the move that
// removes the last ones: if two are left and both are hit, reached is 2 and the list is empty, but
// on the next move reached is 0 and the answer is false. So each surface is finished once.
bool Shop_Setup_View::reachesLastCheckpoint(Surface& surface) {
    const auto reached =
        std::erase_if(surface.Checkpoint, [this](const Sprite* spot) { return Touch_Probe->overlaps(*spot); });
    return reached > 0 && surface.Checkpoint.empty();
}

void Shop_Setup_View::aimGlue(Vec2 point) {
    dragTool(kGlueGun, point);
    if (!Touch_Probe->overlaps(*Crack)) return;
    // Moves the stage on, so that further moves of the finger do not start the animation again.
    fit();
    std::vector<Action> path;
    for (std::size_t index = 0; index < kGlueStrokes.size(); ++index) {
        // A stroke takes 0.5 seconds for the hop and 1 for the line, so the lines begin at 0.5, 2
        // and 3.5 seconds. The glue fades in while the gun draws.
        const float start = 0.5f + 1.5f * static_cast<float>(index);
        path.push_back(sequence(jumpTo(0.5f, kGlueStrokes[index].from, 100), moveTo(1, kGlueStrokes[index].to)));
        Glue_Liquid[index]->run(sequence(delay(start), fadeTo(1, kOpaque)));
        Glue_Sound(start);
    }
    // Three strokes of 1.5 seconds and 0.5 for the way home make 5 seconds, which is when the
    // button changes, the sound plays and the burst appears.
    Glue_Gun_Use->run(sequence(sequence(path), backInOut(moveTo(0.5f, Tool_Home)), hide()));
    // The gun's button comes back empty, to lie behind the glass.
    Glue_Gun_Thumb->run(
        sequence(delay(5), changePicture(kGlueGun.thumbPicture), slideOut(0), changePicture(kEmptyButton), slideIn(0)));
    Glass_Thumb->run(slideIn(6));
    ToolBack_Sound(5);
    ToolCome_Sound(6);
    Hand_Shop_Setup_View->Particle(kOverTheCrack, 0.5f, 5, kTaskBurst);
    showHint(kGlassHint, 7);
    offerNextTask(7.1f);
}

void Shop_Setup_View::dragGlass(Vec2 point) {
    Glass_Thumb->setPosition(point);
    // The glass is not a Tool, so the probe is moved by hand here instead of by dragTool.
    Touch_Probe->setPosition(point);
    if (!Touch_Probe->overlaps(*Crack)) return;
    fit();
    Glass_Thumb->run(jumpTo(1, {860.85f, 372}, 100));
    // The crack and the glue start to fade when the glass lands, after its jump of one second.
    const Action vanish = sequence(delay(1), fadeTo(1, 0));
    Crack->run(vanish);
    for (Sprite* glue : Glue_Liquid) glue->run(vanish);
    Glue_Gun_Thumb->run(slideOut(2));
    ToolBack_Sound(2);
    ToolCome_Sound(3);
    Counter_Panel->run(slideIn(3, kTrayRise));
    for (std::size_t index = 0; index < Counter_Use.size(); ++index) {
        // The hit spots now become the targets for the furniture. They follow the order of
        // Counter_Use, not of the tray, which is why a piece finds its spot through placeOfPiece.
        Hit_Spot[index]->setPosition(Counter_Use[index]->position());
        Hit_Spot[index]->setScale(2);
        Counter_Thumb[index]->run(slideIn(3, kTrayRise));
    }
    Hand_Shop_Setup_View->Particle(kOverTheCrack, 0.5f, 2, kTaskBurst);
    showHint(kFurnitureHint, 4);
    offerNextTask(4.1f);
}

void Shop_Setup_View::takeFurniture(Vec2 point) {
    for (std::size_t piece = 0; piece < Counter_Thumb.size(); ++piece) {
        // Pieces that are already placed are skipped, so they cannot be picked up again.
        if (Counter_State[piece] != ItemState::Waiting || !Counter_Thumb[piece]->contains(point)) continue;
        Counter_State[piece] = ItemState::Held;
        Counter_Use[placeOfPiece(piece)]->setOpacity(kGhostOpacity);
        takeItem(*Counter_Thumb[piece], Counter_Thumb);
    }
}

void Shop_Setup_View::dragFurniture(Vec2 point) {
    for (std::size_t piece = 0; piece < Counter_Thumb.size(); ++piece) {
        if (Counter_State[piece] != ItemState::Held) continue;
        Counter_Thumb[piece]->setPosition(point);
        if (Counter_Thumb[piece]->overlaps(*Hit_Spot[placeOfPiece(piece)])) placeFurniture(piece);
    }
    // As placeFurniture marks the piece at once, the move that drops the last piece also sends the
    // tray away.
    if (!allPlaced(Counter_State)) return;
    stage = Stage::FurnitureDone;
    Counter_Panel->run(slideOut(1, -kTrayRise));
    Pipe_Layer->run(slideIn(2));
    ToolBack_Sound(1);
    ToolCome_Sound(2);
    praiseAfterASecond({443.49f, 286.8f});
    showHint(kPipeHint, 3);
    offerNextTask(3.1f);
}

// The dragged piece jumps to its place and is hidden there after one second, just as the faint one
// turns opaque, so the two look like a single piece.
void Shop_Setup_View::placeFurniture(std::size_t piece) {
    Sprite& inPlace = *Counter_Use[placeOfPiece(piece)];
    Counter_State[piece] = ItemState::Placed;
    Counter_Thumb[piece]->run(sequence(jumpTo(1, inPlace.position(), 100), hide()));
    inPlace.run(sequence(delay(1), fadeTo(0.01f, kOpaque)));
    ThrowTrash_Sound(0.01f);
    praiseAfterASecond(inPlace.position(), kItemBurst);
}

void Shop_Setup_View::putBackFurniture() {
    for (std::size_t piece = 0; piece < Counter_Thumb.size(); ++piece) {
        if (Counter_State[piece] != ItemState::Held) continue;
        Counter_State[piece] = ItemState::Waiting;
        Counter_Use[placeOfPiece(piece)]->setOpacity(0);
        // The tray places are those before the tray slid in, so the rise has to be added to reach
        // where the piece lies now.
        returns_.start(*Counter_Thumb[piece], kTrayPlaces[piece] + kTrayRise);
    }
}

void Shop_Setup_View::dragPipe(Vec2 point) {
    // The offset keeps the pipe under the finger, as the layer has its own origin. With the finger
    // at 400, 600 the layer goes to 50, 30 and the probe to 435, 600.
    Pipe_Layer->setPosition(point + Vec2{-350, -570});
    Touch_Probe->setPosition(point + Vec2{35, 0});
    if (!Touch_Probe->overlaps(*Glass_Side)) return;
    fit();
    Pipe_Layer->run(jumpTo(1, {436.28f, -10.6f}, 100));
    Hand_Shop_Setup_View->Particle({813.07f, 546}, 0.5f, 1, kTaskBurst);
    // From now on this spot marks the tap, and beginRepair tests it once TapOffered is reached.
    Hit_Spot[0]->setPosition({530.93f, 547.2f});
    Hit_Spot[0]->setScale(3);
    Touchwood_Sound(1);
    showArrow({527.32f, 658.8f}, 1);
    offerNextTask(1.1f);
}

void Shop_Setup_View::turnTap() {
    // Set before anything else, so that a second touch cannot turn the tap again.
    stage = Stage::Refilling;
    Hand_Shop_Setup_View->HideArrow2(kTaskArrow);
    for (const char* sound : {"button_touch_Wood.mp3", "Wood_Rotate.mp3", "Marbles1.mp3"}) audio::play(sound);
    Pipe_Cock->run(rotateBy(1, 360));
    // The streams run from 1 to 6 seconds and the pours from 4 to 6; after that the pipe leaves
    // and the sticker can come.
    for (Particles* stream : Ball_Stream)
        stream->run(sequence(delay(1), show(), moveBy(3, {800, 0}), delay(2), hide()));
    for (Particles* pour : Ball_Pour) pour->run(sequence(delay(4), show(), delay(2), hide()));
    int count = 0;
    // The count starts anew after every kRefillBallsPerColour balls, so each such run begins at 4
    // seconds, when the pours appear, and all of them fill up side by side.
    for (Sprite* ball : Refill_Ball) ball->run(sequence(delay(refillTime(count++ % kRefillBallsPerColour)), show()));
    Pipe_Layer->run(sequence(delay(6), moveBy(1, {-1000, 0})));

    // The fitted glass becomes the empty button behind the sticker.
    Glass_Thumb->setPosition(kToolPlace - kSlideIn);
    Glass_Thumb->setPicture(kEmptyButton);
    Glass_Thumb->run(slideIn(7));
    Sticker_Thumb->run(slideIn(7));
    ToolBack_Sound(6);
    ToolCome_Sound(7);
    showHint(kStickerHint, 8);
    // From this stage on, the touch handlers pass everything to the service code.
    after(8.1f, [this] { stage = Stage::StickerOffered; });
}

}  // namespace game
