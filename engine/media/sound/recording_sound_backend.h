// A backend that plays nothing: it records every call and writes it to the event log as a
// "sound" event, for tests and headless runs.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/media/sound/sound_backend.h"

namespace engine::media {

/// Channel names as the event log writes them.
enum class SoundChannel { Effect, Loop, Music, All };
const char* channelName(SoundChannel channel);

/// One recorded call. `op` is "play" or "stop"; a stop has an empty id and volume 0.
struct SoundCall {
  std::string op;
  std::string id;
  SoundChannel channel = SoundChannel::Effect;
  float volume = 0.0f;
  bool loop = false;
  bool operator==(const SoundCall&) const = default;
};

class RecordingSoundBackend : public SoundBackend {
 public:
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

  /// Lets every one-shot end, as if it had played out.
  void finishOneShots() { playing_.clear(); }

  /// The calls kept: the last kMaxKeptCalls at least (older ones are dropped in blocks, so a long
  /// headless run does not keep every sound it ever played).
  static constexpr size_t kMaxKeptCalls = 4096;
  const std::vector<SoundCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  /// What the loop and music channels play now ("" when stopped).
  const std::string& loopId() const { return loopId_; }
  const std::string& musicId() const { return musicId_; }

 private:
  void record(SoundCall call);

  std::vector<SoundCall> calls_;
  std::set<uint64_t> playing_;
  uint64_t nextSerial_ = 1;
  std::string loopId_;
  std::string musicId_;
};

}  // namespace engine::media
