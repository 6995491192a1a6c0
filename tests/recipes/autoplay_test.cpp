// The autoplayer plays every recipe of the build from the title by following the screen: with
// and without an accelerometer, and with an ad extension whose every advertisement fails. A
// recipe whose every step is built plays to its end screen and back to the title, handing over
// once per step before the last; one still being built plays to the hand-over of its last step
// (a recipe without its first step is skipped).
#include "tools/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
  // An unfinished recipe plays to the first step the shell finds no screen for (a number the
  // recipe skips is never asked for), handing over once per built step before it; a finished
  // one plays to the end screen and back to the title, handing over once per step but the last.
  // The first step the shell asked for that has no screen class (its clip data alone may
  // still be built, as a screen that does nothing).
  int firstMissing = 0;
  for (const auto& line : log.find({"\"ev\":\"step\"", "\"class\":\""})) {
    const auto from = line.find("\"class\":\"") + 9;
    const std::string name = line.substr(from, line.find('"', from) - from);
    if (rt.classes().contains(name)) continue;
    firstMissing = std::atoi(name.c_str() + name.find(".level") + 6);
    break;
  }
  const bool complete = firstMissing == 0;
  int expected = complete ? int(steps.size()) - 1 : 0;
  if (!complete)
    for (int lev : steps) expected += lev < firstMissing;
  EXPECT_EQ(r.handOvers, expected) << r.reason;
  EXPECT_EQ(handOvers(), expected) << "the shell accepted each hand-over";
  if (complete) {
    EXPECT_EQ(steps.back(), game::shell::lastStepOf(c.mode)) << r.reason;
    EXPECT_EQ(root->currentLabel(), "startpage");
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltModes, Autoplay, ::testing::ValuesIn(autoplayCases()),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace recipe_test
