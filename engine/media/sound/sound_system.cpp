/*
 * Stands between callers and a backend that expects a resolved file and a bounded gain. A start
 * request passes its master switch, then the id lookup, then the volume clamp, and only then
 * reaches the backend. Stops skip the switches, so sounds begun before a switch went off can still
 * be ended.
 */
#include "engine/media/sound/sound_system.h"

#include <cmath>
#include <utility>

#include "engine/log/log.h"

namespace engine::media {

float clampVolume(float volume) {
  // The negated test also catches NaN, for which each comparison is false; -1 and NaN give 0,
  // while 9 goes on to be cut to 4.
  if (!(volume > 0.0f)) return 0.0f;
  return std::fmin(volume, SoundSystem::kMaxVolume);
}

SoundSystem::SoundSystem(SoundLibrary library, std::unique_ptr<SoundBackend> backend)
    : library_(std::move(library)), backend_(std::move(backend)) {}

size_t SoundSystem::preloadAll() {
  size_t loaded = 0;
  for (const std::string& id : library_.ids()) {
    // The dereference holds because the ids come from the same library that find searches.
    if (backend_->preload(id, *library_.find(id))) ++loaded;
  }
  return loaded;
}

const std::filesystem::path* SoundSystem::resolve(std::string_view id) {
  const std::filesystem::path* file = library_.find(id);
  // The emplace reports true only on an id's first insertion, which limits the log to one entry
  // per id.
  if (!file && reportedMissing_.emplace(id).second) {
    engine::log::debug("[sound] no sound named \"" + std::string(id) + "\" in " +
                       library_.folder().string());
    engine::log::event("sound", {{"op", "missing"}, {"id", id}});
  }
  return file;
}

SoundVoice SoundSystem::play(std::string_view id, float volume) {
  if (!effectsEnabled_) return {};
  const std::filesystem::path* file = resolve(id);
  if (!file) return {};
  return backend_->playOnce(std::string(id), *file, clampVolume(volume));
}

void SoundSystem::stop(SoundVoice voice) {
  if (voice) backend_->stopVoice(voice);
}

bool SoundSystem::isPlaying(SoundVoice voice) const {
  return voice && backend_->voicePlaying(voice);
}

void SoundSystem::loop(std::string_view id, float volume) {
  if (!effectsEnabled_) return;
  if (const std::filesystem::path* file = resolve(id)) {
    backend_->startLoop(std::string(id), *file, clampVolume(volume));
  }
}

void SoundSystem::stopLoop() {
  backend_->stopLoop();
}

void SoundSystem::playMusic(std::string_view id, float volume) {
  if (!musicEnabled_) return;
  if (const std::filesystem::path* file = resolve(id)) {
    backend_->startMusic(std::string(id), *file, clampVolume(volume));
  }
}

void SoundSystem::stopMusic() {
  backend_->stopMusic();
}

void SoundSystem::stopAll() {
  backend_->stopAll();
}

}  // namespace engine::media
