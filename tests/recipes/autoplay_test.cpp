// The autoplayer plays every recipe of the build from the title by following the screen: with
// and without an accelerometer, and with an ad extension whose every advertisement fails. A
// recipe whose every step is built plays to its end screen and back to the title, handing over
// once per step before the last; one still being built plays to the hand-over of its last step
// (a recipe without its first step is skipped).
#include "tools/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include <ostream>

#include "recipe_fixture.h"
#include "tests/engine/case_name.h"

namespace recipe_test {
namespace {

struct AutoplayCase {
  int mode;
  bool accelerometer;
  bool adsFailing;
  friend void PrintTo(const AutoplayCase& c, std::ostream* os) {
    *os << "mode " << c.mode << (c.accelerometer ? " tilting" : " tapping")
        << (c.adsFailing ? " ads failing" : "");
  }
};

std::vector<AutoplayCase> autoplayCases() {
  std::vector<AutoplayCase> cases;
  for (int mode : builtModes()) {
    for (bool accelerometer : {true, false}) {
      for (bool adsFailing : {false, true}) cases.push_back({mode, accelerometer, adsFailing});
    }
  }
  return cases;
}

class Autoplay : public RecipeFixture, public ::testing::WithParamInterface<AutoplayCase> {};

TEST_P(Autoplay, PlaysTheRecipeFromTheTitle) {
  const AutoplayCase c = GetParam();
  rt.accelerometer().setSupported(c.accelerometer);
  const std::vector<int> steps = builtSteps(c.mode);
  if (steps.empty() || steps.front() != 1) GTEST_SKIP() << "the recipe has no first step yet";
  if (c.adsFailing)
    startWithFailingAds();
  else
    start();
  toTitle();
  const auto r = tools::autoplay::play(rt, c.mode);
  ASSERT_TRUE(r.ok) << r.reason << tail();
  // An unfinished recipe plays through its first run of steps, to the hand-over of the last
  // (also when its last step is built before the ones in between).
  int run = 0;
  while (run < int(steps.size()) && steps[size_t(run)] == run + 1) ++run;
  const bool complete = run == game::shell::lastStepOf(c.mode);
  const int expected = complete ? run - 1 : run;
  EXPECT_EQ(r.handOvers, expected) << r.reason;
  EXPECT_EQ(handOvers(), expected) << "the shell accepted each hand-over";
  if (complete) {
    EXPECT_EQ(root->currentLabel(), "startpage");
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltModes, Autoplay, ::testing::ValuesIn(autoplayCases()),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace recipe_test
