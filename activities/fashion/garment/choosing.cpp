
#include "activities/common/nodes.hpp"
#include "activities/common/sounds.hpp"
#include "activities/fashion/garment/fashion_design.hpp"

namespace game {
namespace {

using Stage = garment::Design::Stage;

void sendOff(Layer& page) {
    page.stopActions();  // an entrance that is still under way would bring it back
    page.run(backInOut(moveTo(0.5f, {-kDesignSize.x, 0})));
}

}  // namespace

// Cards and designs are hit where they come to rest, even while their layer is still on its way.
void FashionDesign::chooseCategory(Vec2 point) {
    const std::optional<int> card = indexAt(categoryCards, point);
    if (!card) return;
    TapSound();
    design.category = garment::kCategories.at(*card);
    sendOff(*categoryLayer);
    designLayers.at(*card)->run(sequence(delay(0.5f), backInOut(moveTo(1, {0, 0}))));
    touchLock.holdFor(1.6f);
    mode = Mode::ChooseDesign;
}

void FashionDesign::chooseDesign(Vec2 point) {
    const int category = static_cast<int>(design.category);
    const std::optional<int> thumbnail = indexAt(designThumbs.at(category), point);
    if (!thumbnail) return;
    TapSound();
    design.number = *thumbnail + 1;
    sendOff(*designLayers.at(category));
    bgSprite->run(sequence(delay(0.5f), hide()));
    run(sequence(delay(0.5f), call([this] { ToolCome(Group::Tools); })));

    tracer.layOut(design.shape().dots);
    garmentLine->setPicture(design.picture(Stage::Outline));
    for (const Stage stage : {Stage::Sketch, Stage::Paper, Stage::Sewn}) preloadPicture(design.picture(stage));
    touchLock.set();
    mode = Mode::PencilReady;
}

}  // namespace game
