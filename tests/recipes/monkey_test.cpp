// Random input on every built step of every recipe for a long simulated time: nothing breaks, and
// the autoplayer can still finish the step afterwards (the last step of a recipe: play on to the
// title).
#include <gtest/gtest.h>

#include <ostream>

#include "recipe_fixture.h"
#include "tests/engine/case_name.h"
#include "tools/autoplay/autoplay.h"

namespace recipe_test {
namespace {

struct MonkeyCase {
  int mode;
  int lev;
  friend void PrintTo(const MonkeyCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " step " << c.lev;
  }
};

std::vector<MonkeyCase> monkeyCases() {
  std::vector<MonkeyCase> cases;
  for (const auto& r : game::recipes::all()) {
    const int mode = modeOf(r.package);
    // The registry is not filled yet while cases are made: every step number is a case, and a
    // step the build has no screen for is skipped when it runs.
    for (int lev = 1; mode && lev <= game::shell::lastStepOf(mode); ++lev)
      cases.push_back({mode, lev});
  }
  return cases;
}

class StepMonkey : public RecipeFixture, public ::testing::WithParamInterface<MonkeyCase> {};

TEST_P(StepMonkey, SurvivesAndStaysFinishable) {
  const MonkeyCase c = GetParam();
  if (!rt.classes().contains(game::shell::stepClassName(c.mode, c.lev)))
    GTEST_SKIP() << "no such step in this build";
  toStepOf(c.mode, c.lev, false, 0);
  ASSERT_FALSE(HasFatalFailure());
  auto built = root->bgClip();
  tools::autoplay::monkey(rt, 4321u + uint32_t(100 * c.mode + c.lev), 1500);
  advance(2000);
  ASSERT_TRUE(root->onStage());
  if (handOvers() > 0 || root->bgClip() != built) return;  // the monkey finished the step itself
  if (c.lev == game::shell::lastStepOf(c.mode)) {
    const auto r = tools::autoplay::play(rt, c.mode);
    EXPECT_TRUE(r.ok) << r.reason << tail();
    return;
  }
  const auto r = tools::autoplay::finishStep(rt);
  EXPECT_TRUE(r.ok) << r.reason << tail();
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(BuiltSteps, StepMonkey, ::testing::ValuesIn(monkeyCases()),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace recipe_test
