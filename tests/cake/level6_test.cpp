// Cake steps 6 and 7, the oven: closing on two tins does not end the step and reopening shows
// those two; the cakes come out in any order and the hand-over follows the third press.
#include "game/cake/level6.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level6;
using game::cake::level7;

// Plays both oven steps through the same clip: pressing zs1 opens it, pressing zs2 closes it, and
// frame 2 means open. Each test opens its own step, 6 or 7, and checks the step's counters, the
// parts shown in the oven and the number of hand-overs. Time is advanced by hand, so slides and
// delays can be stopped midway.
class OvenTest : public CakeFixture {
 protected:
  // Fetched as a plain Clip so that the helpers serve both level6 and level7.
  std::shared_ptr<Clip> oven() const { return stepAs<Clip>()->childAs<Clip>("bowl"); }
  std::shared_ptr<DisplayObject> part(const std::string& name) const {
    return oven()->getChildByName(name);
  }
  bool open() const { return oven()->currentFrame().number() == 2; }
  void press(const std::string& handle) {
    auto h = part(handle);
    // A part that is absent fails here with its name, before tapOn would dereference a null
    // pointer.
    ASSERT_TRUE(h) << handle;
    tapOn(*h);
  }
};

TEST_F(OvenTest, ClosingOnTwoTinsKeepsThemAndReopeningOffersTheThird) {
  toLevel(6);
  auto step = stepAs<level6>();
  advance(3100);
  press("zs1");
  ASSERT_TRUE(open());
  for (int n = 1; n <= 2; ++n) {
    auto tin = step->childAs<Clip>("item" + std::to_string(n));
    ASSERT_TRUE(until([&] { return tin->hasEventListener(engine::events::MOUSE_DOWN); }));
    dragTo(centre(*tin), centre(*part("bowlhit")));
  }
  ASSERT_EQ(step->cnt, 2);
  press("zs2");
  EXPECT_FALSE(open());
  advance(1000);
  EXPECT_EQ(handOvers(), 0) << "two tins do not end the step";
  press("zs1");
  ASSERT_TRUE(open());
  EXPECT_TRUE(part("it1")->visible());
  EXPECT_TRUE(part("it2")->visible());
  EXPECT_FALSE(part("it3")->visible());
  // The count survives closing: with tins 1 and 2 inside, the next one due is still 3.
  EXPECT_EQ(step->nxtVar, 3);
  EXPECT_TRUE(step->childAs<Clip>("item3")->hasEventListener(engine::events::MOUSE_DOWN));
}

TEST_F(OvenTest, ATinTakenWhileItSlidesInStaysOnTheFingerAndTheOthersStillCome) {
  toLevel(6);
  auto step = stepAs<level6>();
  advance(100);
  press("zs1");  // the open handle answers during the intro
  ASSERT_TRUE(open());
  auto tin = step->childAs<Clip>("item1");
  ASSERT_TRUE(tin->hasEventListener(engine::events::MOUSE_DOWN));
  advance(200);
  auto at = centre(*tin);
  rt.pointerDown(at.first, at.second);
  rt.turn();
  ASSERT_TRUE(tin->dragging());
  // The finger stays still from here, so any change in x over the next second could only come from
  // the slide still running.
  const double held = tin->x();
  advance(1000);
  EXPECT_NEAR(tin->x(), held, 1e-9) << "the slide stopped";
  // By now 3500 ms have been advanced in all. Tin 3 at its resting x shows that taking tin 1 did
  // not halt the other slides.
  advance(2200);
  EXPECT_NEAR(step->childAs<Clip>("item3")->x(), 906.15, 1e-6) << "tins 2 and 3 came in";
  const auto into = centre(*part("bowlhit"));
  rt.pointerMove(into.first, into.second);
  rt.pointerUp(into.first, into.second);
  rt.turn();
  EXPECT_EQ(step->cnt, 1);
}

TEST_F(OvenTest, CakesComeOutInAnyOrderAndTheStepEnds800MsAfterTheThirdPress) {
  toLevel(7);
  auto step = stepAs<level7>();
  press("zs1");
  ASSERT_TRUE(open());
  for (int k : {3, 1}) press("item" + std::to_string(k));
  EXPECT_EQ(step->count, 2);
  // count tells how many cakes are out, ob which ones: after 3 and 1, only ob[2] is still unset.
  EXPECT_TRUE(step->ob[3] && step->ob[1] && !step->ob[2]);
  press("zs2");
  press("zs1");
  EXPECT_FALSE(part("item1")->visible()) << "cakes taken out stay out on reopening";
  EXPECT_FALSE(part("item3")->visible());
  advance(600);
  press("item2");
  EXPECT_EQ(step->count, 3);
  EXPECT_FALSE(step->getChildByName("hand_mc1")->visible());
  // The hand-over must fall between 780 and 820 ms after the press, so one timed from the end of
  // the 1000 ms glide would fail.
  advance(780);
  EXPECT_EQ(handOvers(), 0);
  advance(40);
  EXPECT_EQ(handOvers(), 1) << "800 ms after the press, though cake 2 glides for 1 s";
}

}  // namespace
}  // namespace cake_test
