/*
 * Plays sounds through SDL_mixer. Effects and the loop are decoded chunks on mixer channels, with
 * their gain applied on the audio thread by gainEffect; music uses the mixer's own music stream
 * and volume. Chunks and tracks are cached by id and owned until the destructor. If the device
 * does not open, open_ stays false and the playing and stopping methods do nothing. A one-shot is
 * known by its channel plus a serial, since channels are reused.
 */
#include "engine/media/sound/sdl_sound_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/log/log.h"
#include "engine/media/sound/gain.h"

namespace engine::media {
namespace {

// Runs on the audio thread for every buffer of an effect channel.
void SDLCALL gainEffect(int, void* stream, int length, void* userData) {
  // Relaxed order is enough, because the gain is a single value and no other data is published
  // with it.
  const float gain = static_cast<std::atomic<float>*>(userData)->load(std::memory_order_relaxed);
  // The length is in bytes, hence the division to get samples.
  applyGain(std::span<int16_t>(static_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t)),
            gain);
}

// Decodes a whole file in the device format. The file is opened and closed here: SDL_mixer
// leaves it open when decoding fails and it was asked to close it.
Mix_Chunk* decodeFile(const std::filesystem::path& file) {
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!source) return nullptr;
  Mix_Chunk* decoded = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  return decoded;
}

// Writes the lowest byte first whatever the host's order: 44100 (0xAC44) in two bytes becomes 44
// AC.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

bool writeWav(const std::filesystem::path& path, const int16_t* samples, size_t count, int channels,
              int rate) {
  std::vector<uint8_t> header;
  const uint32_t dataBytes = uint32_t(count * sizeof(int16_t));
  header.insert(header.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own first 8 bytes: the 44-byte header less 8 is 36,
  // plus the samples.
  putLe(header, 36 + dataBytes, 4);
  header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLe(header, 16, 4);
  putLe(header, 1, 2);  // PCM
  putLe(header, uint32_t(channels), 2);
  putLe(header, uint32_t(rate), 4);
  // Bytes per second, at two bytes a sample: 44100 Hz in stereo gives 176400.
  putLe(header, uint32_t(rate * channels * 2), 4);
  putLe(header, uint32_t(channels * 2), 2);
  putLe(header, 16, 2);
  header.insert(header.end(), {'d', 'a', 't', 'a'});
  putLe(header, dataBytes, 4);
  // The unique_ptr closes the file on each return below.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.string().c_str(), "wb"), std::fclose);
  if (!file) return false;
  if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) return false;
  if (std::fwrite(samples, sizeof(int16_t), count, file.get()) != count) return false;
  return true;
}

}  // namespace

SdlSoundBackend::SdlSoundBackend() {
  // Audio that was already started elsewhere is used but not owned, so the destructor leaves it
  // running.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      engine::log::debug(std::string("[sound] no audio: ") + SDL_GetError());
      return;
    }
    ownsAudioSubsystem_ = true;
  }
  Mix_Init(MIX_INIT_OGG);
  // The 16-bit format must stay in step with gainEffect and renderToWav, which treat the audio as
  // int16_t.
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::log::debug(std::string("[sound] cannot open the audio device: ") + Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannelCount);
  Mix_ReserveChannels(1);  // the loop channel never takes a one-shot
}

// The order matters: playback halts before the chunks and tracks it reads are freed, they are
// freed before the mixer closes, and the SDL subsystem goes last. Halting also ends the audio
// thread's use of gains_.
SdlSoundBackend::~SdlSoundBackend() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, chunk] : chunks_) {
      // Failed loads are cached as null, so entries have to be tested.
      if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [id, track] : music_) {
      if (track) Mix_FreeMusic(track);
    }
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundBackend::reportOnce(const std::string& key, const std::string& line) {
  // insert() reports true only for a new key, so a fault that recurs with each play is logged
  // once.
  if (reported_.insert(key).second) engine::log::debug(line);
}

// The cache goes by id alone: once an id has an entry, a different file passed with it is not
// looked at. The returned chunk belongs to the cache and must not be freed by the caller.
Mix_Chunk* SdlSoundBackend::chunk(const std::string& id, const std::filesystem::path& file) {
  if (!open_) return nullptr;
  if (auto it = chunks_.find(id); it != chunks_.end()) return it->second;
  // A file that does not decode is tried once; the id then stays silent.
  Mix_Chunk* loaded = decodeFile(file);
  if (!loaded) {
    reportOnce("load:" + id,
               "[sound] cannot load \"" + id + "\" from " + file.string() + ": " + Mix_GetError());
  }
  chunks_.emplace(id, loaded);
  return loaded;
}

// Works like chunk() with a map of its own, so one id can name both an effect and a track; a
// failed load is remembered here too.
Mix_Music* SdlSoundBackend::music(const std::string& id, const std::filesystem::path& file) {
  if (!open_) return nullptr;
  if (auto it = music_.find(id); it != music_.end()) return it->second;
  Mix_Music* loaded = Mix_LoadMUS(file.string().c_str());
  if (!loaded) {
    reportOnce("music:" + id, "[sound] cannot load music \"" + id + "\" from " + file.string() +
                                  ": " + Mix_GetError());
  }
  music_.emplace(id, loaded);
  return loaded;
}

// Decodes now, so that the first playOnce or startLoop with this id finds the chunk in the cache.
bool SdlSoundBackend::preload(const std::string& id, const std::filesystem::path& file) {
  if (!open_) return false;
  Mix_Chunk* effect = chunk(id, file);
  return effect != nullptr;
}

int SdlSoundBackend::freeEffectChannel() {
  // A free channel, else the one whose effect started first (serials count starts).
  int oldest = -1;
  for (int channel = kLoopChannel + 1; channel < kChannelCount; ++channel) {
    if (!Mix_Playing(channel)) return channel;
    // With all channels busy and serials 7, 5 and 9, the channel with 5 is chosen and its sound is
    // cut off by startChannel.
    if (oldest < 0 || serials_[size_t(channel)] < serials_[size_t(oldest)]) oldest = channel;
  }
  return oldest;
}

// The gain is stored and the effect registered before playing, so the first buffer already has the
// right level. The mixer volume stays at full because gainEffect does all the scaling, including
// gains above 1, which Mix_Volume cannot give.
bool SdlSoundBackend::startChannel(int channel, Mix_Chunk* sound, float gain, int loops) {
  Mix_HaltChannel(channel);  // also clears the channel's effects
  gains_[size_t(channel)].store(gain, std::memory_order_relaxed);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Mix_RegisterEffect(channel, gainEffect, nullptr, &gains_[size_t(channel)]);
  if (Mix_PlayChannel(channel, sound, loops) < 0) {
    reportOnce("play", std::string("[sound] cannot play: ") + Mix_GetError());
    return false;
  }
  // A new serial makes voices handed out earlier for this channel stale.
  serials_[size_t(channel)] = nextSerial_++;
  return true;
}

SoundVoice SdlSoundBackend::playOnce(const std::string& id, const std::filesystem::path& file,
                                     float gain) {
  Mix_Chunk* sound = chunk(id, file);
  if (!sound) return {};
  const int channel = freeEffectChannel();
  if (channel < 0 || !startChannel(channel, sound, gain, 0)) return {};
  return {channel, serials_[size_t(channel)]};
}

void SdlSoundBackend::stopVoice(SoundVoice voice) {
  // The test keeps a stale voice from stopping a newer sound that has taken over its channel.
  if (voicePlaying(voice)) Mix_HaltChannel(voice.channel);
}

bool SdlSoundBackend::voicePlaying(SoundVoice voice) const {
  // The bounds are tested before serials_ is indexed; the loop channel is refused as it holds no
  // one-shots.
  if (!open_ || voice.channel <= kLoopChannel || voice.channel >= kChannelCount) return false;
  // Both tests are needed: the serial stays after a sound ends, and a playing channel may belong
  // to another voice. Voice {3, 10} is over once channel 3 restarts with serial 25.
  return serials_[size_t(voice.channel)] == voice.serial && Mix_Playing(voice.channel) != 0;
}

void SdlSoundBackend::startLoop(const std::string& id, const std::filesystem::path& file,
                                float gain) {
  // The -1 repeats without end. startChannel halts the previous loop, but if the new sound does
  // not load, the old one plays on.
  if (Mix_Chunk* sound = chunk(id, file)) startChannel(kLoopChannel, sound, gain, -1);
}

void SdlSoundBackend::stopLoop() {
  if (open_) Mix_HaltChannel(kLoopChannel);
}

void SdlSoundBackend::startMusic(const std::string& id, const std::filesystem::path& file,
                                 float gain) {
  Mix_Music* track = music(id, file);
  if (!track) return;
  // Music never needs more than its file's level, so a gain above 1 is held at 1.
  if (gain > 1.0f) reportOnce("music-gain", "[sound] music volume above 1 is played at 1");
  // Maps the gain to the mixer's steps of 0 to 128, so 0.5 gives 64.
  Mix_VolumeMusic(int(std::lround(std::fmin(gain, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayMusic(track, -1) != 0) {
    reportOnce("music-play:" + id, std::string("[sound] cannot play music: ") + Mix_GetError());
  }
}

void SdlSoundBackend::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlSoundBackend::stopAll() {
  if (!open_) return;
  Mix_HaltMusic();
  // Channel -1 means all channels, the loop included.
  Mix_HaltChannel(-1);
}

// Writes a sound as an effect channel would scale it, through the same applyGain. It decodes
// afresh, outside the cache, and sets error only when it returns false.
bool SdlSoundBackend::renderToWav(const std::filesystem::path& file, float volume,
                                  const std::filesystem::path& wav, std::string& error) {
  if (!open_) {
    error = "the audio device is not open";
    return false;
  }
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sound(decodeFile(file), Mix_FreeChunk);
  if (!sound) {
    error = std::string("cannot decode ") + file.string() + ": " + Mix_GetError();
    return false;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The chunk was decoded to the device's format, so the WAV header needs the rate and channel
  // count actually opened.
  Mix_QuerySpec(&rate, &format, &channels);
  // alen is in bytes. The gain works on this copy, not on the chunk's own buffer.
  std::vector<int16_t> samples(sound->alen / sizeof(int16_t));
  std::memcpy(samples.data(), sound->abuf, samples.size() * sizeof(int16_t));
  applyGain(samples, volume);
  if (!writeWav(wav, samples.data(), samples.size(), channels, rate)) {
    error = "cannot write " + wav.string();
    return false;
  }
  return true;
}

}  // namespace engine::media
