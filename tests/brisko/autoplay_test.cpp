// The autoplayer in the brisko: after step 9 the shell shows its Next button instead of
// bringing step 10, and the player taps it once it stands still, so that the break and the
// last step follow.
#include "tools/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

class BriskoAutoplay : public BriskoFixture {};

TEST_F(BriskoAutoplay, TapsNextBeforeTheLastStep) {
  toLevel(9);
  root->lev = 9;
  root->removefun4();
  tools::autoplay::Options options;
  options.maxMs = 20000;
  tools::autoplay::play(rt, 5, options);
  EXPECT_EQ(log.find({"\"op\":\"button\"", "\"on\":\"next_bt\""}).size(), 1u) << tail();
  EXPECT_FALSE(log.find({"\"op\":\"built\"", "\"lev\":10"}).empty())
      << "step 10 was built" << tail();
}

}  // namespace
}  // namespace brisko_test
