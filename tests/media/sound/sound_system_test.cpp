// The sound front on the recording backend: what reaches the channels, the switches, missing
// ids, and the event log lines of headless runs.
#include "engine/media/sound/sound_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/media/sound/recording_sound_backend.h"
#include "sound_test_support.h"
#include "tests/engine/case_name.h"

namespace {

using engine::media::RecordingSoundBackend;
using engine::media::SoundCall;
using engine::media::SoundChannel;
using engine::media::SoundLibrary;
using engine::media::SoundSystem;
using engine::media::SoundVoice;

// Builds a SoundSystem over the real sound folder, so the ids that the tests expect to play must
// be committed files. The recorder belongs to the SoundSystem; backend is a borrowed pointer for
// reading the recording and is valid only as long as sound lives.
struct Fixture {
  Fixture() {
    auto recorder = std::make_unique<RecordingSoundBackend>();
    // Taken before the move below, which leaves recorder null.
    backend = recorder.get();
    sound =
        std::make_unique<SoundSystem>(SoundLibrary(sound_test::soundFolder()), std::move(recorder));
  }
  RecordingSoundBackend* backend = nullptr;
  std::unique_ptr<SoundSystem> sound;
};

// Builds the record expected for a start. The last field is the loop flag: it is true for the loop
// and music channels and false for one-shot effects.
SoundCall played(const char* id, SoundChannel channel, float volume) {
  return {"play", id, channel, volume, channel != SoundChannel::Effect};
}
// A stop is recorded with its channel alone; id, volume and loop flag keep neutral values.
SoundCall stopped(SoundChannel channel) {
  return {"stop", "", channel, 0.0f, false};
}

// run drives a fresh SoundSystem, and expected is the complete recording in order, so an extra
// call fails the scenario just as a missing one does.
struct Scenario {
  const char* name;
  std::function<void(SoundSystem&)> run;
  std::vector<SoundCall> expected;
  friend void PrintTo(const Scenario& c, std::ostream* os) { *os << c.name; }
};

class SoundScenario : public testing::TestWithParam<Scenario> {};

TEST_P(SoundScenario, RecordsTheChannelCalls) {
  Fixture f;
  GetParam().run(*f.sound);
  EXPECT_EQ(f.backend->calls(), GetParam().expected);
}

// Kept at namespace scope so that the scenario lambdas can use it without a capture.
const float kNan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Calls, SoundScenario,
    testing::Values(
        Scenario{"OneShotsOverlap",
                 [](SoundSystem& s) {
                   // The second one-shot starts without a stop being recorded for the first.
                   s.play("click", 2.0f);
                   s.play("fireworks", 0.2f);
                 },
                 {played("click", SoundChannel::Effect, 2.0f),
                  played("fireworks", SoundChannel::Effect, 0.2f)}},
        Scenario{"LoopAndMusic",
                 [](SoundSystem& s) {
                   s.loop("Mixer", 0.4f);
                   s.stopLoop();
                   s.playMusic("soundbg2", 0.1f);
                   s.stopMusic();
                 },
                 {played("Mixer", SoundChannel::Loop, 0.4f), stopped(SoundChannel::Loop),
                  played("soundbg2", SoundChannel::Music, 0.1f), stopped(SoundChannel::Music)}},
        Scenario{"EffectsOffGatesStartsOnly",
                 [](SoundSystem& s) {
                   s.loop("ovanrun");
                   // Switching effects off records no stop for the running loop. Later effects and
                   // loops are refused, while music still starts and stopLoop still reaches the
                   // backend.
                   s.setEffectsEnabled(false);
                   s.play("click");
                   s.loop("mixx");
                   s.playMusic("soundbg1", 0.4f);
                   s.stopLoop();
                 },
                 {played("ovanrun", SoundChannel::Loop, 1.0f),
                  played("soundbg1", SoundChannel::Music, 0.4f), stopped(SoundChannel::Loop)}},
        Scenario{"MusicOffGatesMusicOnly",
                 [](SoundSystem& s) {
                   s.setMusicEnabled(false);
                   // A refused start is not remembered: switching music on again plays nothing by
                   // itself, and only the second playMusic is recorded.
                   s.playMusic("soundbg3", 0.4f);
                   s.play("beep");
                   s.setMusicEnabled(true);
                   s.playMusic("soundbg3", 0.4f);
                 },
                 {played("beep", SoundChannel::Effect, 1.0f),
                  played("soundbg3", SoundChannel::Music, 0.4f)}},
        Scenario{"MissingIdsPlayNothing",
                 [](SoundSystem& s) {
                   // Ids are matched by exact case, so "MIXER" is missing although "Mixer" and
                   // "mixer" exist. A missing id must not reach the backend on any channel.
                   s.play("MIXER");
                   s.loop("nosuchloop");
                   s.playMusic("soundbg4");
                 },
                 {}},
        Scenario{"VolumesAreMadeSafe",
                 [](SoundSystem& s) {
                   // Negative and NaN volumes become 0 and the call is still recorded; 100 is
                   // lowered to kMaxVolume.
                   s.play("click", -1.0f);
                   s.play("click", kNan);
                   s.play("click", 100.0f);
                 },
                 {played("click", SoundChannel::Effect, 0.0f),
                  played("click", SoundChannel::Effect, 0.0f),
                  played("click", SoundChannel::Effect, SoundSystem::kMaxVolume)}},
        Scenario{"StopAll",
                 [](SoundSystem& s) {
                   s.playMusic("soundbg1", 0.4f);
                   // Stopping everything is one call for SoundChannel::All, not one stop per
                   // channel.
                   s.stopAll();
                 },
                 {played("soundbg1", SoundChannel::Music, 0.4f), stopped(SoundChannel::All)}}),
    cooking::test::CaseName{});

// A voice stands for one start and not for an id: two plays of "eggt" give different voices, and
// stopping one leaves the other running.
TEST(SoundSystem, StoppingAVoiceStopsOnlyThatOne) {
  Fixture f;
  const SoundVoice first = f.sound->play("eggt");
  const SoundVoice second = f.sound->play("eggt");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  f.sound->stop(second);
  EXPECT_TRUE(f.sound->isPlaying(first));
  EXPECT_FALSE(f.sound->isPlaying(second));
  f.sound->stop(second);  // already stopped: nothing more is recorded
  // Lets the remaining one-shot end by itself, so that its voice is out of date for the stop that
  // follows.
  f.backend->finishOneShots();
  f.sound->stop(first);  // played out: nothing to stop
  // The three calls are the two plays and the first stop of second.
  EXPECT_EQ(f.backend->calls().size(), 3u);
  EXPECT_FALSE(f.sound->isPlaying(SoundVoice{}));
}

// An empty voice converts to false, so a caller can tell that nothing was started.
TEST(SoundSystem, EffectsOffGiveAnEmptyVoice) {
  Fixture f;
  f.sound->setEffectsEnabled(false);
  EXPECT_FALSE(f.sound->play("click"));
}

TEST(SoundSystem, ALoopReplacesTheRunningOne) {
  Fixture f;
  f.sound->loop("mixer");
  f.sound->loop("Mixer", 0.4f);
  // The loop channel holds one sound, so the later id takes the place of the earlier one.
  EXPECT_EQ(f.backend->loopId(), "Mixer");
  f.sound->stopLoop();
  EXPECT_EQ(f.backend->loopId(), "");
}

// The once-only rule is kept per id and shared by play and loop: four requests for "Click" give
// one line, and "clack" gives the second. The event log follows the same rule.
TEST(SoundSystem, AMissingIdIsLoggedOnce) {
  // Set up before the fixture so that nothing logged from its construction on is missed.
  sound_test::CaptureSink sink;
  Fixture f;
  for (int i = 0; i < 3; ++i) f.sound->play("Click");
  f.sound->loop("Click");
  f.sound->play("clack");
  ASSERT_EQ(sink.debug.size(), 2u);
  EXPECT_NE(sink.debug[0].find("no sound named \"Click\""), std::string::npos) << sink.debug[0];
  EXPECT_NE(sink.debug[1].find("\"clack\""), std::string::npos) << sink.debug[1];
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_NE(sink.events[0].find("\"op\":\"missing\""), std::string::npos) << sink.events[0];
}

TEST(SoundSystem, EveryCallIsAnEventLine) {
  sound_test::CaptureSink sink;
  Fixture f;
  f.sound->play("click", 2.0f);
  f.sound->loop("sparysound", 2.0f);
  f.sound->stopLoop();
  // One event per call, and none from building the fixture.
  ASSERT_EQ(sink.events.size(), 3u);
  const std::string& first = sink.events[0];
  // Each part is searched for separately, so the order of the fields in the line does not matter.
  for (const char* part : {"\"ev\":\"sound\"", "\"op\":\"play\"", "\"id\":\"click\"",
                           "\"channel\":\"effect\"", "\"volume\":2", "\"loop\":false"}) {
    EXPECT_NE(first.find(part), std::string::npos) << part << " in " << first;
  }
  EXPECT_NE(sink.events[1].find("\"loop\":true"), std::string::npos) << sink.events[1];
  EXPECT_NE(sink.events[2].find("\"op\":\"stop\""), std::string::npos) << sink.events[2];
  EXPECT_NE(sink.events[2].find("\"channel\":\"loop\""), std::string::npos) << sink.events[2];
}

}  // namespace
