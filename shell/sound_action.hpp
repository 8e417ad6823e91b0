#pragma once

#include <string>

#include "app/globals.hpp"
#include "engine/actions/actions.hpp"
#include "engine/audio/audio.hpp"

namespace game {

/// A step that plays a sound for as long as it lasts, and cuts it off at its end.
class SoundAction final : public TimedStep {
public:
    [[nodiscard]] static Action create(const std::string& file, float seconds) {
        return perform(SoundAction(file, seconds));
    }

    SoundAction(std::string file, float seconds) : TimedStep(seconds), file_(std::move(file)) {}

    [[nodiscard]] const std::string& getFileName() const { return file_; }
    [[nodiscard]] audio::EffectId getID() const { return id_; }

    [[nodiscard]] std::unique_ptr<TimedStep> copy() const override {
        return std::make_unique<SoundAction>(file_, duration());
    }
    void start(Node& /*node*/) override { id_ = audio::play(file_); }
    void stop(Node& /*node*/) override { audio::stop(id_); }

private:
    std::string file_;
    audio::EffectId id_ = 0;
};

}  // namespace game
