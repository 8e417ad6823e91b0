/*
 * Couples a progress bar to a label that is rewritten from the bar's own percentage at each step.
 * Nothing here keeps time: the owner calls step, and 50 steps fill the bar from empty, which takes
 * 5 s at kSecondsPerStep.
 */
#include "shell/loading_bar.hpp"

#include "engine/core/log.hpp"

namespace game {
namespace {

TextStyle percentageStyle() {
    return {.font = "arial.ttf",
            .size = 40,
            .bold = true,
            .italic = true,
            .outlineWidth = 5,
            .outlineColor = kMagenta,
            .shadow = Vec2{2, -2}};
}

}  // namespace

LoadingBar::LoadingBar(Node& parent)
    : frame_(addSprite(parent, "Back_prog.png", kPlace)),
      bar_(frame_->add(std::make_unique<ProgressBar>("Up_prog.png", Vec2{0, 1}, Vec2{1, 0}), {0, 54},
                       {.anchor = Vec2{0, 1}})),
      label_(addLabel(parent, "0%", percentageStyle(), {512, 217})) {}

void LoadingBar::step() {
    bar_->setPercentage(bar_->percentage() + 2);
    label_->setText(format("%3.0f%%", bar_->percentage()));
}

}  // namespace game
