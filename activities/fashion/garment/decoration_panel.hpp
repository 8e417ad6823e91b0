#pragma once

#include <vector>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/widgets/slider.hpp"

namespace game::garment {

/// How far to the right of their places the studio's controls wait.
inline constexpr float kOffstage = 500;

/// How those controls come and go.
void slide(Node& node, float dx, float seconds = 1);

/// The patterns or the stickers: what the panel offers, and the one that is on the garment.
struct Decorations {
    const char* picture;
    std::vector<Sprite*> thumbs{};
    std::vector<Sprite*> badges{};
    Sprite* laid = nullptr;
    Sprite* flyingCopy = nullptr;
    /// 0 while none has been laid.
    int number = 0;
};

/// What the three tabs bring in beside the garment: the hue slider, the patterns, or a page of stickers. The activity
/// adds the nodes.
struct DecorationPanel {
    void slideSliderIn() const;
    void slidePatternsIn() const;
    void slideStickersIn() const;
    /// Turns the stickers' page, if an arrow is shown at `point`.
    void tapArrows(Vec2 point) const;
    /// Parks all of it at once.
    void ObjectOut() const;

    Sprite* decorPanel = nullptr;
    Decorations patterns{"FDscratch_%d.png"};
    Decorations stickers{"FDstiker_%d.png"};
    Slider* hueSlider = nullptr;
    Sprite* pageNext = nullptr;
    Sprite* pageBack = nullptr;

private:
    void slidePanelIn(const Decorations& decorations) const;
    void turnStickerPage(int page) const;
};

}  // namespace game::garment
