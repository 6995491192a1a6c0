// The station kit takes its values from the step's parameters, not from the cookie standard: a
// station with another tilt window, pour angle, pour spot and an item that stays on the finger.
#include <gtest/gtest.h>

#include "../cookie/cookie_fixture.h"
#include "game/cookie/level4.h"

namespace kit_test {
namespace {

using game::kit::ItemKind;
using game::kit::Station;
using game::kit::StationParams;

StationParams otherParams() {
  StationParams p = game::cookie::level4Params();
  p.tiltLow = 0.5;
  p.tiltHigh = 0.9;
  p.undoBelow = 0.1;
  p.pourAngle = -90;
  p.pourSpot = {-40, -200};
  p.items[0].missStaysOnFinger = true;
  return p;
}

class OtherStation : public Station {
 public:
  OtherStation() : Station("cookie.level4", otherParams()) {}
};

class OtherStationTest : public cookie_test::CookieFixture {
 protected:
  void SetUp() override {
    CookieFixture::SetUp();
    rt.classes().add<OtherStation>("cookie.level4");  // step 4 is built as the other station
  }
};

TEST_F(OtherStationTest, TiltWindowAngleAndSpotFollowTheParameters) {
  struct Case {
    double x;
    bool turns;
  };
  toLevel(4);
  ASSERT_TRUE(waitOffer(1));
  dropItem(1);
  EXPECT_NEAR(item(1)->x(), bowl()->x() - 40, 0.01);
  EXPECT_NEAR(item(1)->y(), bowl()->y() - 200, 0.01);
  for (Case c : {Case{0.4, false}, Case{0.9, false}, Case{0.85, true}}) {
    reading(c.x);
    EXPECT_EQ(step()->accVar, c.turns) << c.x;
  }
  advance(500);
  reading(0.2);  // above this station's undo threshold: the turn goes on
  EXPECT_TRUE(step()->accVar);
  advance(400);
  EXPECT_LT(item(1)->rotation(), -80) << "turning to -90";
  advance(200);
  EXPECT_TRUE(bowl()->isPlaying());
}

TEST_F(OtherStationTest, ItemStaysOnTheFingerAfterAMiss) {
  toLevel(4);
  ASSERT_TRUE(waitOffer(1));
  dragTo(centre(*item(1)), {1100, 150});
  EXPECT_TRUE(item(1)->dragging());
  EXPECT_EQ(step()->dummy_mc, item(1));
  advance(1500);
  EXPECT_NEAR(item(1)->x(), 1100, 0.5) << "no flight home";
  auto c = bowlTarget();
  rt.pointerDown(1100, 150);
  rt.pointerMove(c.first, c.second);
  rt.pointerUp(c.first, c.second);
  rt.turn();
  EXPECT_FALSE(item(1)->dragging());
  EXPECT_NEAR(item(1)->y(), bowl()->y() - 200, 0.01) << "parked at this station's pour spot";
}

}  // namespace
}  // namespace kit_test
