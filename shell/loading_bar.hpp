#pragma once

#include "app/globals.hpp"
#include "engine/scene/label.hpp"
#include "engine/scene/progress_bar.hpp"

namespace game {

/// A framed bar with its percentage above it, as the loading scene and the sewing machine show it.
class LoadingBar {
public:
    static constexpr Vec2 kPlace{512, 141.312225f};
    static constexpr float kSecondsPerStep = 0.1f;

    explicit LoadingBar(Node& parent);

    [[nodiscard]] Sprite& frame() const { return *frame_; }
    [[nodiscard]] const Label& label() const { return *label_; }
    [[nodiscard]] bool isFull() const { return bar_->percentage() >= 100; }
    /// Adds 2 %.
    void step();

private:
    Sprite* frame_;
    ProgressBar* bar_;
    Label* label_;
};

}  // namespace game
