// What plays the sounds: SDL_mixer in the game, a recorder in tests and headless runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::media {

/// One one-shot effect that was started. Empty when nothing started. A voice whose channel has
/// since been given to a later effect no longer matches it, so stopping it cannot cut the later
/// one.
struct SoundVoice {
  int channel = -1;
  uint64_t serial = 0;
  explicit operator bool() const { return serial != 0; }
  bool operator==(const SoundVoice&) const = default;
};

/// The channels of the game: any number of overlapping one-shots, one looping effect and one
/// music loop. Gains are linear factors (1 = the file's level); the caller has checked that the
/// id names a file.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  /// Loads `file` ahead of its first use. False (with a debug line) when it cannot be decoded.
  virtual bool preload(const std::string& id, const std::filesystem::path& file) = 0;

  /// Plays `id` once, overlapping what already plays.
  virtual SoundVoice playOnce(const std::string& id, const std::filesystem::path& file,
                              float gain) = 0;
  /// Stops a one-shot if it is still the one on its channel.
  virtual void stopVoice(SoundVoice voice) = 0;
  virtual bool voicePlaying(SoundVoice voice) const = 0;

  /// Plays `id` looping without end on the loop channel, in place of what it played.
  virtual void startLoop(const std::string& id, const std::filesystem::path& file, float gain) = 0;
  virtual void stopLoop() = 0;

  /// Plays `id` from its beginning, looping without end on the music channel, in place of what
  /// it played.
  virtual void startMusic(const std::string& id, const std::filesystem::path& file, float gain) = 0;
  virtual void stopMusic() = 0;

  /// Stops every channel.
  virtual void stopAll() = 0;
};

}  // namespace engine::media
