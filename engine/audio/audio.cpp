/*
 * Forwards each call to the one sound board, which keeps the state of effects and music;
 * preloading and volumes go straight to its device.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/audio/sound_board.hpp"

namespace engine::audio {

EffectId play(const std::string& file) { return soundBoard().start(file, false); }

EffectId loop(const std::string& file) { return soundBoard().start(file, true); }

EffectId loopPaused(const std::string& file) {
    // The board starts the device's sound only in endFrame, so the pause that follows comes in
    // time and the loop stays silent until it is resumed.
    const EffectId id = loop(file);
    pause(id);
    return id;
}

void pause(EffectId id) { soundBoard().setPaused(id, true); }

void resume(EffectId id) { soundBoard().setPaused(id, false); }

void stop(EffectId id) { soundBoard().stop(id); }

void preload(const std::string& file) { soundBoard().device().load(file); }

void pauseAllEffects() { soundBoard().holdAll(true); }

void resumeAllEffects() { soundBoard().holdAll(false); }

void stopAllEffects() { soundBoard().stopAll(); }

void setEffectsVolume(float volume) { soundBoard().device().setEffectsVolume(std::clamp(volume, 0.f, 1.f)); }

void playMusic(const std::string& file) { soundBoard().playMusic(file); }

void pauseMusic() { soundBoard().setMusicPaused(true); }

void resumeMusic() { soundBoard().setMusicPaused(false); }

void stopMusic() { soundBoard().stopMusic(); }

// Paused music counts too, since only Stopped is ruled out.
bool isMusicPlaying() { return soundBoard().music() != SoundBoard::Music::Stopped; }

// Clamped here because the device scales the number as it comes.
void setMusicVolume(float volume) { soundBoard().device().setMusicVolume(std::clamp(volume, 0.f, 1.f)); }

}  // namespace engine::audio
