// Tilt-pour and shake-in used on their own, on a timeline built here that rests on frame 1 and
// stops at 10 and 20: the tilt window and its cancel, the shake halves, one segment per shake
// and a stage press standing in where the device gives no readings.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "../cookie/cookie_fixture.h"
#include "game/kit/gestures/shake_in.h"
#include "game/kit/gestures/tilt_pour.h"
#include "game/kit/step_screen.h"
#include "pad_clip.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using engine::display::Clip;
using engine::display::Frame;
using game::kit::ShakeIn;
using game::kit::TiltParams;
using game::kit::TiltPour;

class PourShake : public cookie_test::CookieFixture {
 protected:
  void build(bool readings = true) {
    rt.accelerometer().setSupported(readings);
    toLevel(1);
    screen = stepAs<game::kit::StepScreen>();
    ASSERT_TRUE(screen);
    timeline = padClip(30, 3, 2, {1, 10, 20});
    timeline->setPosition(400, 400);
    screen->addChild(timeline);
    thing = padClip(1, 0.9, 0.9);
    thing->setPosition(500, 250);
    screen->addChild(thing);
  }
  int at() const { return timeline->currentFrame().number(); }
  std::shared_ptr<game::kit::StepScreen> screen;
  std::shared_ptr<Clip> timeline, thing;
};

struct TiltCase {
  const char* name;
  std::vector<double> xs;  ///< readings, 0.2 s apart
  bool poured;
  friend void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }
};

class TiltTable : public PourShake, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltTable, PoursOrNot) {
  const TiltCase c = GetParam();
  build();
  int changes = 0, pours = 0;
  TiltPour tilt(
      *screen, true, TiltParams{}, [&](bool) { ++changes; }, [&] { ++pours; });
  tilt.start(thing, timeline);
  for (double x : c.xs) {
    reading(x);
    advance(200);
  }
  advance(1200);
  EXPECT_EQ(pours, c.poured ? 1 : 0);
  EXPECT_EQ(thing->visible(), !c.poured);
  EXPECT_EQ(at(), c.poured ? 10 : 1);
  if (!c.poured) {
    EXPECT_NEAR(thing->rotation(), 0, 1e-9) << "upright";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Window, TiltTable,
    ::testing::Values(TiltCase{"inside", {0.5}, true}, TiltCase{"low bound", {0.3}, false},
                      TiltCase{"high bound", {0.7}, false}, TiltCase{"above", {0.9}, false},
                      TiltCase{"given back", {0.5, 0.1}, false},
                      TiltCase{"given back, then again", {0.5, 0.1, 0.5}, true},
                      TiltCase{"exactly 0.3 while turning", {0.5, 0.3}, true}),
    cooking::test::CaseName{});

// A cancelled turn sets the timeline back to the frame it stood at when the turn began.
TEST_F(PourShake, CancelSetsTheTimelineBack) {
  build();
  timeline->gotoAndStop(Frame(10));
  std::vector<bool> changes;
  TiltPour tilt(*screen, true, TiltParams{}, [&](bool t) { changes.push_back(t); }, {});
  tilt.start(thing, timeline);
  reading(0.5);
  EXPECT_TRUE(tilt.turning());
  EXPECT_EQ(tilt.savedFrame(), 10);
  timeline->gotoAndStop(Frame(12));
  reading(0.2);
  EXPECT_FALSE(tilt.turning());
  EXPECT_EQ(at(), 10);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Without readings a press on the stage stands for a tilt inside the window, and for a shake.
TEST_F(PourShake, APressStandsInWithoutReadings) {
  build(false);
  int pours = 0;
  TiltPour tilt(*screen, false, TiltParams{}, {}, [&] { ++pours; });
  tilt.start(thing, timeline);
  tapAt(900, 150);
  advance(1200);
  EXPECT_EQ(pours, 1);
  ShakeIn shakes(*screen, false, {}, {});
  shakes.start(nullptr, timeline);
  advance(500);
  tapAt(900, 150);
  advance(500);
  EXPECT_EQ(at(), 20);
  EXPECT_EQ(shakes.shakes(), 1);
}

// One segment per whole shake; a shake while the timeline plays is used up; the halves may come
// from different readings; a timeline left where it stands in the screen's order when asked.
TEST_F(PourShake, OneSegmentPerShake) {
  build();
  auto other = padClip(1, 1, 1);
  screen->addChild(other);
  ShakeIn shakes(*screen, true, {0.2, false}, {});
  shakes.start(thing, timeline);
  reading(0.5, 1, 1);
  EXPECT_TRUE(shakes.firstHalf());
  EXPECT_FALSE(shakes.secondHalf());
  EXPECT_EQ(at(), 1);
  reading(-0.5, 1, 1);
  EXPECT_FALSE(thing->visible());
  EXPECT_TRUE(timeline->isPlaying());
  reading(0, -0.5, 1);  // while it plays: used up
  advance(500);
  EXPECT_EQ(at(), 10);
  EXPECT_EQ(shakes.shakes(), 2);
  EXPECT_LT(screen->getChildIndex(*timeline), screen->getChildIndex(*other)) << "not raised";
  reading(0, -0.5, 1);
  advance(500);
  EXPECT_EQ(at(), 20);
  shakes.stop();
  reading(0, -0.5, 1);
  EXPECT_EQ(shakes.shakes(), 3);
}

}  // namespace
}  // namespace kit_test
