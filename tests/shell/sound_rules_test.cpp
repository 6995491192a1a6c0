/*
 * Checks the rules that pick the next music loop and its sound id, and the volume an effect gets
 * when played once or looped.
 */
#include "game/shell/sound_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::shell {
namespace {

TEST(SoundRules, LoopRotation) {
  // The first title visit raises 1 to 2, then every mode choice: 3, 1, 2, 3 ...
  std::vector<int> seen;
  int n = 1;
  // Each result is the next input, so starting from 1 gives 2, 3, 1 and then the same again.
  for (int i = 0; i < 6; ++i) seen.push_back(n = nextMusicLoop(n));
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(nextMusicLoop(4), 1);
  EXPECT_EQ(musicLoopId(2), "soundbg2");
  EXPECT_EQ(musicLoopId(3), "soundbg3");
}

TEST(SoundRules, Volumes) {
  struct Row {
    std::string id;
    double oneShot, looping;
  };
  // Ids are case-sensitive: "Mixer" loops at 0.4 but "mixer" at 1, and "click" plays once at 2 but
  // "Click" at 1.
  const std::vector<Row> rows = {
      {"water", 2, 1},     {"powder2", 2, 1},     {"click", 2, 1},   {"sparysound", 2, 1},
      {"manfall", 0.2, 1}, {"fireworks", 0.2, 1}, {"Mixer", 1, 0.4}, {"manvoice", 1, 0.4},
      {"mixx", 1, 1},      {"yesobj", 1, 1},      {"mixer", 1, 1},   {"Click", 1, 1},
  };
  for (const Row& row : rows) {
    EXPECT_DOUBLE_EQ(oneShotVolume(row.id), row.oneShot) << row.id;
    EXPECT_DOUBLE_EQ(loopingEffectVolume(row.id), row.looping) << row.id;
  }
}

}  // namespace
}  // namespace game::shell
