// Brisko step 8, the oven with take-out and the door closed again: nothing takes a tap before
// 2510 ms, the switches are silent, the switch-on area takes no tap again until the door is to
// be closed after the take-out (no second countdown), the baked tray grows by 0.5 on the finger,
// and the step waits for the close tap, handing over 800 ms after the door has shut.
#include "game/brisko/level8.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

using game::brisko::level8;
using game::kit::OvenClip;

class Oven : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    useSounds({"ovanrun"});
    toLevel(8, false, 0);
  }
  int loopStops() const {
    return int(log.find({"\"ev\":\"sound\"", "\"op\":\"stop\"", "\"channel\":\"loop\""}).size());
  }
  std::shared_ptr<level8> step() const { return stepAs<level8>(); }
  std::shared_ptr<OvenClip> oven() const { return step()->childAs<OvenClip>("ovan"); }
  int ovenFrame() const { return oven()->currentFrame().number(); }
  void tap(const char* area) {
    tapOn(*oven()->getChildByName(area));
    rt.advanceTicks(1);
  }
  std::pair<double, double> areaAt(const char* area) const {
    return centre(*oven()->getChildByName(area));
  }
  engine::display::Point hint() const {
    auto h = step()->getChildByName("hand_mc");
    return {h->x(), h->y()};
  }
  /// From the intro to the oven baking.
  void bake() {
    advance(3700);  // the oven has flown in, the tray zoomed in
    tap("hit");
    ASSERT_EQ(ovenFrame(), 2);
    dragTo(centre(*step()->getChildByName("item1")), areaAt("bowlhit"));
    rt.advanceTicks(2);
    ASSERT_EQ(ovenFrame(), 3) << "the tray is inside at once";
    tap("hit");
    ASSERT_EQ(ovenFrame(), 4);
    EXPECT_DOUBLE_EQ(hint().x, 620);
    EXPECT_DOUBLE_EQ(hint().y, 458);
    tap("hit1");
    ASSERT_GT(ovenFrame(), 4);
  }
};

TEST_F(Oven, NothingTakesATapBefore2510Ms) {
  // A screen of its own, timed from its construction: {ms after it, whether the door opens}.
  for (auto [ms, opens] :
       {std::pair{600.0, false}, std::pair{2490.0, false}, std::pair{2530.0, true}}) {
    auto alone = std::make_shared<level8>();
    rt.stage().addChild(alone);
    auto o = alone->childAs<OvenClip>("ovan");
    advance(ms);
    if (ms > 510 && ms < 2510) {
      EXPECT_TRUE(alone->getChildByName("stop_mc")->visible()) << ms;
    }
    tapCentre(*o->getChildByName("hit"));
    rt.advanceTicks(1);
    EXPECT_EQ(o->currentFrame().number() == 2, opens) << ms << " ms";
    alone->destroy();
  }
}

TEST_F(Oven, TheOvenHumsFromFrame8ToFrame55WhileTheCountGoesOn) {
  bake();
  ASSERT_TRUE(until([&] { return ovenFrame() >= 8; }, 1000));
  EXPECT_EQ(sounds("ovanrun"), 1);
  const int stops = loopStops();
  ASSERT_TRUE(until([&] { return ovenFrame() >= 55; }, 3000));
  EXPECT_EQ(loopStops(), stops + 1) << "the oven stops its hum itself";
  EXPECT_GT(step()->tcount(), 0) << "while the count goes on";
  advance(6000);
  EXPECT_EQ(step()->tcount(), 0);
}

TEST_F(Oven, TheDoorIsClosedAgainAfterTheTakeOutAndOnlyThenHandsOver) {
  bake();
  tap("hit1");  // a second tap on the switch: no second countdown
  advance(6100);
  EXPECT_EQ(ovenFrame(), 58);
  EXPECT_EQ(sounds("buttonSnd"), 0) << "the brisko oven's switches are silent";
  tap("hit121");
  tap("hit1");  // the switch-on area is not armed now
  EXPECT_EQ(ovenFrame(), 58);
  tap("hit");
  ASSERT_TRUE(until([&] { return ovenFrame() == 63; }, 1000));
  EXPECT_EQ(step()->tcount(), 0);
  auto tray = oven()->getChildByName("item2");
  const double scale = tray->scaleX();
  press(centre(*tray));
  ASSERT_TRUE(step()->takingOut());
  EXPECT_NEAR(tray->scaleX(), scale + 0.5, 1e-9);
  EXPECT_NEAR(tray->scaleY(), scale + 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(hint().x, 1036);
  EXPECT_DOUBLE_EQ(hint().y, 483);
  const auto place = areaAt("place");
  moveTo(place);
  release(place);
  EXPECT_EQ(ovenFrame(), 64);
  EXPECT_TRUE(step()->getChildByName("item3")->visible());
  EXPECT_DOUBLE_EQ(hint().x, game::brisko::kOvenX - 200);
  EXPECT_DOUBLE_EQ(hint().y, game::brisko::kOvenY - 50);
  advance(5000);
  EXPECT_EQ(handOvers(), 0) << "the step waits for the close tap";
  const int closes = sounds("OvenClose");
  tap("hit1");
  ASSERT_TRUE(until([&] { return ovenFrame() == 67; }, 1000));
  EXPECT_EQ(sounds("OvenClose"), closes + 1);
  advance(760);
  EXPECT_EQ(handOvers(), 0);
  advance(60);
  EXPECT_EQ(handOvers(), 1);
  tap("hit1");
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace brisko_test
