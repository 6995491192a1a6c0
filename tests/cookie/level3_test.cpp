// Cookie step 3: the jar offered four times, the spoon carried three times with a slow mix of
// 5 ticks a frame, three ingredients dropped in between, the holds at 36 and 72, the hand-over.
#include <gtest/gtest.h>

#include "cookie_fixture.h"

namespace cookie_test {
namespace {

class Level3 : public CookieFixture {
 protected:
  std::shared_ptr<Clip> spoon() { return step()->childAs<Clip>("it"); }
  /// Takes the spoon from the jar and drops it on the bowl; the bowl plays to its mixing stop.
  void spoonIn() {
    ASSERT_TRUE(waitOffer(1)) << "the jar is not offered";
    dragTo(centre(*item(1)), bowlTarget());
    ASSERT_TRUE(waitStopped());
  }
  void holdTicks(int ticks) {
    rt.pointerDown(900, 250);
    rt.turn();
    rt.advanceTicks(ticks);
    rt.pointerUp(900, 250);
    rt.turn();
  }
};

TEST_F(Level3, WholeStepHandsOverOnce) {
  toLevel(3);
  const int mixStops[] = {20, 56, 92};
  const int mixEnds[] = {27, 63, 99};
  for (int pass = 0; pass < 3; ++pass) {
    spoonIn();
    ASSERT_EQ(frame(), mixStops[pass]);
    EXPECT_EQ(item(1)->currentFrame().number(), 5) << "the jar without its spoon";
    holdToMix(mixEnds[pass]);
    EXPECT_EQ(frame(), mixEnds[pass]);
    const int n = pass + 2;
    ASSERT_TRUE(waitOffer(n)) << "item " << n;
    EXPECT_FALSE(spoon()->visible());
    EXPECT_EQ(item(1)->currentFrame().number(), 1) << "the jar has its spoon back";
    dropItem(n);
    if (n < 4) {
      ASSERT_TRUE(until([&] { return frame() == mixEnds[pass] + 10; })) << "held at 37 / 73";
      advance(100);
      EXPECT_EQ(frame(), mixEnds[pass] + 10);
    }
  }
  ASSERT_TRUE(until([&] { return frame() == 106; }));
  const double at106 = rt.now();
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000));
  EXPECT_NEAR(rt.now() - at106, 2000, 40);
  advance(6000);
  EXPECT_EQ(handOvers(), 1);
  EXPECT_FALSE(log.find({"\"sound\"", "\"objectPut\""}).empty());
  EXPECT_FALSE(log.find({"\"sound\"", "\"cut\""}).empty());
}

// Pace 5: fewer than 5 ticks move nothing and the count restarts at the next press; the pass
// ends at 27 with the finger still down, and a later press mixes nothing.
TEST_F(Level3, SlowMixCounting) {
  toLevel(3);
  spoonIn();
  ASSERT_EQ(frame(), 20);
  advance(150);
  holdTicks(4);
  EXPECT_EQ(frame(), 20);
  holdTicks(4);
  EXPECT_EQ(frame(), 20) << "a release loses the ticks counted";
  holdTicks(5);
  EXPECT_EQ(frame(), 21);
  rt.pointerDown(900, 250);
  rt.turn();
  rt.advanceTicks(60);
  EXPECT_EQ(frame(), 27) << "the pass ends at 27 although the finger stays down";
  rt.pointerUp(900, 250);
  rt.turn();
  holdTicks(20);
  EXPECT_EQ(frame(), 27);
}

// A spoon released off the bowl stays on the finger and follows the next touch.
TEST_F(Level3, SpoonStaysOnFinger) {
  toLevel(3);
  ASSERT_TRUE(waitOffer(1));
  dragTo(centre(*item(1)), {1000, 200});
  EXPECT_EQ(item(1)->currentFrame().number(), 5);
  EXPECT_TRUE(spoon()->dragging());
  rt.pointerDown(700, 300);
  rt.turn();
  EXPECT_NEAR(spoon()->x(), 700, 0.5);
  auto c = bowlTarget();
  rt.pointerMove(c.first, c.second);
  rt.pointerUp(c.first, c.second);
  rt.turn();
  EXPECT_FALSE(spoon()->visible());
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 20);
}

// The hold at 36 lands on 37 only while the bowl still waits there: a bowl played on before the
// 800 ms are up is not pulled back and stopped mid-segment.
TEST_F(Level3, HoldAfter36NeverStopsAMovingBowl) {
  toLevel(3);
  spoonIn();
  holdToMix(27);
  ASSERT_TRUE(waitOffer(2));
  dropItem(2);
  ASSERT_TRUE(until([&] { return frame() == 36 && !bowl()->isPlaying(); }));
  advance(300);
  bowl()->play();  // the next segment begins before the hold is over
  advance(1500);
  EXPECT_EQ(frame(), 56) << "the segment runs to its mixing stop";
}

}  // namespace
}  // namespace cookie_test
