// The SDL_mixer backend: one-shots on a group of mixer channels, the looping effect on a
// reserved channel, music streamed by Mix_Music. Every effect channel runs through the gain
// stage of gain.h, so volumes above 1 amplify without wrapping.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/media/sound/sound_backend.h"

struct Mix_Chunk;
// SDL_mixer's own declaration of its music type (its names, not ours).
// NOLINTBEGIN(bugprone-reserved-identifier,modernize-use-using)
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;
// NOLINTEND(bugprone-reserved-identifier,modernize-use-using)

namespace engine::media {

class SdlSoundBackend : public SoundBackend {
 public:
  /// Channels for overlapping one-shots; when all are busy the oldest gives way.
  static constexpr int kEffectChannels = 16;
  static constexpr int kSampleRate = 44100;

  /// Opens the audio device (44.1 kHz, 16-bit stereo). When that fails the backend stays silent
  /// (one debug line) and every call does nothing.
  SdlSoundBackend();
  ~SdlSoundBackend() override;
  SdlSoundBackend(const SdlSoundBackend&) = delete;
  SdlSoundBackend& operator=(const SdlSoundBackend&) = delete;

  /// Whether the device opened.
  bool ready() const { return open_; }

  bool preload(const std::string& id, const std::filesystem::path& file) override;
  SoundVoice playOnce(const std::string& id, const std::filesystem::path& file,
                      float gain) override;
  void stopVoice(SoundVoice voice) override;
  bool voicePlaying(SoundVoice voice) const override;
  void startLoop(const std::string& id, const std::filesystem::path& file, float gain) override;
  void stopLoop() override;
  void startMusic(const std::string& id, const std::filesystem::path& file, float gain) override;
  void stopMusic() override;
  void stopAll() override;

  /// Decodes `file` as an effect channel would play it, applies the effect gain stage at
  /// `volume` and writes the result as 16-bit WAV in the device's format, so levels can be
  /// measured. False with `error` set when the file cannot be decoded or written.
  bool renderToWav(const std::filesystem::path& file, float volume,
                   const std::filesystem::path& wav, std::string& error);

 private:
  static constexpr int kLoopChannel = 0;
  static constexpr int kChannelCount = 1 + kEffectChannels;

  Mix_Chunk* chunk(const std::string& id, const std::filesystem::path& file);
  Mix_Music* music(const std::string& id, const std::filesystem::path& file);
  int freeEffectChannel();
  /// Plays on one channel through the gain stage; false if SDL_mixer refused.
  bool startChannel(int channel, Mix_Chunk* chunk, float gain, int loops);
  void reportOnce(const std::string& key, const std::string& line);

  bool open_ = false;
  bool ownsAudioSubsystem_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
  std::set<std::string> reported_;
  std::array<std::atomic<float>, kChannelCount> gains_{};
  std::array<uint64_t, kChannelCount> serials_{};
  uint64_t nextSerial_ = 1;
};

}  // namespace engine::media
