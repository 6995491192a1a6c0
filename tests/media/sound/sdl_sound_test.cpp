// The SDL_mixer backend on the dummy audio driver: every committed file decodes, the channels
// behave, and the gain path saturates a loud file at volume 2.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/media/sound/sdl_sound_backend.h"
#include "engine/media/sound/sound_system.h"
#include "sound_test_support.h"

namespace {

using engine::media::SdlSoundBackend;
using engine::media::SoundLibrary;
using engine::media::SoundSystem;
using engine::media::SoundVoice;

// Tests never reach a real device: the dummy driver unless the environment names one.
void useDummyAudio() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

// A file name in the shared temp folder that the same test running from another build folder
// at the same time cannot write over or remove.
std::filesystem::path tempFile(const std::string& leaf) {
  return std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "-" + leaf);
}

class SdlSound : public testing::Test {
 protected:
  void SetUp() override {
    useDummyAudio();
    auto sdl = std::make_unique<SdlSoundBackend>();
    backend_ = sdl.get();
    ASSERT_TRUE(backend_->ready()) << "the dummy audio driver did not open";
    sound_ = std::make_unique<SoundSystem>(SoundLibrary(sound_test::soundFolder()), std::move(sdl));
  }
  SdlSoundBackend* backend_ = nullptr;
  std::unique_ptr<SoundSystem> sound_;
};

TEST_F(SdlSound, EveryFileLoadsThroughTheLibrary) {
  sound_test::CaptureSink sink;
  EXPECT_EQ(sound_->preloadAll(), sound_->library().size());
  EXPECT_TRUE(sink.debug.empty()) << sink.debug.front();
  // Music is streamed: each loop must also open as a stream.
  for (const auto& row : sound_test::listedSounds()) {
    if (row.kind != "music") continue;
    Mix_Music* music = Mix_LoadMUS(sound_->library().find(row.id)->string().c_str());
    EXPECT_NE(music, nullptr) << row.id << ": " << Mix_GetError();
    if (music) Mix_FreeMusic(music);
  }
}

TEST_F(SdlSound, ChannelsStartAndStop) {
  const SoundVoice voice = sound_->play("fireworks", 0.2f);
  ASSERT_TRUE(voice);
  EXPECT_TRUE(sound_->isPlaying(voice));
  sound_->loop("ovanrun");
  sound_->playMusic("soundbg1", 0.4f);
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 51);  // 0.4 of 128
  sound_->stop(voice);
  EXPECT_FALSE(sound_->isPlaying(voice));
  sound_->stopLoop();
  EXPECT_FALSE(Mix_Playing(0));
  sound_->stopAll();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlSound, MoreOneShotsThanChannelsReuseTheOldest) {
  std::vector<SoundVoice> voices;
  for (int i = 0; i < SdlSoundBackend::kEffectChannels + 3; ++i) {
    voices.push_back(sound_->play("fireworks"));
    ASSERT_TRUE(voices.back()) << "play " << i;
  }
  // The first three gave their channels away; stopping them cannot cut the new ones.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(sound_->isPlaying(voices[size_t(i)])) << i;
    sound_->stop(voices[size_t(i)]);
  }
  for (size_t i = 3; i < voices.size(); ++i) EXPECT_TRUE(sound_->isPlaying(voices[i])) << i;
  EXPECT_FALSE(Mix_Playing(0)) << "a one-shot took the loop channel";
}

std::vector<int16_t> readWavSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GT(bytes.size(), 44u);
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  std::vector<int16_t> samples((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  return samples;
}

TEST_F(SdlSound, RenderAtVolumeTwoSaturatesALoudFile) {
  // "yesobj" is mastered near -3 dBFS; volume 2 asks for +3 dB.
  const auto file = *sound_->library().find("yesobj");
  const auto plainWav = tempFile("yes1.wav");
  const auto loudWav = tempFile("yes2.wav");
  std::string error;
  ASSERT_TRUE(backend_->renderToWav(file, 1.0f, plainWav, error)) << error;
  ASSERT_TRUE(backend_->renderToWav(file, 2.0f, loudWav, error)) << error;
  const auto plain = readWavSamples(plainWav);
  const auto loud = readWavSamples(loudWav);
  ASSERT_EQ(plain.size(), loud.size());
  int plainPeak = 0, loudPeak = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    plainPeak = std::max(plainPeak, std::abs(int(plain[i])));
    loudPeak = std::max(loudPeak, std::abs(int(loud[i])));
    if (plain[i] != 0) {
      ASSERT_EQ(plain[i] > 0, loud[i] > 0) << "sample " << i << " wrapped";
    }
  }
  EXPECT_GT(plainPeak, 20000);
  EXPECT_GT(loudPeak, plainPeak);
  EXPECT_LE(loudPeak, 32767);
  std::filesystem::remove(plainWav);
  std::filesystem::remove(loudWav);
}

TEST(SdlSoundBackend, RenderReportsAnUndecodableFile) {
  useDummyAudio();
  SdlSoundBackend backend;
  ASSERT_TRUE(backend.ready());
  const auto bad = tempFile("not_a_sound.ogg");
  std::ofstream(bad) << "not vorbis";
  std::string error;
  EXPECT_FALSE(backend.renderToWav(bad, 1.0f, bad.string() + ".wav", error));
  EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
  sound_test::CaptureSink sink;
  EXPECT_FALSE(backend.preload("broken", bad));
  EXPECT_FALSE(backend.playOnce("broken", bad, 1.0f));
  EXPECT_EQ(sink.debug.size(), 1u);  // one line for the id, not one per attempt
  std::filesystem::remove(bad);
}

TEST(SdlSoundBackend, WithoutADeviceEverythingIsSilent) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
  {
    sound_test::CaptureSink sink;
    auto sdl = std::make_unique<SdlSoundBackend>();
    EXPECT_FALSE(sdl->ready());
    EXPECT_EQ(sink.debug.size(), 1u);
    SoundSystem sound(SoundLibrary(sound_test::soundFolder()), std::move(sdl));
    EXPECT_EQ(sound.preloadAll(), 0u);
    EXPECT_FALSE(sound.play("click"));
    sound.loop("mixx");
    sound.playMusic("soundbg1", 0.4f);
    sound.stopAll();
  }
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

}  // namespace
