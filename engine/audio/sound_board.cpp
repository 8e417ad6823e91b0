/*
 * Effects live in a map by id from their start until they are stopped or found to be over. Calls
 * change the flags here at once, while endFrame first drops what is over and then starts what is
 * new and sounding. Music skips this wait and goes to the device directly.
 */
#include "engine/audio/sound_board.hpp"

namespace engine {

audio::EffectId SoundBoard::start(const std::string& file, bool loops) {
    ++lastId_;
    if (listener_) listener_(file);
    // A file that fails to load still uses up an id, which later calls then do not find.
    if (device_->load(file)) effects_[lastId_] = {file, loops};
    return lastId_;
}

void SoundBoard::setPaused(audio::EffectId id, bool paused) {
    const auto found = effects_.find(id);
    if (found == effects_.end()) return;
    found->second.isPaused = paused;
    // Both flags count: an effect paused by id and also held stays silent after a resume, until
    // holdAll(false).
    device_->setPaused(id, !found->second.isSounding());
}

void SoundBoard::holdAll(bool held) {
    for (auto& [id, effect] : effects_) {
        effect.isHeld = held;
        device_->setPaused(id, !effect.isSounding());
    }
}

void SoundBoard::stop(audio::EffectId id) {
    if (effects_.erase(id) > 0) device_->stop(id);
}

void SoundBoard::stopAll() {
    while (!effects_.empty()) stop(effects_.begin()->first);
}

void SoundBoard::playMusic(const std::string& file) {
    if (listener_) listener_(file);
    device_->playMusic(file);
    music_ = Music::Playing;
}

void SoundBoard::setMusicPaused(bool paused) {
    if (music_ == Music::Stopped) return;
    device_->setMusicPaused(paused);
    music_ = paused ? Music::Paused : Music::Playing;
}

void SoundBoard::stopMusic() {
    device_->stopMusic();
    music_ = Music::Stopped;
}

void SoundBoard::endFrame() {
    std::erase_if(effects_, [this](const auto& entry) {
        // The device calls an effect without a channel over, so one that has not begun must be
        // spared here or it would never be heard.
        return entry.second.hasBegun && !entry.second.loops && device_->isOver(entry.first);
    });
    for (auto& [id, effect] : effects_) {
        if (effect.hasBegun || !effect.isSounding()) continue;
        device_->start(id, effect.file, effect.loops);
        effect.hasBegun = true;
    }
}

std::vector<std::string> SoundBoard::soundingLoops() const {
    std::vector<std::string> files;
    for (const auto& [id, effect] : effects_) {
        if (effect.loops && effect.isSounding()) files.push_back(effect.file);
    }
    return files;
}

}  // namespace engine
