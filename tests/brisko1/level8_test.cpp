// Second brisko step 8, the stove: the knob taken once, each item taken by its frame (a wrong
// frame stays on the finger), the brush dipped before the pan takes it, the braid riding on the
// finger while the pan turns it, and the pan taking the braid only while it holds for it.
#include "game/brisko1/level8.h"

#include <gtest/gtest.h>

#include <ostream>

#include "brisko1_fixture.h"
#include "tests/engine/case_name.h"

namespace brisko1_test {
namespace {

using game::brisko1::level8;

class Stove : public Brisko1Fixture {
 protected:
  void enter(bool accelerometer = true) {
    rt.accelerometer().setSupported(accelerometer);
    toLevel(8);
  }
  std::shared_ptr<level8> step() const { return stepAs<level8>(); }
  std::shared_ptr<Clip> pan() const { return child("bowl"); }
  std::shared_ptr<Clip> knobClip() const {
    return std::dynamic_pointer_cast<Clip>(step()->find("sty.staon"));
  }
  std::pair<double, double> panTarget() const { return hitCentre("bowl"); }
  std::pair<double, double> sideBowl() const { return centre(*child("bowl1")); }
  std::pair<double, double> plate() const { return centre(*child("bowl2")); }
  /// The item on the finger is moved to `to` and let go there.
  void letGo(std::pair<double, double> to) {
    moveTo(to);
    rt.advanceTicks(1);
    release(to);
  }
  /// Takes item `n` once it is offered.
  void take(int n) {
    ASSERT_TRUE(waitOffer(n, 8000)) << "item " << n << " never offered" << tail();
    press(centre(*item(n)));
  }
  void lightTheStove() {
    ASSERT_TRUE(until([&] { return step()->knob().armed(); }, 2000));
    tapOn(*knobClip());
  }
  void panOn() {
    lightTheStove();
    take(1);
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return step()->countk == 2 && offered(*item(2)); }, 5000)) << tail();
  }
  void brushed() {
    panOn();
    take(2);
    letGo(sideBowl());
    ASSERT_TRUE(until([&] { return item(2)->visible() && item(2)->dragging(); }, 2000));
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return step()->countk == 3; }, 5000)) << tail();
  }
  bool onFinger(int n) const { return item(n)->visible() && item(n)->dragging(); }
};

class StoveRun : public Stove, public ::testing::WithParamInterface<bool> {};

TEST_P(StoveRun, KnobPanBrushBraidAndPlateHandOverOnce) {
  {
    enter(GetParam());
    lightTheStove();
    EXPECT_EQ(sounds("click"), 1);
    EXPECT_FALSE(knobClip()->hasEventListener(engine::events::MOUSE_DOWN));
    tapOn(*knobClip());  // a second tap on the knob: taken once
    EXPECT_EQ(sounds("click"), 1);
    take(1);
    EXPECT_EQ(item(1)->currentFrame().number(), 2) << "the pan is carried ready";
    letGo(panTarget());
    EXPECT_FALSE(item(1)->visible());
    ASSERT_TRUE(until([&] { return offered(*item(2)); }, 5000)) << tail();
    take(2);
    EXPECT_EQ(item(2)->currentFrame().number(), 1) << "the brush is carried fresh";
    letGo(sideBowl());
    EXPECT_FALSE(item(2)->visible());
    ASSERT_TRUE(until([&] { return onFinger(2); }, 2000)) << "the dip hands the brush back";
    EXPECT_EQ(item(2)->currentFrame().number(), 2);
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return frame() == 60 && !pan()->isPlaying(); }, 5000));
    EXPECT_GE(sounds("oilPouring"), 1);
    take(3);
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return frame() == 101; }, 5000)) << tail();
    ASSERT_TRUE(onFinger(3)) << "the braid rides on the finger while the pan turns it";
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return frame() == 109; }, 5000));
    EXPECT_EQ(item(3)->currentFrame().number(), 3) << "golden";
    ASSERT_TRUE(onFinger(3));
    letGo(plate());
    EXPECT_EQ(child("bowl2")->currentFrame().number(), 2);
    EXPECT_FALSE(item(3)->visible());
    advance(900);
    EXPECT_EQ(handOvers(), 0);
    ASSERT_TRUE(until([&] { return handOvers() == 1; }, 300));
    advance(3000);
    EXPECT_EQ(handOvers(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Accelerometer, StoveRun, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "readings" : "none";
                         });

// A release over an area that does not take the item's frame (or no area) changes nothing: the
// item stays on the finger and the next release over the right area is taken.
struct WrongDrop {
  const char* name;
  int item;
  bool dipped;  ///< the brush back from the side bowl first
  bool turned;  ///< the braid golden, back from the pan (frame 3)
  int wrongAt;  ///< 0 pan, 1 side bowl, 2 plate, 3 empty stage
  int rightAt;
  friend void PrintTo(const WrongDrop& c, std::ostream* os) { *os << c.name; }
};

class StoveWrongFrame : public Stove, public ::testing::WithParamInterface<WrongDrop> {
 protected:
  std::pair<double, double> at(int where) const {
    switch (where) {
      case 0:
        return panTarget();
      case 1:
        return sideBowl();
      case 2:
        return plate();
      default:
        return {640, 120};
    }
  }
};

TEST_P(StoveWrongFrame, StaysOnTheFinger) {
  const WrongDrop c = GetParam();
  enter();
  if (c.item == 1) {
    lightTheStove();
  } else if (c.item == 2) {
    panOn();
  } else {
    brushed();
  }
  take(c.item);
  if (c.dipped) {
    letGo(sideBowl());
    ASSERT_TRUE(until([&] { return onFinger(2); }, 2000));
  }
  if (c.turned) {
    ASSERT_TRUE(until([&] { return frame() == 60 && !pan()->isPlaying(); }, 5000));
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return frame() == 101; }, 5000));
    letGo(panTarget());
    ASSERT_TRUE(until([&] { return frame() == 109; }, 5000));
  }
  const int panAt = frame();
  const int frameBefore = item(c.item)->currentFrame().number();
  letGo(at(c.wrongAt));
  advance(500);
  EXPECT_TRUE(onFinger(c.item)) << "item " << c.item << " at frame " << frameBefore;
  EXPECT_EQ(frame(), panAt);
  EXPECT_EQ(child("bowl1")->currentFrame().number(), c.dipped || c.item == 3 ? 11 : 1);
  EXPECT_EQ(child("bowl2")->currentFrame().number(), 1);
  moveTo({700, 300});
  rt.advanceTicks(1);
  EXPECT_NEAR(item(c.item)->x(), 700, 1) << "it follows the finger";
  letGo(at(c.rightAt));
  EXPECT_FALSE(item(c.item)->visible()) << "taken at last";
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoveWrongFrame,
    ::testing::Values(WrongDrop{"pan on the plate", 1, false, false, 2, 0},
                      WrongDrop{"pan beside everything", 1, false, false, 3, 0},
                      WrongDrop{"brush in the pan before its dip", 2, false, false, 0, 1},
                      WrongDrop{"brush on the plate", 2, false, false, 2, 1},
                      WrongDrop{"dipped brush in the side bowl again", 2, true, false, 1, 0},
                      WrongDrop{"raw braid on the plate", 3, false, false, 2, 0},
                      WrongDrop{"golden braid in the pan", 3, false, true, 0, 2}),
    cooking::test::CaseName{});

// On a slow stage the pan may still be brushing when the braid is offered: the pan takes the
// braid only once it holds at frame 60, so nothing is swallowed by a pan that plays on.
TEST_F(Stove, PanTakesTheBraidOnlyWhileItHoldsAt60) {
  enter();
  brushed();
  take(3);
  pan()->gotoAndPlay(engine::display::Frame(45));
  letGo(panTarget());
  EXPECT_TRUE(onFinger(3)) << "refused while the pan plays";
  ASSERT_TRUE(until([&] { return frame() == 60 && !pan()->isPlaying(); }, 3000));
  EXPECT_TRUE(onFinger(3));
  letGo(panTarget());
  EXPECT_FALSE(item(3)->visible());
  EXPECT_TRUE(pan()->isPlaying());
}

TEST_F(Stove, BraidRidingWhileThePanTurnsItIsNotLetGo) {
  enter();
  brushed();
  take(3);
  letGo(panTarget());
  ASSERT_TRUE(until([&] { return frame() >= 79 && frame() < 101 && onFinger(3); }, 3000));
  EXPECT_FALSE(step()->dip().releaseArmed());
  EXPECT_FALSE(step()->find("hand_mc")->visible()) << "no hint while it rides";
  letGo(plate());
  letGo(panTarget());
  EXPECT_TRUE(onFinger(3));
  EXPECT_EQ(child("bowl2")->currentFrame().number(), 1);
  ASSERT_TRUE(until([&] { return frame() == 101; }, 3000));
  EXPECT_TRUE(step()->dip().releaseArmed());
  EXPECT_TRUE(step()->find("hand_mc")->visible());
}

TEST_F(Stove, NothingIsPressableBeforeTheBraidIsOffered) {
  enter();
  panOn();
  take(2);
  letGo(sideBowl());
  ASSERT_TRUE(until([&] { return onFinger(2); }, 2000));
  letGo(panTarget());
  ASSERT_TRUE(until([&] { return step()->countk == 3; }, 5000));
  EXPECT_FALSE(child("stop_mc")->visible());
  press(centre(*item(3)));
  release(centre(*item(3)));
  EXPECT_FALSE(item(3)->dragging());
  EXPECT_FALSE(offered(*item(3)));
  ASSERT_TRUE(until([&] { return offered(*item(3)); }, 1600));
}

}  // namespace
}  // namespace brisko1_test
