// Second brisko steps 9 and 10, the bowls after the stove: step 9 dips the brush in the side bowl
// before the bowl takes it, mixes for 23 ticks and takes one portion of sugar; step 10 mixes the
// butter for 17 ticks, takes two cups from the same bottle (one more frame each) and the raisins.
// Both hold silently, begin mixing only 100 ms after the hint and keep a miss on the finger.
#include <gtest/gtest.h>

#include <ostream>

#include "brisko1_fixture.h"
#include "game/brisko1/level10.h"
#include "game/brisko1/level9.h"
#include "tests/engine/case_name.h"

namespace brisko1_test {
namespace {

class Bowls : public Brisko1Fixture {
 protected:
  std::shared_ptr<Clip> overlay() const { return root->childAs<Clip>("dis_screen3"); }
  std::pair<double, double> sideBowl() const { return centre(*child("bowl1")); }
  bool onFinger(const Clip& c) const { return c.visible() && c.dragging(); }
  void letGo(std::pair<double, double> to) {
    moveTo(to);
    rt.advanceTicks(1);
    release(to);
  }
  void take(int n) {
    ASSERT_TRUE(waitOffer(n, 8000)) << "item " << n << " never offered" << tail();
    press(centre(*item(n)));
  }
  /// Step 9: the brush dipped and in the bowl, the mix hint up.
  void brushInBowl() {
    take(1);
    letGo(sideBowl());
    ASSERT_TRUE(until([&] { return onFinger(*item(1)); }, 2000)) << tail();
    letGo(hitCentre());
    EXPECT_FALSE(item(1)->visible());
    ASSERT_TRUE(until([&] { return frame() == 2; }, 1000));
  }
  /// Step 10: the butter in the bowl, the mix hint up.
  void butterInBowl() {
    take(1);
    letGo(hitCentre());
    ASSERT_TRUE(until([&] { return frame() == 2; }, 1000));
  }
  void toMix(int step) {
    toLevel(step);
    if (step == 9)
      brushInBowl();
    else
      butterInBowl();
  }
  /// Presses the mix spot, holds for `ticks` frame ticks and lifts.
  void hold(int ticks) {
    press(mixSpot);
    rt.advanceTicks(ticks);
    release(mixSpot);
  }
};

struct MixCase {
  const char* name;
  int step;
  int overlayFrame;
  int endFrame;
  int ticks;  ///< from frame 2 to the end frame
  friend void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }
};

class BowlMix : public Bowls, public ::testing::WithParamInterface<MixCase> {};

TEST_P(BowlMix, HoldEndsExactlyAtItsFrameAndPausesWhenLifted) {
  const MixCase c = GetParam();
  toMix(c.step);
  ASSERT_TRUE(overlay()->visible());
  EXPECT_EQ(overlay()->currentFrame().number(), c.overlayFrame);
  press(mixSpot);  // in the first 100 ms: no mixing
  rt.advanceTicks(2);
  release(mixSpot);
  EXPECT_EQ(frame(), 2);
  advance(150);
  hold(5);
  EXPECT_EQ(frame(), 7);
  advance(500);
  EXPECT_EQ(frame(), 7) << "lifting the finger stops the bowl";
  hold(c.ticks - 6);
  EXPECT_EQ(frame(), c.endFrame - 1);
  EXPECT_TRUE(overlay()->visible());
  hold(1);
  EXPECT_EQ(frame(), c.endFrame);
  EXPECT_FALSE(overlay()->visible());
  hold(10);
  EXPECT_EQ(frame(), c.endFrame) << "the mix is over";
  EXPECT_EQ(sounds("mixx"), 0) << "the hold is silent";
  EXPECT_TRUE(until([&] { return item(1)->x() > 1280; }, 3000)) << "the used item leaves right";
  EXPECT_EQ(item(1)->currentFrame().number(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, BowlMix,
                         ::testing::Values(MixCase{"dip and mix", 9, 7, 25, 23},
                                           MixCase{"mix and two portions", 10, 8, 19, 17}),
                         cooking::test::CaseName{});

// The brush is taken by its frame: the bowl refuses it fresh, the side bowl refuses it dipped.
struct DipCase {
  const char* name;
  bool dipped;
  bool overBowl;
  friend void PrintTo(const DipCase& c, std::ostream* os) { *os << c.name; }
};

class Dip : public Bowls, public ::testing::WithParamInterface<DipCase> {};

TEST_P(Dip, AWrongFrameStaysOnTheFinger) {
  const DipCase c = GetParam();
  toLevel(9);
  take(1);
  if (c.dipped) {
    letGo(sideBowl());
    ASSERT_TRUE(until([&] { return onFinger(*item(1)); }, 2000));
    EXPECT_EQ(item(1)->currentFrame().number(), 2);
  }
  letGo(c.overBowl ? hitCentre() : sideBowl());
  advance(300);
  EXPECT_TRUE(onFinger(*item(1)));
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(child("bowl1")->currentFrame().number(), c.dipped ? 11 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Dip,
                         ::testing::Values(DipCase{"fresh into the bowl", false, true},
                                           DipCase{"dipped into the side bowl", true, false}),
                         cooking::test::CaseName{});

TEST_F(Bowls, DipAndMixThenOnePortionHandsOverAfter800ms) {
  toMix(9);
  advance(150);
  hold(23);
  ASSERT_EQ(frame(), 25);
  take(2);
  auto obj = child("obj");
  EXPECT_TRUE(onFinger(*obj));
  EXPECT_EQ(obj->currentFrame().number(), 2);
  EXPECT_EQ(item(2)->currentFrame().number(), 2);
  letGo({1100, 150});
  EXPECT_TRUE(onFinger(*obj)) << "a portion beside the bowl stays on the finger";
  letGo(hitCentre());
  EXPECT_FALSE(obj->visible());
  ASSERT_TRUE(until([&] { return frame() == 26; }, 500));
  EXPECT_EQ(item(2)->currentFrame().number(), 2);
  advance(700);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 200));
}

TEST_F(Bowls, TwoCupsFromOneBottleThenTheRaisins) {
  toMix(10);
  advance(150);
  hold(17);
  ASSERT_EQ(frame(), 19);
  auto obj = child("obj");
  for (int cup = 1; cup <= 2; ++cup) {
    SCOPED_TRACE(cup);
    take(2);
    EXPECT_EQ(item(2)->currentFrame().number(), 1 + cup) << "one more frame per cup";
    EXPECT_TRUE(onFinger(*obj));
    letGo({1100, 150});
    EXPECT_TRUE(onFinger(*obj));
    letGo(hitCentre());
    ASSERT_TRUE(until([&] { return frame() == 19 + cup; }, 500));
    if (cup == 1) {
      EXPECT_TRUE(offered(*item(2))) << "offered again at once";
      EXPECT_NEAR(child("hand_mc")->y(), item(2)->y() - 100, 0.5);
    }
  }
  take(3);
  letGo(hitCentre());
  ASSERT_TRUE(until([&] { return frame() == 62; }, 3000));
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 2500));
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace brisko1_test
