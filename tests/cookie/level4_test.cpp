// Cookie step 4: three tilt-pours, the mixing item and the hand-over after frame 144.
#include <gtest/gtest.h>

#include "cookie_fixture.h"

namespace cookie_test {
namespace {

using Level4 = CookieFixture;

TEST_F(Level4, WholeStepHandsOverOnce) {
  toLevel(4);
  const int stops[] = {40, 64, 104};
  for (int k = 1; k <= 3; ++k) {
    tiltPour(k);
    EXPECT_EQ(frame(), stops[k - 1]);
  }
  ASSERT_TRUE(waitOffer(4));
  dropItem(4);
  EXPECT_EQ(frame(), 106);
  holdToMix(144);
  const double reached = rt.now();
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000));
  EXPECT_NEAR(rt.now() - reached, 2000, 40);
  advance(6000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cookie_test
