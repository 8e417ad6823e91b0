/*
 * Moves the decoration controls between their places beside the garment and a waiting place 500 to
 * the right. ObjectOut puts everything back to that known waiting place, and the slides count on
 * it, since they shift a node from wherever it stands. Patterns and stickers share one panel and
 * five rows; the stickers' second page is set in place without a slide.
 */
#include "activities/fashion/garment/decoration_panel.hpp"

#include <array>

#include "activities/common/nodes.hpp"

namespace game::garment {
namespace {

constexpr int kPanelRows = 5;
constexpr Vec2 kPanelPlace{847, 283};
constexpr Vec2 kSliderPlace{868, 259};
constexpr std::array<Vec2, kPanelRows> kRowPlaces{{{848, 450}, {848, 358}, {848, 272}, {848, 182}, {848, 99}}};

}  // namespace

// The goal is worked out at the call. A second slide begun before the first has ended would
// therefore miss the intended place.
void slide(Node& node, float dx, float seconds) { node.run(backInOut(moveTo(seconds, node.position() + Vec2{dx, 0}))); }

void DecorationPanel::slideSliderIn() const { slide(*hueSlider, -kOffstage); }

void DecorationPanel::slidePatternsIn() const { slidePanelIn(patterns); }

void DecorationPanel::slideStickersIn() const {
    slidePanelIn(stickers);
    // The arrow waits for the one-second slide to end. ObjectOut stops this action, or the arrow
    // would turn up beside another tab's controls.
    pageNext->run(sequence(delay(1), show()));
}

void DecorationPanel::tapArrows(Vec2 point) const {
    if (isTapped(*pageNext, point)) turnStickerPage(1);
    if (isTapped(*pageBack, point)) turnStickerPage(0);
}

void DecorationPanel::slidePanelIn(const Decorations& decorations) const {
    slide(*decorPanel, -kOffstage);
    // Brings in the first five items only, so each list must hold at least five; at() throws
    // otherwise.
    for (int row = 0; row < kPanelRows; ++row) {
        slide(*decorations.thumbs.at(row), -kOffstage);
        slide(*decorations.badges.at(row), -kOffstage);
    }
}

void DecorationPanel::turnStickerPage(int page) const {
    ObjectOut();
    (page == 0 ? pageNext : pageBack)->setVisible(true);
    decorPanel->setPosition(kPanelPlace);
    for (int row = 0; row < kPanelRows; ++row) {
        // Page 1, row 2 is item 7. Two full pages need ten stickers.
        stickers.thumbs.at(page * kPanelRows + row)->setPosition(kRowPlaces.at(row));
        stickers.badges.at(page * kPanelRows + row)->setPosition(kRowPlaces.at(row));
    }
}

void DecorationPanel::ObjectOut() const {
    const auto park = [](Node* node, Vec2 place) {
        node->stopActions();  // a late reward can free the lock while the panel is still sliding in
        node->setTurn({0, 0});
        node->setPosition(place + Vec2{kOffstage, 0});
    };
    pageNext->stopActions();
    pageBack->setVisible(false);
    pageNext->setVisible(false);
    park(hueSlider, kSliderPlace);
    park(decorPanel, kPanelPlace);
    for (const Decorations* decorations : {&patterns, &stickers}) {
        for (std::size_t index = 0; index < decorations->thumbs.size(); ++index) {
            // Items five apart wait on the same row: item 7 goes to row 2, at {1348, 272}, from
            // where a slide of -500 brings it to {848, 272}.
            park(decorations->thumbs[index], kRowPlaces.at(index % kPanelRows));
            park(decorations->badges[index], kRowPlaces.at(index % kPanelRows));
        }
    }
}

}  // namespace game::garment
