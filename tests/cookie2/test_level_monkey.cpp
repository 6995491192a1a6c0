// Random input on steps 5 to 7 for a long simulated time: nothing breaks, the invariants hold, and
// the autoplayer can still finish steps 5 and 6 afterwards.
#include <gtest/gtest.h>

#include "cookie2_fixture.h"
#include "tests/engine/case_name.h"
#include "tools/autoplay/autoplay.h"

namespace cookie2_test {
namespace {

struct MonkeyCase {
  int lev;
  uint32_t seed;
  friend void PrintTo(const MonkeyCase& c, std::ostream* os) {
    *os << "step" << c.lev << " seed" << c.seed;
  }
};

class StepMonkey : public Cookie2Fixture, public ::testing::WithParamInterface<MonkeyCase> {};

TEST_P(StepMonkey, SurvivesAndStaysFinishable) {
  const MonkeyCase c = GetParam();
  toLateStep(c.lev);
  ASSERT_FALSE(HasFatalFailure());
  auto built = root->bgClip();
  tools::autoplay::monkey(rt, c.seed, 1500);
  advance(2000);
  if (auto serve = step<game::cookie::level7>()) {
    EXPECT_LE(serve->cout(), serve->params().biteCount);
    if (serve->decoratingOver()) {
      for (const char* cup : {"cup1", "cup2", "cup3", "mc.cup1", "mc.cup2", "mc.cup3"}) {
        if (auto f = serve->find(cup)) {
          EXPECT_FALSE(f->mouseEnabled()) << cup;
        }
      }
    }
    return;
  }
  // Still on the step it began with: the autoplayer finishes it.
  if (root->bgClip() == built && root->lev == c.lev && c.lev < 7) {
    auto result = tools::autoplay::finishStep(rt);
    EXPECT_TRUE(result.ok) << result.reason;
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, StepMonkey,
                         ::testing::Values(MonkeyCase{5, 1}, MonkeyCase{5, 2}, MonkeyCase{6, 1},
                                           MonkeyCase{6, 2}, MonkeyCase{7, 1}, MonkeyCase{7, 2}),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace cookie2_test
