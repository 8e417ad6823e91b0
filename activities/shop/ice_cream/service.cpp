// The sign goes up, and the stall serves one child after another for as long as the player stays.

#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"
#include "activities/shop/ice_cream/ice_cream_shop.hpp"
#include "activities/shop/ice_cream/recipes.hpp"

namespace game {

using namespace shop;

namespace {

constexpr int kCustomerCount = 4;
// Compared for equality, so the fourth serving pays and the fifth does not.
constexpr int kServingsForPay = 4;
constexpr int kStagesPerCourse = 3;

constexpr Hint kStickerHintAgain{{96.45f, 31.2f}, {434.48f, 584.4f}};
constexpr Hint kConeHint{{957.3f, 446.4f}, {503.89f, 355.2f}};

// Where the hints start, by wish.
constexpr std::array<Vec2, 4> kAtScoop{{{269.52f, 60}, {457.92f, 62.4f}, {668.85f, 74.4f}, {886, 73}}};
constexpr std::array<Vec2, 4> kAtCream{{{91.04f, 33.6f}, {91.04f, 33.6f}, {124.39f, 123.6f}, {124.39f, 123.6f}}};
constexpr std::array<Vec2, 4> kAtSprinkles{{{94.65f, 259.2f}, {294.76f, 261.6f}, {190.2f, 260.4f}, {287.55f, 261.6f}}};
/// By jar: the hint after the sprinkles were let go.
constexpr std::array<Vec2, 3> kAtJar{{{94.65f, 259.2f}, {190.2f, 260.4f}, {287.55f, 261.6f}}};
constexpr Vec2 kToSprinkle{512, 445.2f};

// In the order of the stages and of `kLandings`, because a course is computed from a stage and
// then used as an index.
enum class Course { Cone, Scoop, Cream, Sprinkles };

struct Landing {
    // Where the jump ends. It may differ from the spot that the part had to touch.
    Vec2 place;
    float jumpHeight;
    /// Where the following part has to be brought.
    Vec2 nextTarget;
    Vec2 burst;
    float burstScale;
};
/// By course.
constexpr std::array<Landing, 4> kLandings{{
    {{483.15f, 378}, 250, {483.15f, 445.2f}, {487.66f, 381.6f}, 1},
    {{482.25f, 454.8f}, 100, {487.66f, 453.6f}, {484.06f, 454.8f}, 0.5f},
    {{480.45f, 471.6f}, 100, {487.66f, 453.6f}, {484.06f, 454.8f}, 0.5f},
    {{484.96f, 465.6f}, 100, {487.66f, 453.6f}, {484.06f, 406.8f}, 1},
}};

/// For a stage from ConeOffered to SprinklesDone.
Course courseAt(Stage stage) {
    // ScoopOffered is 58, so (58 - 55) / 3 gives 1, Scoop; SprinklesDone is 66 and gives 11 / 3 =
    // 3, Sprinkles. Stage 67 would give 4, which is no course, so check the range first.
    return static_cast<Course>((static_cast<int>(stage) - static_cast<int>(Stage::ConeOffered)) / kStagesPerCourse);
}

bool offersIngredient(Stage stage) {
    return stage == Stage::ConeOffered || stage == Stage::ScoopOffered || stage == Stage::CreamOffered ||
           stage == Stage::SprinklesOffered;
}

// Each carrying stage comes right after its offered one, as 56 follows 55.
bool carriesIngredient(Stage stage) { return offersIngredient(preceding(stage)); }

Hint scoopHint(std::size_t wish) { return {kAtScoop[wish], {506.59f, 408}}; }
Hint creamHint(std::size_t wish) { return {kAtCream[wish], {512.9f, 444}}; }

void handOver(Sprite& part, const Sprite& thumb) {
    // Takes 2 seconds in all: half a second for the jump to the child on the left, then 1.5
    // seconds unseen before the part is back at its thumb. New_Character() times the cone's new
    // picture by this.
    part.run(sequence(jumpBy(0.5f, {-200, 0}, 100), hide(), delay(1.5f), place(thumb.position())));
}

template <std::size_t Count>
void handOver(const Sprites<Count>& parts, const Sprites<Count>& thumbs) {
    // Runs for the unused parts too. They are hidden and end where they began, so nobody has to
    // remember which ones were served.
    for (std::size_t index = 0; index < Count; ++index) handOver(*parts[index], *thumbs[index]);
}

}  // namespace

std::optional<std::size_t> Shop_Setup_View::wish() const {
    for (std::size_t index = 0; index < Think_Item.size(); ++index) {
        // A wish counts only once it has faded in completely. While it fades in or out there is
        // none, and nothing but the cone can be wanted.
        if (Think_Item[index]->opacity() == kOpaque) return index;
    }
    return std::nullopt;
}

std::optional<Shop_Setup_View::Ingredient> Shop_Setup_View::wanted() const {
    // Keeps courseAt() within its range: neither the earlier tasks nor CustomerLeaving has a
    // course.
    if (stage < Stage::ConeOffered || stage > Stage::SprinklesDone) return std::nullopt;
    const Course course = courseAt(stage);
    // Comes before the look at the wish, since every child gets the same cone and it may be taken
    // while the wish is still fading in.
    if (course == Course::Cone) return Ingredient{Cone_Thumb, Cone_Full};
    const auto wished = wish();
    if (!wished) return std::nullopt;
    // The recipes count pictures from 1 and the arrays from 0, hence the subtraction below.
    const auto [scoop, cream, sprinkles] = kRecipes[*wished];
    if (course == Course::Scoop) return Ingredient{IceCream_Thumb[scoop - 1], IceCream_Use[scoop - 1]};
    if (course == Course::Cream) return Ingredient{Cream_Thumb[cream - 1], Cream_Use[cream - 1]};
    return Ingredient{Sprinkle_Thumb[sprinkles - 1], Sprinkle_Use[sprinkles - 1]};
}

void Shop_Setup_View::beginService(Vec2 point) {
    if (stage == Stage::StickerOffered && Sticker_Thumb->contains(point)) return take(*Sticker_Thumb);
    if (stage == Stage::PaperOffered && Sticker_Ani[0]->contains(point)) return ripPaper();
    const auto part = wanted();
    if (!part || !offersIngredient(stage) || !part->thumb->contains(point)) return;
    take(*part->use);
    // The part lies hidden over its thumb until it is taken. The thumb stays where it is, as the
    // supply for the next child.
    part->use->setVisible(true);
}

void Shop_Setup_View::moveService(Vec2 point) {
    if (stage == Stage::CarryingSticker) return dragSticker(point);
    const auto part = wanted();
    if (!part || !carriesIngredient(stage)) return;
    part->use->setPosition(point);
    // The part lands as soon as it touches the spot, without waiting for the release. It is moved
    // first so that the test sees its new place.
    if (part->use->overlaps(*Hit_Spot[0])) landIngredient(*part->use);
}

void Shop_Setup_View::endService() {
    if (stage == Stage::CarryingSticker) return putBack(*Sticker_Thumb, kStickerHintAgain);
    // A part that reached its spot has landed during the move, so a release while carrying means
    // that it fell short.
    if (const auto part = wanted(); part && carriesIngredient(stage)) putBackIngredient(*part->use);
}

void Shop_Setup_View::dragSticker(Vec2 point) {
    Sticker_Thumb->setPosition(point);
    if (!Sticker_Thumb->overlaps(*Candy_Title)) return;
    fit();
    Sticker_Thumb->run(sequence(jumpTo(1, Candy_Title->position(), 100), hide()));
    // The title and the unripped paper appear after one second, just when the flying sticker lands
    // and hides, so the change is not seen.
    for (Sprite* sprite : {Candy_Title, Sticker_Ani[0]}) sprite->run(sequence(delay(1), show()));
    Hand_Shop_Setup_View->Particle(point, 0.5f, 1, kTaskBurst);
    showArrow({399.32f, 694.8f}, 1);
    offerNextTask(1.1f);
}

void Shop_Setup_View::ripPaper() {
    // Set at once, so that a second tap on the paper cannot start the ripping again.
    stage = Stage::Opening;
    audio::play(kPickSound);
    audio::play("paper-rip.mp3");
    Hand_Shop_Setup_View->HideArrow2(kTaskArrow);
    Sticker_Ani[0]->setVisible(false);
    for (std::size_t frame = 1; frame < Sticker_Ani.size(); ++frame) {
        // Each picture shows for 0.2 seconds and the next follows without a gap: the first from 0,
        // the second from 0.2, the third from 0.4.
        Sticker_Ani[frame]->run(sequence(delay(0.2f * static_cast<float>(frame - 1)), show(), delay(0.2f), hide()));
    }
    Glass_Thumb->run(slideOut(1));
    ToolBack_Sound(1);
    Hand_Shop_Setup_View->Particle({405.63f, 625.2f}, 0.5f, 1, kTaskBurst);

    // The screen is fully covered at 3 seconds and clear again at 4. The stall appears at 3,
    // behind the cover, and the first child is called at 4.
    Fade_Screen->run(sequence(delay(2), fadeTo(1, kOpaque), fadeTo(1, 0)));
    for (Sprite* sprite : stall) sprite->run(sequence(delay(3), show()));
    // The place for the first cone. Each landing then moves the spot on, and the sprinkles'
    // landing sets it for the next child's cone.
    Hit_Spot[0]->setPosition({479.55f, 369.6f});
    callCustomer(4);
    showHint(kConeHint, 5);
    offerNextTask(5.1f);
}

void Shop_Setup_View::landIngredient(Sprite& part) {
    const Course course = courseAt(stage);
    const Landing& landing = kLandings[static_cast<std::size_t>(course)];
    fit();
    part.run(jumpTo(1, landing.place, landing.jumpHeight));
    Hit_Spot[0]->setPosition(landing.nextTarget);
    Hand_Shop_Setup_View->Particle(landing.burst, landing.burstScale, 1, kItemBurst);
    offerNextTask(1.1f);

    // A quick hand can place the first cone before the wish is there to be hinted at.
    const auto wished = wish();
    switch (course) {
        case Course::Cone:
            // Waits for the one-second jump to end. New_Character() puts the full picture back.
            part.run(sequence(delay(1), changePicture("Cone_Use_Cutedqvt.png")));
            if (wished) showHint(scoopHint(*wished), 1);
            return;
        // From the scoop on, a part is wanted only while a wish is there, so the 0 merely keeps
        // the index valid.
        case Course::Scoop: return showHint(creamHint(wished.value_or(0)), 1);
        case Course::Cream: return showHint({kAtSprinkles[wished.value_or(0)], kToSprinkle}, 1);
        case Course::Sprinkles:
            if (++Served_Count == kServingsForPay) NextButton_Method(1);
            return after(1, [this] { New_Character(); });
    }
}

void Shop_Setup_View::putBackIngredient(Sprite& part) {
    const std::size_t wished = wish().value_or(0);
    const auto vanish = [&part] { part.setVisible(false); };
    switch (courseAt(stage)) {
        case Course::Cone: return putBack(part, kConeHint, vanish);
        case Course::Scoop: return putBack(part, scoopHint(wished), vanish);
        case Course::Cream: return putBack(part, creamHint(wished), vanish);
        case Course::Sprinkles: return putBack(part, {kAtJar[kRecipes[wished].sprinkles - 1], kToSprinkle}, vanish, 1);
    }
}

// The child slides in at `wait` and the bubble and wish start to fade in one second later, so the
// wish is readable at `wait` + 2.
void Shop_Setup_View::callCustomer(float wait) {
    ToolCome_Sound(wait);
    after(wait, [this] { rendomcharacter(); });
    after(wait + 1, [this] { rendomicecream(); });
    Think->run(sequence(delay(wait + 1), fadeTo(1, kOpaque)));
}

void Shop_Setup_View::rendomcharacter() {
    const int customer = chance().below(kCustomerCount);
    for (const CustomerPart& part : customers) {
        // A child can have up to three layers, and all of them must slide in together.
        if (part.customer == customer) part.sprite->run(slideIn(0));
    }
}

void Shop_Setup_View::rendomicecream() { Think_Item[chance().below(kRecipes.size())]->run(fadeTo(1, kOpaque)); }

void Shop_Setup_View::New_Character() {
    Think->run(fadeTo(1, 0));
    for (Sprite* item : Think_Item) item->run(fadeTo(1, 0));
    handOver(*Cone_Full, *Cone_Thumb);
    handOver(IceCream_Use, IceCream_Thumb);
    handOver(Cream_Use, Cream_Thumb);
    handOver(Sprinkle_Use, Sprinkle_Thumb);
    Cone_Full->run(sequence(delay(2), changePicture("Cone_Use_Fullqvt.png")));
    // An absolute move, so it brings back the child who came and leaves the others where they
    // wait.
    for (const CustomerPart& part : customers) part.sprite->run(sequence(delay(1), backIn(moveTo(1, part.start))));
    ToolBack_Sound(1);
    callCustomer(2);
    showHint(kConeHint, 4);
    // The stages run on in a line, so the way back to the cone is set by hand. By 4.1 seconds the
    // parts are back and the new wish, called at 2, has been complete since 4.
    after(4.1f, [this] { stage = Stage::ConeOffered; });
}

void Shop_Setup_View::NextButton_Method(float wait) {
    payForActivity(*Coin_Shop_Setup_View, wait);
    Hand_Shop_Setup_View->Full_Screen_Particle({512, 768}, 1, wait + 1, "paperparticle.plist");
    after(wait + 1, [this] { Coin_Shop_Setup_View->Next_Btn->setPosition({250, 710}); });
}

}  // namespace game
