// Ice steps 4, 5 and 6: bowl stations of tilt-pours (and, in step 6, a drop and a mix).
#include "game/ice/level4.h"
#include "game/ice/level6.h"
#include "ice_fixture.h"

namespace ice_test {
namespace {

using game::ice::level6;
using game::ice::TwoPours;

class TwoPoursStep : public IceFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TwoPoursStep, TwoPoursWithABlockedPauseThenOneHandOver) {
  toLevel(GetParam());
  tiltPour(1);
  EXPECT_EQ(frame(), 41);
  // Home again after its 1 s flight; then the 0.5 s pause swallows taps.
  ASSERT_TRUE(until([&] { return child("stop_mc")->visible(); }, 1500));
  EXPECT_FALSE(offered(*item(2)));
  ASSERT_TRUE(waitOffer(2, 700));
  EXPECT_FALSE(child("stop_mc")->visible());
  tiltPour(2);
  EXPECT_EQ(frame(), TwoPours::kEndFrame);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 3000)) << tail();
  for (int n : {1, 2}) {
    EXPECT_TRUE(item(n)->visible()) << n;
    EXPECT_DOUBLE_EQ(item(n)->alpha(), 1) << n;
    EXPECT_EQ(item(n)->currentFrame().number(), 2) << n;
  }
  EXPECT_EQ(plays("Milk"), 1u);
  EXPECT_EQ(plays("powder2"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, TwoPoursStep, ::testing::Values(4, 5),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

class Step6 : public IceFixture {
 protected:
  void SetUp() override {
    IceFixture::SetUp();
    toLevel(6);
  }
};

TEST_F(Step6, PoursFollowEachOtherWithoutAPauseAndTheMixWritesLevSevenBeforeTheHandOver) {
  for (int n = 1; n <= 4; ++n) {
    tiltPour(n);
    if (n < 4) {
      // The next item is offered the moment the used one is home; no blocker in between.
      ASSERT_TRUE(waitOffer(n + 1, 1200)) << tail();
      EXPECT_FALSE(child("stop_mc")->visible());
    }
  }
  EXPECT_EQ(frame(), 138);
  ASSERT_TRUE(waitOffer(5, 3000)) << tail();
  EXPECT_DOUBLE_EQ(item(5)->x(), 827);
  EXPECT_DOUBLE_EQ(item(5)->y(), 660);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(item(n)->visible()) << n;
  dropItem(5);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 149);
  holdToMix(level6::kMixEndFrame);
  EXPECT_EQ(root->lev, level6::kNextLev);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 1500)) << tail();
  // The shell's raise by one leads past the missing seventh step to step 8.
  advance(6000);
  EXPECT_TRUE(log.find({"\"op\":\"built\"", "ice.level7"}).empty());
}

TEST_F(Step6, ItemThreeShowsItsInHandLookFromThePressUntilItIsHome) {
  tiltPour(1);
  tiltPour(2);
  ASSERT_TRUE(waitOffer(3));
  auto [x, y] = centre(*item(3));
  rt.pointerDown(x, y);
  rt.turn();
  EXPECT_EQ(item(3)->currentFrame().number(), 2);
  rt.pointerUp(100, 100);  // a miss: back home in 1 s
  rt.turn();
  EXPECT_EQ(item(3)->currentFrame().number(), 2);
  advance(1100);
  ASSERT_TRUE(offered(*item(3)));
  EXPECT_EQ(item(3)->currentFrame().number(), 1);
  tiltPour(3);
  EXPECT_EQ(item(3)->currentFrame().number(), 2);
  ASSERT_TRUE(waitOffer(4, 1500));
  EXPECT_EQ(item(3)->currentFrame().number(), 1);
}

}  // namespace
}  // namespace ice_test
