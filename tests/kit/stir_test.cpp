// Stir-progress on its own: a tool on the finger moved over a bowl built here (frames enough for
// every stir of the two brisko recipes), with and without a meter clip, a per-move choice of the
// parameters, a hit object inside the tool, moves off the bowl and a lifted finger.
#include "game/kit/gestures/stir.h"

#include <gtest/gtest.h>

#include <ostream>

#include "../cookie/cookie_fixture.h"
#include "game/kit/step_screen.h"
#include "pad_clip.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using engine::display::Clip;
using engine::display::Frame;
using game::kit::Stir;
using game::kit::StirParams;

constexpr double kBowlX = 400, kBowlY = 400;  // a 300 x 200 bowl around this point
constexpr double kOffX = 1100, kOffY = 650;   // well clear of it

class StirGesture : public cookie_test::CookieFixture {
 protected:
  void SetUp() override {
    CookieFixture::SetUp();
    toLevel(1);
    screen = stepAs<game::kit::StepScreen>();
    ASSERT_TRUE(screen);
    bowlClip = padClip(400, 3, 2);
    bowlClip->setPosition(kBowlX, kBowlY);
    screen->addChild(bowlClip);
    meter = padClip(99, 0.2, 0.2);
    meter->setPosition(100, 100);
    meter->setVisible(false);  // as a station hides it when the step is built
    screen->addChild(meter);
    // the tool: its touch pad at its centre, and a small `hit` 120 units to its right
    tool = padClip(1, 0.9, 0.9);
    auto hit = padClip(1, 0.2, 0.2);
    hit->setName("hit");
    hit->setX(120);
    tool->addChild(hit);
    tool->setPosition(kOffX, kOffY);
    screen->addChild(tool);
  }

  void takeTool(double x, double y) {
    rt.pointerDown(x, y);
    rt.turn();
    tool->startDrag(true);
  }
  /// `n` pointer moves around (x, y), each a little apart from the one before.
  void wiggle(int n, double x, double y) {
    for (int i = 0; i < n; ++i) {
      rt.pointerMove(x + (i % 2 ? 20 : -20), y);
      rt.turn();
    }
  }
  int bowlAt() const { return bowlClip->currentFrame().number(); }

  std::shared_ptr<game::kit::StepScreen> screen;
  std::shared_ptr<Clip> bowlClip, meter, tool;
};

struct StirCase {
  const char* name;
  int from;  ///< the bowl's frame when the stir begins
  StirParams params;
  int moves;      ///< counted moves until the stir is done
  int lastFrame;  ///< where the bowl stands after them, before it lands
  friend void PrintTo(const StirCase& c, std::ostream* os) { *os << c.name; }
};

class StirTable : public StirGesture, public ::testing::WithParamInterface<StirCase> {};

// One move fewer than the table's count leaves the stir going; the last one ends it, calls back
// once with the bowl where the moves left it, then lands the bowl.
TEST_P(StirTable, EndsAfterItsMoves) {
  const StirCase c = GetParam();
  bowlClip->gotoAndStop(Frame(c.from));
  int done = 0, frameAtDone = 0;
  Stir stir(*screen, bowlClip, meter, c.params, [&] {
    ++done;
    frameAtDone = bowlAt();
  });
  takeTool(kOffX, kOffY);
  stir.start(tool);
  // the whole tool over the bowl; its `hit` too when the case names it (120 to the right)
  const double x = c.params.hitObject.empty() ? kBowlX : kBowlX - 120;
  wiggle(c.moves - 1, x, kBowlY);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(stir.running());
  EXPECT_TRUE(meter->visible());
  wiggle(1, x, kBowlY);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(frameAtDone, c.lastFrame);
  EXPECT_EQ(stir.counted(), c.moves);
  EXPECT_EQ(bowlAt(), c.params.landingFrame);
  EXPECT_FALSE(meter->visible());
  EXPECT_EQ(meter->currentFrame().number(), 1);
  EXPECT_EQ(tool->visible(), !c.params.hidesTool);
  // let go where it is: later moves neither carry it nor count
  const double toolX = tool->x();
  wiggle(5, 900, 200);
  EXPECT_EQ(tool->x(), toolX);
  EXPECT_EQ(bowlAt(), c.params.landingFrame);
  EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Brisko, StirTable,
    ::testing::Values(
        StirCase{"whole tool, meter by one", 255, {356, 1, 99, 356, "", false}, 98, 353},
        StirCase{"whole tool, lands two on", 225, {325, 1, 99, 325, "", false}, 98, 323},
        StirCase{"hit child, meter by four", 7, {30, 4, 92, 31, "hit", false}, 23, 30},
        StirCase{"handed tool hidden", 37, {60, 4, 92, 61, "hit", true}, 23, 60},
        StirCase{"lower threshold", 89, {112, 4, 88, 112, "hit", true}, 22, 111},
        StirCase{"meter by two", 119, {169, 2, 98, 169, "hit", false}, 49, 168}),
    cooking::test::CaseName{});

// Moves off the bowl count nothing; a lifted finger changes nothing; the count goes on after.
TEST_F(StirGesture, OffTheBowlAndLiftedFingerCountNothing) {
  bowlClip->gotoAndStop(Frame(255));
  int done = 0;
  Stir stir(*screen, bowlClip, meter, StirParams{356, 1, 99, 356, "", false}, [&] { ++done; });
  takeTool(kOffX, kOffY);
  stir.start(tool);
  wiggle(10, kBowlX, kBowlY);
  EXPECT_EQ(bowlAt(), 265);
  EXPECT_EQ(meter->currentFrame().number(), 11);
  wiggle(30, kOffX, kOffY);
  EXPECT_EQ(bowlAt(), 265) << "moves off the bowl";
  EXPECT_EQ(meter->currentFrame().number(), 11);
  rt.pointerUp(kOffX, kOffY);
  rt.turn();
  rt.advanceTicks(30);
  EXPECT_TRUE(stir.running()) << "lifting the finger ends nothing";
  rt.pointerDown(kOffX, kOffY);
  rt.turn();
  wiggle(88, kBowlX, kBowlY);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(stir.counted(), 98);
  EXPECT_EQ(bowlAt(), 356);
}

// The tool's hit object decides: the tool's body over the bowl with its `hit` beside it counts
// nothing.
TEST_F(StirGesture, OnlyTheHitObjectCounts) {
  bowlClip->gotoAndStop(Frame(7));
  Stir stir(*screen, bowlClip, meter, StirParams{30, 4, 92, 31, "hit", false}, [] {});
  takeTool(kOffX, kOffY);
  stir.start(tool);
  wiggle(10, kBowlX + 150 + 45 - 1, kBowlY);  // the body just touching the bowl's right edge
  EXPECT_EQ(stir.counted(), 0);
  wiggle(10, kBowlX - 120, kBowlY);
  EXPECT_EQ(stir.counted(), 10);
}

// Past the limit frame a move steps neither the bowl nor the meter.
TEST_F(StirGesture, NothingCountsPastTheLimit) {
  bowlClip->gotoAndStop(Frame(31));
  Stir stir(*screen, bowlClip, meter, StirParams{30, 4, 92, 31, "", false}, [] {});
  takeTool(kOffX, kOffY);
  stir.start(tool);
  wiggle(10, kBowlX, kBowlY);
  EXPECT_EQ(stir.counted(), 0);
  EXPECT_EQ(bowlAt(), 31);
  EXPECT_FALSE(meter->visible());
}

// The parameters are chosen at each move: here by the bowl's frame, below and from 119 (the
// pan's two spreads with one tool), and without a meter clip.
TEST_F(StirGesture, ParametersChosenPerMove) {
  const StirParams first{30, 4, 92, 31, "", false}, second{169, 2, 98, 169, "", false};
  bowlClip->gotoAndStop(Frame(119));
  int done = 0;
  Stir stir(
      *screen, bowlClip, nullptr, [&] { return bowlAt() < 119 ? first : second; }, [&] { ++done; });
  takeTool(kOffX, kOffY);
  stir.start(tool);
  wiggle(48, kBowlX, kBowlY);
  EXPECT_EQ(done, 0) << "meter by two: not yet at 98";
  wiggle(1, kBowlX, kBowlY);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(bowlAt(), 169);
}

}  // namespace
}  // namespace kit_test
