/*
 * Plays sound through SDL_mixer, or stays silent if the audio cannot be opened. Loading caches a
 * file's samples, starting puts them on a free channel, and effectOn_ remembers which effect each
 * channel took last. Later calls find the channel again through that table. Samples are marked
 * with the scene that last used them, which decides when releaseUnused frees them.
 */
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

// Rounds to the mixer's steps: 0.7 of 128 is 89.6 and gives 90, where a bare cast would give 89.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool openMixer() {
    const Hush hush;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
}

/// Closing a driver that found no device takes a tenth of a second, which the first picture should not wait for.
class Unplugged final : public SoundDevice {
public:
    // If only Mix_OpenAudio failed, the subsystem is still up, and closing it is put off to here.
    ~Unplugged() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

class Mixer final : public SoundDevice {
public:
    // Needs the opened mixer, and makes as many channels as effectOn_ has slots.
    Mixer() { Mix_AllocateChannels(kChannels); }

    ~Mixer() override {
        // Silence comes first, then the samples and the music go, and the audio beneath them is
        // closed last.
        Mix_HaltChannel(-1);
        for (const auto& [file, loaded] : chunks_) Mix_FreeChunk(loaded.chunk);
        Mix_FreeMusic(music_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const std::string& file) override {
        const auto [entry, isNew] = chunks_.try_emplace(file);
        Loaded& loaded = entry->second;
        // A failed load keeps its null entry, so the file is not read again on each call while
        // that entry lasts.
        if (isNew) loaded.chunk = Mix_LoadWAV(assets().pathOf(file).c_str());
        if (!loaded.chunk) assets().reportFailure(file, Mix_GetError());
        // Loading again also renews the mark, so a preload keeps samples that are already cached.
        loaded.scene = scene_;
        return loaded.chunk != nullptr;
    }

    void start(audio::EffectId id, const std::string& file, bool loops) override {
        Loaded& loaded = chunks_.at(file);
        loaded.scene = scene_;
        // The first -1 asks for any free channel, the second loops without end. With all channels
        // busy the result is -1, no slot gets the id, and isOver holds for the effect from then
        // on.
        const int channel = Mix_PlayChannel(-1, loaded.chunk, loops ? -1 : 0);
        if (channel >= 0) effectOn_.at(channel) = id;
    }

    void setPaused(audio::EffectId id, bool paused) override {
        // An effect that has not begun has no channel yet; the board's flags keep its state until
        // then.
        if (!isOver(id)) (paused ? Mix_Pause : Mix_Resume)(channelOf(id));
    }

    void stop(audio::EffectId id) override {
        if (!isOver(id)) Mix_HaltChannel(channelOf(id));
    }

    [[nodiscard]] bool isOver(audio::EffectId id) const override {
        // An id stays in its slot after the sound has ended, so the channel must be asked as well.
        // A paused channel still counts as playing.
        return channelOf(id) == kChannels || Mix_Playing(channelOf(id)) == 0;
    }

    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }

    void playMusic(const std::string& file) override {
        // Halts the old music if it is still playing; null is fine here.
        Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(assets().pathOf(file).c_str());
        if (!music_ || Mix_PlayMusic(music_, -1) != 0) assets().reportFailure(file, Mix_GetError());
    }

    void setMusicPaused(bool paused) override { (paused ? Mix_PauseMusic : Mix_ResumeMusic)(); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void releaseUnused() override {
        std::erase_if(chunks_, [this](const auto& entry) {
            const Loaded& loaded = entry.second;
            // With scene_ at 3, samples marked 3 stay and scene_ becomes 4. If nothing marks them
            // again, the next call frees them, unless a channel still plays them.
            if (loaded.scene == scene_ || isSounding(loaded.chunk)) return false;
            Mix_FreeChunk(loaded.chunk);
            return true;
        });
        ++scene_;
    }

private:
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        int scene = 0;  // when it was last loaded or started
    };

    [[nodiscard]] static bool isSounding(Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    [[nodiscard]] int channelOf(audio::EffectId id) const {
        // Gives kChannels if no slot holds the id. Unused slots hold 0, which is no effect's id.
        return static_cast<int>(std::ranges::find(effectOn_, id) - effectOn_.begin());
    }

    std::map<std::string, Loaded> chunks_;
    int scene_ = 0;  // the number of scenes left
    std::array<audio::EffectId, kChannels> effectOn_{};
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    if (openMixer()) return std::make_unique<Mixer>();
    log::debug(format("No sound: %s", SDL_GetError()));
    return std::make_unique<Unplugged>();
}

// Looks for the file even without sound, so that a missing one is still reported.
bool SoundDevice::load(const std::string& file) {
    if (assets().has(file)) return true;
    assets().reportFailure(file, "there is no such file");
    return false;
}

}  // namespace engine
