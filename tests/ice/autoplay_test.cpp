// The autoplayer plays the ice recipe from the title: the recipe's break comes before step 8 and
// no seventh ice step is ever looked up (step 6 writes step number 7 before its hand-over).
#include "tools/autoplay/autoplay.h"

#include "ice_fixture.h"

namespace ice_test {
namespace {

TEST_F(IceFixture, TheRecipeSkipsStepSevenBehindItsBreak) {
  start();
  toTitle();
  handOversBefore = handOvers();
  const auto r = tools::autoplay::play(rt, 2);
  ASSERT_TRUE(r.ok) << r.reason << tail();
  EXPECT_EQ(handOvers(), 7);
  EXPECT_TRUE(log.find({"ice.level7"}).empty()) << "the seventh ice step is looked up";
  EXPECT_EQ(log.find({"\"ev\":\"change\"", "\"kind\":\"break\"", "\"lev\":8"}).size(), 1u);
  EXPECT_EQ(log.find({"\"ev\":\"change\"", "\"kind\":\"break\""}).size(), 1u);
  EXPECT_EQ(log.find({"\"op\":\"built\"", "ice.level8"}).size(), 1u);
}

}  // namespace
}  // namespace ice_test
