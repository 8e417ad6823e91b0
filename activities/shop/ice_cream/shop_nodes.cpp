/*
 * Builds the nodes of the room and the stall in one go and leaves their pointers in the members
 * for the stages to show, move and test. The order of building is part of the design: nodes of
 * equal depth are drawn in the order they are added, and a surface's bare picture must exist
 * before its paint is laid over it. What slides in later is placed a fixed distance off screen,
 * and what pops up or fades in is hidden or clear at its final place.
 */
#include "activities/shop/ice_cream/shop_nodes.hpp"

#include "activities/common/blink.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/shop/ice_cream/gumballs.hpp"
#include "engine/scene/clip_node.hpp"

namespace game::shop {
namespace {

constexpr Vec2 kWallPlace{514.7f, 430.8f};
constexpr Vec2 kFloorPlace{512.9f, 100.8f};
constexpr Vec2 kCeilingPlace{511.1f, 728.4f};
constexpr std::array<Vec2, 5> kFurniturePlaces{
    {{722.9f, 595.2f}, {60.4f, 315.6f}, {101.9f, 219.6f}, {758.1f, 316.8f}, {433.6f, 296.4f}}};
constexpr std::array<Vec2, 5> kSpiderPlaces{
    {{700.4f, 649.2f}, {848.2f, 478.8f}, {970.8f, 420}, {970.8f, 188.4f}, {734.6f, 300}}};
// The tubs, bowls and jars each serve two families, the thumbs and the parts that are carried, so
// that a part starts exactly over its thumb. Moving a place here moves both.
constexpr std::array<Vec2, 4> kTubPlaces{{{226.3f, 102}, {430, 94.8f}, {648.1f, 96}, {862.6f, 100.8f}}};
constexpr std::array<Vec2, 2> kBowlPlaces{{{60.4f, 72}, {95.5f, 163.2f}}};
constexpr std::array<Vec2, 3> kJarPlaces{{{65.8f, 303.6f}, {169.5f, 303.6f}, {270.4f, 303.6f}}};
constexpr std::array<Vec2, 3> kWallCheckpoints{{{558, 289.2f}, {284.8f, 531.6f}, {737.4f, 576}}};
constexpr std::array<Vec2, 3> kFloorCheckpoints{{{256, 140.4f}, {514.7f, 48}, {734.6f, 130.8f}}};

constexpr BallHeap kPillarBalls{{{799.5f, 111.6f}, {925.7f, 334.8f}}, 20, 5, 3, {{{803.2f, 202.8f}, {820.3f, 114}}}};
constexpr BallHeap kRefillBalls{
    {{799.5f, 302.4f}, {924.8f, 522}}, kRefillBallsPerColour, 5, 3, {{{843.7f, 302.4f}, {815.8f, 373.2f}}}};
constexpr BallHeap kFloorBalls{{{156.8f, 18}, {831.1f, 160.8f}}, 10, 10, 22, {{{195.6f, 150}, {249.7f, 114}}}};

struct BallStream {
    // Goes into two file names: "Green" gives GreenBall_Particle.plist for the stream and
    // GreenBall_Particle1.plist for the pour.
    const char* colour;
    // For the stream alone, and off screen to the left. The pours all start from one place above
    // the glass.
    Vec2 start;
};
constexpr std::array<BallStream, 4> kBallStreams{{
    {"Green", {-460.2f, 549.6f}},
    {"Pink", {-470.1f, 567.6f}},
    {"Yellow", {-462.9f, 529.2f}},
    {"Blue", {-457.5f, 535.2f}},
}};

/// A figure has a raised arm. The last child has no smiling eyes to show now and then, and blinks instead.
enum class Role { Figure, BlinkingFigure, SmilingEyes, Glasses };

struct CustomerPicture {
    const char* picture;
    // From 0, the same number that the service draws at random. The arm's picture counts from 1.
    int customer;
    Vec2 start;
    Role role;
};
// The rows of one child start with the figure, so that the eyes and glasses are drawn over it.
constexpr std::array<CustomerPicture, 8> kCustomerPictures{{
    {"Boy1qvt.png", 0, {-266.54f, 346.8f}, Role::Figure},
    {"Boy2qvt.png", 0, {-296.28f, 433.2f}, Role::SmilingEyes},
    {"Character1qvt.png", 1, {-287.27f, 331.2f}, Role::Figure},
    {"Character2qvt.png", 1, {-286.37f, 420}, Role::SmilingEyes},
    {"Character3qvt.png", 1, {-287.27f, 416.4f}, Role::Glasses},
    {"3kids_characterqvt1.png", 2, {-283.66f, 322.8f}, Role::Figure},
    {"3kids_characterqvt2.png", 2, {-281.86f, 439.2f}, Role::SmilingEyes},
    {"boy4qvt.png", 3, {-271.94f, 333.6f}, Role::BlinkingFigure},
}};

/// The arm's picture is centred on the shoulder, which is at the same height for every child.
void addSwayingArm(Sprite& figure, int customer) {
    // Half the size is the figure's own middle, and the rest leads to the shoulder at screen
    // height 407. A figure placed at 346.8 gets its arm 60.2 above the middle, and one at 322.8
    // gets it 84.2 above, so both arms are level.
    const Vec2 shoulder = figure.size() / 2.f + Vec2{-49, 407 - figure.position().y};
    const auto swingTo = [](float degrees) {
        // The curve is flat at both ends, so the arm slows down before it turns: a quarter of the
        // time covers only about 0.16 of the way, half the time covers half.
        return eased([](float t) { return t * t * (3 - 2 * t); }, rotateTo(0.9f, degrees));
    };
    // As a child of the figure the arm slides along with it, and the negative depth puts it behind
    // the body.
    addSprite(figure, format("customer_arm_%d.png", customer + 1), shoulder, {.z = -1})
        ->run(forever(sequence(swingTo(4), swingTo(-5))));
}

CustomerPart addCustomerPart(Node& layer, const CustomerPicture& part) {
    Sprite* sprite = addSprite(layer, part.picture, part.start);
    if (part.role == Role::Figure || part.role == Role::BlinkingFigure) addSwayingArm(*sprite, part.customer);
    if (part.role == Role::BlinkingFigure) addBlink(*sprite, "boy4_lids.png");
    // The smile shows for one second in every four.
    if (part.role == Role::SmilingEyes) sprite->run(forever(sequence(delay(1), hide(), delay(3), show())));
    // The start is kept so that the child can be sent back to it after being served.
    return {sprite, part.customer, part.start};
}

/// `pattern` takes the number of each picture, from 1.
template <std::size_t Count>
Sprites<Count> addFamily(Node& layer, const char* pattern, const std::array<Vec2, Count>& places,
                         const Setup& setup = {}) {
    Sprites<Count> family{};
    for (std::size_t index = 0; index < Count; ++index) {
        // The index counts from 0 and the pictures from 1, so the first of a family takes picture
        // 1.
        family[index] = addSprite(layer, format(pattern, static_cast<int>(index) + 1), places[index], setup);
    }
    return family;
}

// For pictures that replace each other in one spot, such as the ripping paper and the wishes.
std::array<Vec2, 4> allFourAt(Vec2 place) { return {place, place, place, place}; }

void addPaint(Node& layer, Surface& surface, const char* picture) {
    ClipNode* clip = addClipNode(layer);
    // Takes its position from the bare picture, which must therefore be there already. As the
    // stencil starts empty, none of the paint shows at first.
    surface.painted = addSprite(*clip, picture, surface.bare->position());
    // Points into the clip node, so it is valid only as long as that node lives.
    surface.stencil = &clip->stencil();
}

void addArrow(Node& layer, Surface& surface, Vec2 place) {
    surface.arrow = addSprite(layer, "arrow.png", place, kHidden);
    // Up and down by the same 10, so the arrow does not drift however long it runs. It keeps
    // moving while hidden.
    surface.arrow->run(forever(sequence(moveBy(0.5f, {0, 10}), moveBy(0.5f, {0, -10}))));
}

void addCheckpoints(Node& layer, Surface& surface, const std::array<Vec2, 3>& places) {
    for (const Vec2 place : places) surface.Checkpoint.emplace_back(addProbe(layer, place))->setScale(2);
}

}  // namespace

ShopNodes::ShopNodes(Node& layer) {
    buildRoom(layer);
    buildPillar(layer);
    buildLitter(layer);
    buildStall(layer);
    buildTools(layer);
    buildIceCream(layer);
    buildHitAreas(layer);
}

void ShopNodes::buildRoom(Node& layer) {
    Wall.bare = addSprite(layer, "Wall_Dirtyqvt.png", kWallPlace);
    Wall_Dirt = addSprite(layer, "Wall_Dirtqvt.png", kWallPlace);
    Silling.bare = addSprite(layer, "silling_planeqvt.png", kCeilingPlace);
    Floor.bare = addSprite(layer, "Floor_planeqvt.png", kFloorPlace);
    // Added after all the bare pictures and the wall's dirt, so the paint covers them.
    addPaint(layer, Wall, "Wall_Readyqvt.png");
    addPaint(layer, Silling, "silling_coloredqvt.png");
    addPaint(layer, Floor, "Floor_Coloredqvt.png");
    Candy_Title = addSprite(layer, "Candy_Titleqvt.png", {405.6f, 627.6f}, kHidden);
    Sticker_Ani = addFamily(layer, "Sticker_Ani%dqvt.png", allFourAt({385.6f, 647.6f}), kHidden);
    Counter_Use = addFamily(layer, "Counter_useqvt%d.png", kFurniturePlaces, kClear);
    Floor_Dirt = addSprite(layer, "Floor_dirtqvt.png", {509.3f, 129.6f});
    Floor_Dirt->setScale({1.02f, 1});
}

void ShopNodes::buildPillar(Node& layer) {
    // From back to front: the empty pillar, the balls, the glass and the crack, so the balls are
    // seen through the glass.
    addSprite(layer, "Pillar_emptyqvt.png", {865.4f, 421.2f});
    addBalls(layer, kPillarBalls);
    Refill_Ball = addBalls(layer, kRefillBalls, kHidden);
    Glass_Side = addSprite(layer, "Glass_Sideqvt.png", {815.8f, 550.8f});
    Crack = addSprite(layer, "Crackqvt.png", {857.2f, 363.6f});
    const auto addGlue = [&](Vec2 place, float rotation) {
        return addSprite(layer, "Glue_Gun_liqqvt.png", place, {.rotation = rotation, .opacity = 0});
    };
    Glue_Liquid = {addGlue({874.4f, 422.4f}, 0), addGlue({892.4f, 327.6f}, 120), addGlue({812.2f, 360}, 230)};
    for (const auto& [colour, start] : kBallStreams) {
        Ball_Stream.push_back(addParticles(layer, format("%sBall_Particle.plist", colour), start, kHidden));
    }
    for (const auto& [colour, start] : kBallStreams) {
        Ball_Pour.push_back(addParticles(layer, format("%sBall_Particle1.plist", colour), {804.1f, 562.8f}, kHidden));
    }
    // The whole layer is shifted off screen, so the pipe and its cock have the coordinates of
    // their final place. The pipe's 320.9 is really -179.1 until the layer slides in by 500.
    Pipe_Layer = addLayer(layer, -kSlideIn, {.z = 10});
    // Anchored near its right end, so its position and any turn refer to that point.
    Pipe = addSprite(*Pipe_Layer, "Pipeqvt.png", {320.9f, 567.6f}, {.anchor = Vec2{0.9f, 0.5f}});
    Pipe_Cock = addSprite(*Pipe_Layer, "Pipe_cockqvt.png", {97.4f, 561.6f});
}

void ShopNodes::buildLitter(Node& layer) {
    Spider = addFamily(layer, "spider_0%dqvt.png", kSpiderPlaces);
    Floor_Ball = addBalls(*addLayer(layer), kFloorBalls);
    // Sliding in by 500 brings it to 83.8.
    Dust_Bin = addSprite(layer, "Dust_binqvt.png", {-416.2f, 118.8f});
    Garbage = addFamily(layer, "Garbage%dqvt.png", kGarbagePlaces);
}

void ShopNodes::buildStall(Node& layer) {
    Sprite* Stall_Bg = addSprite(layer, "Stall_bgqvt.png", kScreenCenter, kHidden);
    // Between the backdrop and the table, so that the children stand behind the counter. They are
    // visible from the start, but wait to the left of the screen.
    for (const CustomerPicture& part : kCustomerPictures) customers.push_back(addCustomerPart(layer, part));
    Think = addSprite(layer, "Thinkqvt.png", {394.8f, 598.8f}, kClear);
    // Clear instead of hidden, because the service fades a wish in and reads its opacity to learn
    // which one was made.
    Think_Item = addFamily(layer, "think_item%dqvt.png", allFourAt({402.9f, 626.4f}), kClear);
    Sprite* Table = addSprite(layer, "Tableqvt.png", {512, 220.8f}, kHidden);
    IceCream_Thumb = addFamily(layer, "thumb_iceCream0%dqvt.png", kTubPlaces, kHidden);
    Cream_Thumb = addFamily(layer, "Thumb_Choco_creamqvt%d.png", kBowlPlaces, kHidden);
    Sprinkle_Thumb = addFamily(layer, "Sprincles_use%dqvt.png", kJarPlaces, kHidden);
    Sprite* Cone_Stick = addSprite(layer, "Cone_Stickqvt.png", {936.6f, 604.8f}, kHidden);
    Cone_Thumb = addSprite(layer, "Cone_thumbqvt.png", {897.8f, 478.8f}, kHidden);
    // Last in the stall, so that it covers everything there while the scene changes.
    Fade_Screen = addSprite(layer, "Transparent_Bgvideonew.png", kScreenCenter, kClear);

    // The children, the bubble and the wishes are left out: they slide or fade in by themselves
    // when a customer is called.
    stall = {Stall_Bg, Table, Cone_Stick, Cone_Thumb};
    stall.insert(stall.end(), IceCream_Thumb.begin(), IceCream_Thumb.end());
    stall.insert(stall.end(), Cream_Thumb.begin(), Cream_Thumb.end());
    stall.insert(stall.end(), Sprinkle_Thumb.begin(), Sprinkle_Thumb.end());
}

void ShopNodes::buildTools(Node& layer) {
    addArrow(layer, Wall, kWallPlace + Vec2{0, 40});
    addArrow(layer, Floor, kFloorPlace);
    addArrow(layer, Silling, {293.9f, 757.4f});

    // One slide to the left of the button's place: 70.31 - 500 is -429.69, and sliding in brings
    // it back exactly.
    const auto addThumb = [&](const char* picture) { return addSprite(layer, picture, kToolPlace - kSlideIn); };
    Mop_Thumb = addThumb("mop_thumbqvt.png");
    Spider_Tool_Thumb = addThumb("spider_tool_thumbqvt.png");
    Wall_Clean_Thumb = addThumb("Wall_Clean_thumbqvt.png");
    Color_Tool_Thumb = addThumb("Color_tool_thumbqvt.png");
    Glue_Gun_Thumb = addThumb("Glue_Gun_thumbqvt.png");
    Glass_Thumb = addThumb("Glass_thumbqvt.png");
    // Waits below the screen with the pieces of the tray. A rise of 500 takes it to 78.6 and most
    // of the pieces to 78.
    Counter_Panel = addSprite(layer, "PAnel1qvt.png", {512, -421.4f});
    Counter_Panel->setScale({1.42f, 1});
    Counter_Thumb = addFamily(layer, "Counter_Thumbqvt%d.png", kTrayPlaces);
    Sticker_Thumb = addThumb("Sticker_Thumbqvt.png");

    const auto addTool = [&](const char* picture, Vec2 grip = {0.5f, 0.5f}) {
        // `grip` is the point of the picture that sits on the tool's position, so a tool can be
        // held by its handle and not by its middle.
        return addSprite(layer, picture, kToolPlace, {.anchor = grip, .visible = false});
    };
    Mop_Use = addTool("mop_useqvt.png", {0.8f, 0.5f});
    Spider_Tool_Use = addTool("spider_tool_Useqvt.png", {0.2f, 0.2f});
    Spider_Tool_Use->setFlippedX(true);
    Varakh_Particle = addParticles(layer, "Varakh_Particle.plist", kToolPlace, kHidden);
    Wall_Clean_Use = addTool("Wall_Clean_use1qvt.png");
    Wall_Clean_Use2 = addTool("Wall_Clean_use2qvt.png");
    Color_Tool_Use = addTool("Color_tool_useqvt.png");
    Glue_Gun_Use = addTool("Glue_Gun_useqvt.png");
}

void ShopNodes::buildIceCream(Node& layer) {
    // The carried parts come after the stall and the tools, and so are drawn over the table and
    // the thumbs.
    Cone_Full = addSprite(layer, "Cone_Use_Fullqvt.png", {909.5f, 469.2f}, kHidden);
    IceCream_Use = addFamily(layer, "use_iceCream0%dqvt.png", kTubPlaces, kHidden);
    Cream_Use = addFamily(layer, "use_Choco_creamqvt%d.png", kBowlPlaces, kHidden);
    Sprinkle_Use = addFamily(layer, "Item_Sprincles_use%dqvt.png", kJarPlaces, kHidden);
}

void ShopNodes::buildHitAreas(Node& layer) {
    // By reference, since the loop fills the array's own pointers.
    for (Sprite*& spot : Hit_Spot) spot = addProbe(layer);
    // The sweep drags the probe itself, from over the marbles to the spot on their left.
    Touch_Probe = addProbe(layer, {516.87f, 96});
    Touch_Probe->setScale({3, 5});
    // This spot is used again: it starts as the goal of the sweep, and the service later moves it
    // to where the cone and each filling must be brought.
    Hit_Spot[0]->setPosition({363.8f, 98.4f});
    Hit_Spot[0]->setScale({3, 5});
    // Only the wall and the floor get checkpoints; the ceiling's list stays empty.
    addCheckpoints(layer, Wall, kWallCheckpoints);
    addCheckpoints(layer, Floor, kFloorCheckpoints);
}

}  // namespace game::shop
