#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.hpp"

namespace engine {

/// What makes the sound. This base makes none, and its effects are over at once unless they loop.
class SoundDevice {
public:
    /// The system's mixer, or a silent device if there is no sound to be had.
    [[nodiscard]] static std::unique_ptr<SoundDevice> open();

    virtual ~SoundDevice() = default;

    /// Reports a file that cannot be loaded.
    virtual bool load(const std::string& file);
    virtual void start(audio::EffectId /*id*/, const std::string& /*file*/, bool /*loops*/) {}
    virtual void setPaused(audio::EffectId /*id*/, bool /*paused*/) {}
    virtual void stop(audio::EffectId /*id*/) {}
    [[nodiscard]] virtual bool isOver(audio::EffectId /*id*/) const { return true; }
    virtual void setEffectsVolume(float /*volume*/) {}

    virtual void playMusic(const std::string& file) { load(file); }
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    /// Called when a scene is left. Lets go of the silent effects that were neither loaded nor started while it ran,
    /// so that those of the scene just left are kept one scene longer, and the next one's preloads with them.
    virtual void releaseUnused() {}
};

}  // namespace engine
