/*
 * Tests sound playback against the real mixer, with SDL's dummy driver and with no device at all.
 * MixerTest hooks into the mixed output and measures its loudness on the audio thread, while the
 * test makes its calls and ends the frame through peak so that they take effect. NoSoundDeviceTest
 * checks what the same calls answer when no device opens.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <span>

#include "engine/audio/sound_board.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

// Called in the argument of the base constructor, so the hint is set before the base can open a
// device.
bool withDriver(const char* name) { return SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

/// Listens to what the real mixer hands to a sound card that is not there.
class MixerTest : public EngineTest {
protected:
    MixerTest() : EngineTest(withDriver("dummy")) {
        writeFile("hum.mp3", bakedFile("dryer.mp3"));
        Mix_SetPostMix(hear, this);
    }
    // Takes the hook away while the mutex and the counters still exist; the audio thread would
    // otherwise call into a destroyed test.
    ~MixerTest() override { Mix_SetPostMix(nullptr, nullptr); }

    /// Ends the frame, and returns the loudest sample since then.
    int peak() {
        frame();
        listenTo(2);  // mixed before the change, perhaps
        return listenTo(6);
    }

    int listenTo(int buffers) {
        // Both values are cleared under the lock, so no older buffer gets into the result. Waiting
        // releases the lock, which lets hear add its buffers.
        std::unique_lock lock(mutex_);
        peak_ = buffers_ = 0;
        heard_.wait(lock, [&] { return buffers_ >= buffers; });
        return peak_;
    }

private:
    static void hear(void* self, Uint8* bytes, int length) {
        auto& test = *static_cast<MixerTest*>(self);
        const std::scoped_lock lock(test.mutex_);
        // The length is in bytes and a sample has two of them: 4096 bytes are 2048 samples.
        for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), length / 2)) {
            test.peak_ = std::max(test.peak_, std::abs(sample));
        }
        ++test.buffers_;
        test.heard_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable heard_;
    int peak_ = 0;
    int buffers_ = 0;
};

TEST_F(MixerTest, AnEffectIsHeardOnlyBetweenResumeAndPauseOrStop) {
    const audio::EffectId id = audio::loop("hum.mp3");
    // A loop is not heard before its frame has ended, and one paused by then stays silent.
    EXPECT_EQ(listenTo(2), 0);
    audio::pause(id);
    EXPECT_EQ(peak(), 0);
    audio::resume(id);
    // Resumes do not add up: the single pause below is enough for silence.
    audio::resume(id);
    EXPECT_GT(peak(), 500);
    audio::pause(id);
    EXPECT_EQ(peak(), 0);
    audio::resume(id);
    EXPECT_GT(peak(), 500);
    audio::stop(id);
    audio::resume(id);
    EXPECT_EQ(peak(), 0);

    const audio::EffectId next = audio::loop("hum.mp3");
    EXPECT_NE(next, id);
    frame();
    for (const audio::EffectId stale : {id, 0U, 99U}) audio::pause(stale), audio::stop(stale);
    EXPECT_GT(peak(), 500) << "an old id must not reach the effect that has its channel now";
}

TEST_F(MixerTest, EffectsOverlapVolumesAreClampedAndTheAllCallsSpareTheMusic) {
    const audio::EffectId first = audio::loop("hum.mp3");
    audio::loop("hum.mp3");
    audio::loopPaused("hum.mp3");
    audio::stop(first);
    audio::setEffectsVolume(1.2f);
    EXPECT_GT(peak(), 500);
    audio::pauseAllEffects();
    EXPECT_EQ(peak(), 0);
    audio::resumeAllEffects();
    EXPECT_GT(peak(), 500);
    EXPECT_EQ(soundBoard().soundingLoops().size(), 1U);
    audio::setEffectsVolume(-1);
    EXPECT_EQ(peak(), 0);

    // The effects volume is still at its lowest, so what is heard from here on is the music alone.
    audio::playMusic("hum.mp3");
    audio::pauseAllEffects();
    audio::stopAllEffects();
    EXPECT_GT(peak(), 500);
    audio::pauseMusic();
    EXPECT_EQ(peak(), 0);
}

TEST_F(MixerTest, DamagedSoundsAreLoggedOnceEach) {
    writeFile("empty.mp3", "");
    writeFile("cut.mp3", bakedFile("dryer.mp3").substr(0, 30));
    writeFile("noise.mp3", std::string(3000, 'x'));
    for (const char* name : {"missing.mp3", "empty.mp3", "cut.mp3", "noise.mp3"}) {
        errors.clear();
        EXPECT_NE(audio::play(name), 0U);
        // The same file is asked for as an effect and as music, but only one error may be logged.
        audio::playMusic(name);
        frame();
        EXPECT_THAT(errors, ElementsAre(HasSubstr(name)));
    }
}

TEST_F(MixerTest, ASceneChangeLetsGoOfTheSilentSoundsOfTheSceneBeforeButKeepsTheNextOnesPreloads) {
    writeFile("chime.mp3", bakedFile("dryer.mp3"));
    writeFile("bell.mp3", bakedFile("dryer.mp3"));
    audio::loop("hum.mp3");
    audio::preload("chime.mp3");
    for (int scene = 0; scene < 2; ++scene) {
        auto next = Scene::of<Layer>("next");
        // The bell is preloaded when the next scene exists but is not shown yet, and so is kept
        // for it. The chime was asked for before both changes.
        if (scene == 1) audio::preload("bell.mp3");
        director().replaceScene(std::move(next));
        frame();
    }
    EXPECT_GT(peak(), 500) << "a sound that is heard is kept";
    // With both files emptied, a preload logs an error only if it reads the file again, which
    // tells a released sound from a kept one.
    writeFile("chime.mp3", "");
    writeFile("bell.mp3", "");
    audio::preload("bell.mp3");
    audio::preload("chime.mp3");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("chime.mp3"))) << "only the sound that nobody used was read anew";
}

class NoSoundDeviceTest : public EngineTest {
protected:
    // SDL has no driver of this name, so no device opens.
    NoSoundDeviceTest() : EngineTest(withDriver("no such driver")) {}
};

TEST_F(NoSoundDeviceTest, RunsSilentAndTheMusicCountsAsPlaying) {
    writeFile("hum.mp3", bakedFile("dryer.mp3"));
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::playMusic("hum.mp3");
    EXPECT_NE(audio::play("hum.mp3"), 0U);
    frame();
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace engine
