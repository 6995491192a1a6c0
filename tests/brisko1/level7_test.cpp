// Second brisko step 7, the bowl station with the shaker and two mixes: the four shakes (one
// reading can make a whole shake), the holds of 29 and 39 ticks, the used items leaving in two
// groups, and the hand-over 1000 ms after the sixth item is home.
#include "game/brisko1/level7.h"

#include <gtest/gtest.h>

#include "brisko1_fixture.h"

namespace brisko1_test {
namespace {

using game::brisko1::level7;

class ShakerBowl : public Brisko1Fixture {
 protected:
  void SetUp() override {
    Brisko1Fixture::SetUp();
    rt.classes().add<level7>("brisko1.level7");
    toLevel(7);
  }
  std::shared_ptr<level7> step() const { return stepAs<level7>(); }
  bool overlayShown() const {
    auto o = root->findAs<Clip>("dis_screen3");
    return o && o->visible();
  }
  int overlayFrame() const { return root->findAs<Clip>("dis_screen3")->currentFrame().number(); }
  /// A shake of the device that completes a pair in one reading.
  void shake() { reading(0, -0.5, 1); }
  void shakeIn() {
    ASSERT_TRUE(waitOffer(3)) << tail();
    dropItem(3);
    for (int stop : {75, 89, 109, 130}) {
      shake();
      ASSERT_TRUE(waitStopped()) << tail();
      ASSERT_EQ(frame(), stop);
    }
  }
  /// Once the hold is armed, a finger down until the bowl reaches `end`: the ticks it took.
  int holdTicks(int end) {
    advance(150);
    press(mixSpot);
    int ticks = 0;
    while (frame() != end && ticks < 200) {
      rt.advanceTicks(1);
      ++ticks;
    }
    release(mixSpot);
    return ticks;
  }
};

TEST_F(ShakerBowl, EachMixTakesItsTicks) {
  struct Case {
    int item, from, end, ticks;
  };
  const Case cases[] = {{4, 131, 160, 29}, {6, 202, 241, 39}};
  tiltPour(1);
  tiltPour(2);
  shakeIn();
  for (const Case& c : cases) {
    if (c.item == 6) tiltPour(5);
    ASSERT_TRUE(waitOffer(c.item)) << tail();
    dropItem(c.item);
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), c.from) << "item " << c.item;
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(overlayFrame(), 6);
    EXPECT_EQ(holdTicks(c.end), c.ticks) << "item " << c.item;
    EXPECT_FALSE(overlayShown()) << "item " << c.item;
  }
  EXPECT_EQ(handOvers(), 0);
  advance(1900);
  EXPECT_EQ(handOvers(), 0) << "1 s home, then 1000 ms";
  advance(200);
  EXPECT_EQ(handOvers(), 1) << tail();
}

TEST_F(ShakerBowl, TheShakerGoesAtTheFirstShakeAndItsHintStaysToTheEnd) {
  tiltPour(1);
  tiltPour(2);
  ASSERT_TRUE(waitOffer(3));
  dropItem(3);
  EXPECT_DOUBLE_EQ(item(3)->rotation(), -120);
  EXPECT_EQ(overlayFrame(), 2);
  for (int stop : {75, 89, 109}) {
    shake();
    EXPECT_FALSE(item(3)->visible());
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), stop);
    EXPECT_TRUE(overlayShown()) << "at " << stop;
  }
  // a shake while the bowl still plays is lost: one shake, one segment
  shake();
  advance(40);
  shake();
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 130);
  EXPECT_FALSE(overlayShown());
}

TEST_F(ShakerBowl, HalfAShakeDoesNothing) {
  tiltPour(1);
  tiltPour(2);
  ASSERT_TRUE(waitOffer(3));
  dropItem(3);
  reading(0.5, 1, 1);  // the first half only
  advance(500);
  EXPECT_EQ(frame(), 70);
  reading(-0.5, 1, 1);  // and the second
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 75);
}

TEST_F(ShakerBowl, TheFirstThreeLeaveTogetherAfterTheShaker) {
  tiltPour(1);
  tiltPour(2);
  ASSERT_TRUE(waitOffer(3));
  for (int n : {1, 2}) {
    EXPECT_TRUE(item(n)->visible()) << n;
    EXPECT_EQ(item(n)->currentFrame().number(), 2) << n;
  }
  dropItem(3);
  for (int i = 0; i < 4; ++i) {
    shake();
    ASSERT_TRUE(waitStopped());
  }
  advance(1000);  // item 3 flies home
  for (int n : {1, 2, 3}) EXPECT_TRUE(item(n)->visible()) << n;
  advance(600);
  for (int n : {1, 2, 3}) EXPECT_FALSE(item(n)->visible()) << n;
  ASSERT_TRUE(waitOffer(4, 1500));
  EXPECT_DOUBLE_EQ(item(4)->x(), 732);
  EXPECT_DOUBLE_EQ(item(5)->x(), 990);
}

TEST_F(ShakerBowl, APressInTheFirst100MsDoesNotMix) {
  tiltPour(1);
  tiltPour(2);
  shakeIn();
  ASSERT_TRUE(waitOffer(4));
  dropItem(4);
  ASSERT_TRUE(waitStopped());
  press(mixSpot);
  rt.advanceTicks(5);
  EXPECT_EQ(frame(), 131);
  release(mixSpot);
  advance(150);
  press({1200, 100});
  rt.advanceTicks(5);
  release({1200, 100});
  EXPECT_EQ(frame(), 136);
  rt.advanceTicks(5);
  EXPECT_EQ(frame(), 136) << "the bowl stops with the finger";
}

}  // namespace
}  // namespace brisko1_test
