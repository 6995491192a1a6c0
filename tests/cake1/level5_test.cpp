// Cupcake step 5, the oven with take-out: the door opens before the tray has come in, the
// switches click, the count shows 19 to 1 at 300 ms steps (never 0) and is not set back, taps at
// the wrong moment do nothing, a baked tray let go off its place stays on the finger, and the
// step hands over once, 800 ms after the tray is put down.
#include "game/cake1/level5.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"
#include "engine/display/text_field.h"

namespace cake1_test {
namespace {

using game::cake1::level5;
using game::kit::OvenClip;

class Oven : public Cake1Fixture {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    toLevel(5, false, 0);
  }
  std::shared_ptr<level5> step() const { return stepAs<level5>(); }
  std::shared_ptr<OvenClip> oven() const { return step()->childAs<OvenClip>("ovan"); }
  int frame() const { return oven()->currentFrame().number(); }
  /// A tap on an area of the oven, and the frame tick that plays the oven on.
  void tap(const char* area) {
    tapOn(*oven()->getChildByName(area));
    rt.advanceTicks(1);
  }
  engine::display::Point hint() const {
    auto h = step()->getChildByName("hand_mc");
    return {h->x(), h->y()};
  }
  std::pair<double, double> areaAt(const char* area) const {
    return centre(*oven()->getChildByName(area));
  }
  /// From the intro to the oven baking.
  void bake() {
    advance(2700);  // the curtain has risen and the tray has zoomed in
    tap("hit");
    ASSERT_EQ(frame(), 2);
    dragTo(centre(*step()->getChildByName("item1")), areaAt("bowlhit"));
    ASSERT_TRUE(until([&] { return frame() == 10; }, 1000));
    tap("hit");
    ASSERT_EQ(frame(), 11);
    tap("hit1");
    ASSERT_GT(frame(), 11);
  }
};

TEST_F(Oven, TheDoorOpensBeforeTheTrayHasComeIn) {
  // A screen of its own (the shell's curtain would cover these first 100 ms).
  auto alone = std::make_shared<level5>();
  rt.stage().addChild(alone);
  auto o = alone->childAs<OvenClip>("ovan");
  advance(20);
  EXPECT_TRUE(o->visible());
  EXPECT_FALSE(alone->getChildByName("item1")->visible());
  tapOn(*o->getChildByName("hit"));
  rt.advanceTicks(1);
  EXPECT_EQ(o->currentFrame().number(), 2);
  advance(150);
  EXPECT_TRUE(alone->getChildByName("item1")->visible());
  auto h = alone->getChildByName("hand_mc");
  EXPECT_DOUBLE_EQ(h->x(), 360);  // the 100 ms timer still points at the door
  EXPECT_DOUBLE_EQ(h->y(), 370);
  alone->destroy();
}

TEST_F(Oven, CountdownShowsNineteenToOneAndIsNotSetBack) {
  bake();
  EXPECT_EQ(sounds("buttonSnd"), 1);
  auto field =
      std::dynamic_pointer_cast<engine::display::TextField>(step()->getChildByName("time_txt"));
  for (int shown = 19; shown >= 1; --shown) {
    advance(300);
    ASSERT_TRUE(field->visible()) << shown;
    EXPECT_EQ(field->text(), std::to_string(shown));
    EXPECT_TRUE(step()->getChildByName("stop_mc")->visible());
  }
  advance(300);
  EXPECT_FALSE(field->visible());
  EXPECT_FALSE(step()->getChildByName("stop_mc")->visible());
  EXPECT_EQ(step()->tcount(), 0) << "one countdown: not set back";
  EXPECT_DOUBLE_EQ(hint().y, 424.75);
}

TEST_F(Oven, WrongMomentTapsDoNothingAndTheBakedTrayStaysOnTheFinger) {
  bake();
  tap("hit");  // while baking: behind the blocker, also the switch
  tap("hit1");
  advance(6100);
  EXPECT_EQ(frame(), 33);
  EXPECT_EQ(sounds("buttonSnd"), 1);
  tap("hit");  // the door waits for the switch-off
  EXPECT_EQ(frame(), 33);
  tap("hit121");
  EXPECT_EQ(sounds("buttonSnd"), 2);
  tap("hit");
  ASSERT_EQ(frame(), 34);
  const auto trayAt = centre(*oven()->getChildByName("item2"));
  press(trayAt);
  ASSERT_TRUE(step()->takingOut());
  moveTo({700, 300});
  release({700, 300});
  EXPECT_TRUE(step()->takingOut()) << "off its place the tray stays on the finger";
  EXPECT_TRUE(oven()->getChildByName("item2")->visible());
  const auto place = areaAt("place");
  moveTo(place);
  release(place);
  EXPECT_FALSE(step()->takingOut());
  EXPECT_TRUE(step()->getChildByName("item3")->visible());
  EXPECT_EQ(frame(), 35);
  tap("hit");
  EXPECT_EQ(frame(), 35);
  advance(740);
  EXPECT_EQ(handOvers(), 0);
  advance(30);
  EXPECT_EQ(handOvers(), 1);
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cake1_test
