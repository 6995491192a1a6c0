// The autoplayer plays the cookie recipe from the title screen by following the screen, and
// finishes every step after a monkey's random input.
#include "tools/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include "cookie_fixture.h"

namespace cookie_test {
namespace {

using Autoplay = CookieFixture;

TEST_F(Autoplay, PlaysTheCookieStepsFromTheTitle) {
  start();
  toTitle();
  const auto r = tools::autoplay::play(rt, 1);
  EXPECT_TRUE(r.ok) << r.reason << tail();
  EXPECT_EQ(r.handOvers, 6) << r.reason;
  EXPECT_EQ(handOvers(), r.handOvers) << "each step handed over once";
}

TEST_F(Autoplay, PlaysWithoutAnAccelerometer) {
  rt.accelerometer().setSupported(false);
  start();
  toTitle();
  const auto r = tools::autoplay::play(rt, 1);
  EXPECT_TRUE(r.ok) << r.reason << tail();
}

// Thousands of random inputs on each step: nothing breaks, and the step can still be finished.
TEST_F(Autoplay, MonkeyThenFinish) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    TearDown();
    SetUp();
    toLevel(n);
    tools::autoplay::monkey(rt, 1234u + n, 2500);
    if (handOvers() > 0) continue;  // the monkey finished the step itself
    const auto r = tools::autoplay::finishStep(rt);
    EXPECT_TRUE(r.ok) << r.reason << tail();
    EXPECT_EQ(handOvers(), 1);
  }
}

}  // namespace
}  // namespace cookie_test
