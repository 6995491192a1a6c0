/*
 * Stands in for a real sound output: calls that start or stop sound change a little state and pass
 * through record(), which logs them and keeps them in calls_. One-shots are tracked by serial in
 * playing_, while the loop and the music are each just a current id.
 */
#include "engine/media/sound/recording_sound_backend.h"

#include <cmath>
#include <utility>

#include "engine/log/log.h"

namespace engine::media {

const char* channelName(SoundChannel channel) {
  switch (channel) {
    case SoundChannel::Effect:
      return "effect";
    case SoundChannel::Loop:
      return "loop";
    case SoundChannel::Music:
      return "music";
    case SoundChannel::All:
      return "all";
  }
  return "?";
}

void RecordingSoundBackend::record(SoundCall call) {
  // The volume is rounded to four decimals for the log, so that 0.7f appears as 0.7 and not as
  // 0.699999988; the kept call holds the exact value.
  if (call.op == "play") {
    engine::log::event("sound", {{"op", call.op},
                                 {"id", call.id},
                                 {"channel", channelName(call.channel)},
                                 {"volume", std::round(double(call.volume) * 1e4) / 1e4},
                                 {"loop", call.loop}});
  } else {
    engine::log::event("sound", {{"op", call.op}, {"channel", channelName(call.channel)}});
  }
  // At 8192 calls the oldest 4096 go at once, so the cost of shifting the vector is paid rarely.
  if (calls_.size() >= 2 * kMaxKeptCalls)
    calls_.erase(calls_.begin(), calls_.end() - std::ptrdiff_t(kMaxKeptCalls));
  calls_.push_back(std::move(call));
}

bool RecordingSoundBackend::preload(const std::string&, const std::filesystem::path&) {
  return true;
}

SoundVoice RecordingSoundBackend::playOnce(const std::string& id, const std::filesystem::path&,
                                           float gain) {
  // The channel is 0 for every voice; the serial alone tells them apart.
  SoundVoice voice{0, nextSerial_++};
  playing_.insert(voice.serial);
  // A one-shot plays until finishOneShots(); the oldest of very many counts as played out.
  if (playing_.size() > kMaxKeptCalls) playing_.erase(playing_.begin());
  record({"play", id, SoundChannel::Effect, gain, false});
  return voice;
}

void RecordingSoundBackend::stopVoice(SoundVoice voice) {
  // A voice that has already ended, or was stopped before, records nothing. stopLoop and
  // stopMusic, by contrast, record each call.
  if (playing_.erase(voice.serial)) record({"stop", "", SoundChannel::Effect, 0.0f, false});
}

bool RecordingSoundBackend::voicePlaying(SoundVoice voice) const {
  return playing_.count(voice.serial) > 0;
}

void RecordingSoundBackend::startLoop(const std::string& id, const std::filesystem::path&,
                                      float gain) {
  loopId_ = id;
  record({"play", id, SoundChannel::Loop, gain, true});
}

void RecordingSoundBackend::stopLoop() {
  loopId_.clear();
  record({"stop", "", SoundChannel::Loop, 0.0f, false});
}

void RecordingSoundBackend::startMusic(const std::string& id, const std::filesystem::path&,
                                       float gain) {
  musicId_ = id;
  record({"play", id, SoundChannel::Music, gain, true});
}

void RecordingSoundBackend::stopMusic() {
  musicId_.clear();
  record({"stop", "", SoundChannel::Music, 0.0f, false});
}

void RecordingSoundBackend::stopAll() {
  playing_.clear();
  loopId_.clear();
  musicId_.clear();
  // One "all" entry stands for the whole stop; no separate entries are made per channel.
  record({"stop", "", SoundChannel::All, 0.0f, false});
}

}  // namespace engine::media
