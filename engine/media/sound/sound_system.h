// The game's sound front: sound ids resolved through the library, played on the backend's
// channels, with a master switch for effects and one for music.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/media/sound/sound_backend.h"
#include "engine/media/sound/sound_library.h"

namespace engine::media {

class SoundSystem {
 public:
  /// Highest volume factor; louder requests are reduced to it.
  static constexpr float kMaxVolume = 4.0f;

  SoundSystem(SoundLibrary library, std::unique_ptr<SoundBackend> backend);

  /// Loads every sound of the library, music included, and returns how many loaded (a check that
  /// every file decodes). Without it a sound is loaded at its first use.
  size_t preloadAll();

  /// Plays `id` once at `volume` (1 = the file's level, 2 = twice as loud). Returns an empty voice
  /// when effects are off or the library has no such sound (logged once per id).
  SoundVoice play(std::string_view id, float volume = 1.0f);
  /// Stops one one-shot; a voice that has ended or was replaced is left alone.
  void stop(SoundVoice voice);
  bool isPlaying(SoundVoice voice) const;

  /// Starts `id` as the looping effect, replacing the one that runs. Ignored while effects are off.
  void loop(std::string_view id, float volume = 1.0f);
  void stopLoop();

  /// Starts `id` as the music loop from its beginning, replacing what plays. Ignored while music
  /// is off.
  void playMusic(std::string_view id, float volume = 1.0f);
  void stopMusic();

  /// Stops music, the looping effect and every one-shot.
  void stopAll();

  /// Master switches. They gate new starts only; stopping what plays is the caller's choice.
  void setEffectsEnabled(bool enabled) { effectsEnabled_ = enabled; }
  bool effectsEnabled() const { return effectsEnabled_; }
  void setMusicEnabled(bool enabled) { musicEnabled_ = enabled; }
  bool musicEnabled() const { return musicEnabled_; }

  const SoundLibrary& library() const { return library_; }
  SoundBackend& backend() { return *backend_; }

 private:
  /// The file of `id`, or nullptr after logging a missing id (once per id).
  const std::filesystem::path* resolve(std::string_view id);

  SoundLibrary library_;
  std::unique_ptr<SoundBackend> backend_;
  std::set<std::string, std::less<>> reportedMissing_;
  bool effectsEnabled_ = true;
  bool musicEnabled_ = true;
};

/// A volume factor made safe for a gain stage: NaN and negatives give 0, large values kMaxVolume.
float clampVolume(float volume);

}  // namespace engine::media
