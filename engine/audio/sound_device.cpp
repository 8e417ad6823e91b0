#include "engine/audio/sound_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/hush.hpp"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool openMixer() {
    const Hush hush;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
}

/// Closing a driver that found no device takes a tenth of a second, which the first picture should not wait for.
class Unplugged final : public SoundDevice {
public:
    ~Unplugged() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

class Mixer final : public SoundDevice {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }

    ~Mixer() override {
        Mix_HaltChannel(-1);
        for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_FreeMusic(music_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const std::string& file) override {
        const auto [entry, isNew] = chunks_.try_emplace(file);
        if (isNew) entry->second = Mix_LoadWAV(assets().pathOf(file).c_str());
        if (!entry->second) assets().reportFailure(file, Mix_GetError());
        return entry->second != nullptr;
    }

    void start(audio::EffectId id, const std::string& file, bool loops) override {
        const int channel = Mix_PlayChannel(-1, chunks_.at(file), loops ? -1 : 0);
        if (channel >= 0) effectOn_.at(channel) = id;
    }

    void setPaused(audio::EffectId id, bool paused) override {
        if (!isOver(id)) (paused ? Mix_Pause : Mix_Resume)(channelOf(id));
    }

    void stop(audio::EffectId id) override {
        if (!isOver(id)) Mix_HaltChannel(channelOf(id));
    }

    [[nodiscard]] bool isOver(audio::EffectId id) const override {
        return channelOf(id) == kChannels || Mix_Playing(channelOf(id)) == 0;
    }

    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }

    void playMusic(const std::string& file) override {
        Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(assets().pathOf(file).c_str());
        if (!music_ || Mix_PlayMusic(music_, -1) != 0) assets().reportFailure(file, Mix_GetError());
    }

    void setMusicPaused(bool paused) override { (paused ? Mix_PauseMusic : Mix_ResumeMusic)(); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    [[nodiscard]] int channelOf(audio::EffectId id) const {
        return static_cast<int>(std::ranges::find(effectOn_, id) - effectOn_.begin());
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::array<audio::EffectId, kChannels> effectOn_{};
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    if (openMixer()) return std::make_unique<Mixer>();
    log::debug(format("No sound: %s", SDL_GetError()));
    return std::make_unique<Unplugged>();
}

bool SoundDevice::load(const std::string& file) {
    if (assets().has(file)) return true;
    assets().reportFailure(file, "there is no such file");
    return false;
}

}  // namespace engine
