#pragma once

// Sound effects and music, by the names of their mp3 files. Without a sound device all of it works, silently.

#include <string>

namespace engine::audio {

/// Never 0 and never reused. A call with an id that is unknown, or whose effect is over, does nothing.
using EffectId = unsigned;

/// Effects overlap, the same file too. An effect that is paused or stopped within the frame of its start is not heard.
EffectId play(const std::string& file);
EffectId loop(const std::string& file);
/// A loop that waits for `resume`.
EffectId loopPaused(const std::string& file);
void pause(EffectId id);
void resume(EffectId id);
void stop(EffectId id);
void preload(const std::string& file);

/// These spare the music. `resumeAllEffects` undoes `pauseAllEffects` only: an effect paused by its id stays paused.
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
/// Volumes are clamped to 0..1.
void setEffectsVolume(float volume);

/// Loops.
void playMusic(const std::string& file);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// From its start until it is stopped, paused or not.
[[nodiscard]] bool isMusicPlaying();
void setMusicVolume(float volume);

}  // namespace engine::audio
