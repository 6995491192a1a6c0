// Cake step 9, the topping table: which group goes on which cake in which state, the sprinkles
// never, items taken only at rest and sent to their own homes, and a hint that never points at
// the cake that would refuse the topping in hand.
#include "game/cake/level9.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level9;

class Level9Test : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(9);
    advance(50);
  }
  std::shared_ptr<level9> step() const { return stepAs<level9>(); }
  std::shared_ptr<Clip> bowl() const { return step()->childAs<Clip>("bowl"); }
  std::shared_ptr<Clip> item(int n) const {
    return step()->childAs<Clip>("item" + std::to_string(n));
  }
  std::pair<double, double> cake(int k) const {
    return centre(*bowl()->getChildByName("bowlhit" + std::to_string(k)));
  }
  void put(int n, int onCake) { dragTo(centre(*item(n)), cake(onCake)); }
  bool segmentDone() {
    return until([&] { return !step()->dummy_mc && !bowl()->isPlaying(); }, 3000);
  }
};

TEST_F(Level9Test, StatesTakeTheirGroupOnTheirCakeAndTheSprinklesNever) {
  struct Case {
    int item, cake;
    bool taken;
  };
  const Case cases[] = {
      {3, 1, false}, {3, 2, false}, {7, 1, false},  // state 1: sprinkles never, stars not yet
      {1, 2, false}, {1, 1, true},                  // a cherry, on cake 1 only
      {2, 1, false}, {4, 2, false}, {2, 2, true},   // the other cherry on cake 2
      {5, 1, false}, {7, 2, false}, {7, 1, true},   // then a star on cake 1
      {6, 2, false}, {10, 2, true},                 // and one on cake 2
  };
  for (const Case& c : cases) {
    const int before = step()->cnt;
    ASSERT_TRUE(until([&] { return item(c.item)->hasEventListener(engine::events::MOUSE_DOWN); }))
        << "item " << c.item << " is not offered";
    put(c.item, c.cake);
    EXPECT_EQ(step()->cnt != before, c.taken) << "item " << c.item << " on cake " << c.cake;
    if (c.taken) {
      ASSERT_TRUE(segmentDone());
    } else {
      advance(1100);  // home again
    }
  }
  EXPECT_EQ(step()->cnt, 9);
  EXPECT_TRUE(item(8)->visible() && item(9)->visible()) << "the two stars left stay";
  EXPECT_FALSE(item(8)->hasEventListener(engine::events::MOUSE_DOWN));
  advance(780);
  EXPECT_EQ(handOvers(), 0);
  advance(40);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(Level9Test, AnItemFlyingHomeIsNotArmedAndLandsAtItsOwnHome) {
  const auto home = std::make_pair(item(3)->x(), item(3)->y());
  put(3, 1);
  advance(300);
  EXPECT_TRUE(step()->flying(3));
  EXPECT_FALSE(item(3)->hasEventListener(engine::events::MOUSE_DOWN));
  put(1, 1);  // another item can be taken meanwhile
  EXPECT_EQ(step()->cnt, 4);
  advance(900);
  EXPECT_FALSE(step()->flying(3));
  EXPECT_NEAR(item(3)->x(), home.first, 1e-9);
  EXPECT_NEAR(item(3)->y(), home.second, 1e-9);
}

TEST_F(Level9Test, AStarPressedDuringTheSecondCherryStillLeadsToCakeOne) {
  put(1, 1);
  ASSERT_TRUE(segmentDone());
  put(2, 2);
  tapOn(*item(8));  // while the second cherry's segment plays
  ASSERT_TRUE(segmentDone());
  ASSERT_EQ(step()->cnt, 7);
  auto at = centre(*item(7));
  rt.pointerDown(at.first, at.second);
  rt.turn();
  const auto hand = step()->getChildByName("hand_mc");
  EXPECT_NEAR(hand->x(), 506.3, 1e-9) << "cake 1 takes the star now";
  EXPECT_NEAR(hand->y(), 257.4, 1e-9);
  rt.pointerUp(at.first, at.second);
  rt.turn();
}

}  // namespace
}  // namespace cake_test
