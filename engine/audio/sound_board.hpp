#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/audio/sound_device.hpp"

namespace engine {

/// Keeps track of the effects and the music behind the functions of audio.hpp.
///
/// The device mixes on a thread of its own, so it is told of starts only at the end of a frame. An effect that is
/// paused straight after its start then cannot slip out a first few samples.
class SoundBoard {
public:
    enum class Music { Stopped, Playing, Paused };

    explicit SoundBoard(std::unique_ptr<SoundDevice> device) : device_(std::move(device)) {}

    [[nodiscard]] SoundDevice& device() { return *device_; }

    audio::EffectId start(const std::string& file, bool loops);
    void setPaused(audio::EffectId id, bool paused);
    void holdAll(bool held);
    void stop(audio::EffectId id);
    void stopAll();
    /// Whether the effect is neither stopped nor over.
    [[nodiscard]] bool has(audio::EffectId id) const { return effects_.contains(id); }

    void playMusic(const std::string& file);
    void setMusicPaused(bool paused);
    void stopMusic();
    [[nodiscard]] Music music() const { return music_; }

    void endFrame();

    /// Hears of every file that is started, music included.
    void onStart(std::function<void(const std::string& file)> listener) { listener_ = std::move(listener); }
    /// The files of the loops that are neither paused nor stopped.
    [[nodiscard]] std::vector<std::string> soundingLoops() const;

private:
    struct Effect {
        std::string file;
        bool loops = false;
        bool isPaused = false;
        bool isHeld = false;
        bool hasBegun = false;

        [[nodiscard]] bool isSounding() const { return !isPaused && !isHeld; }
    };

    std::unique_ptr<SoundDevice> device_;
    std::map<audio::EffectId, Effect> effects_;
    audio::EffectId lastId_ = 0;
    Music music_ = Music::Stopped;
    std::function<void(const std::string&)> listener_;
};

[[nodiscard]] SoundBoard& soundBoard();

}  // namespace engine
