#pragma once

#include "engine/scene/progress_bar.hpp"

namespace engine {

/// A knob on a track that lies along the slider's own x axis; turn the slider to stand it up.
class Slider final : public Sprite {
public:
    struct Pictures {
        std::string track;
        /// Shown over the track from its start up to the knob.
        std::string progress;
        std::string knob;
    };

    Slider(const Pictures& pictures, float minimum, float maximum);

    [[nodiscard]] float value() const { return value_; }
    /// Clamps to the range, and reports a change as a touch does.
    void setValue(float value);
    void onChange(std::function<void(float value)> callback) { callback_ = std::move(callback); }
    [[nodiscard]] const Node& knob() const { return *knob_; }

private:
    void slideTo(const Touch& touch);

    ProgressBar* progress_;
    Sprite* knob_;
    float minimum_;
    float maximum_;
    float value_;
    std::function<void(float)> callback_;
};

}  // namespace engine
