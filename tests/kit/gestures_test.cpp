// The kit's gestures used on their own: the bite area's bounds, hold-to-drive of a clip (pace,
// pause and resume, the end and its one call, a loop) and a tap stop taken once.
#include <gtest/gtest.h>

#include <ostream>

#include "../cookie/cookie_fixture.h"
#include "game/kit/gestures/hold_to_drive.h"
#include "game/kit/gestures/tap_stop.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using game::kit::BiteArea;
using game::kit::DriveParams;
using game::kit::HoldToDrive;
using game::kit::TapStop;
using game::kit::TapStopAction;

struct BiteCase {
  const char* name;
  BiteArea area;
  double x, y;
  bool bite;
  friend void PrintTo(const BiteCase& c, std::ostream* os) { *os << c.name; }
};

constexpr BiteArea kPlate{450, 750, true, 400, 550, false};  // both axes, bounds exclusive
constexpr BiteArea kBand{400, 900, false, 0, 0, true};       // x only, bounds inclusive

class BiteAreas : public ::testing::TestWithParam<BiteCase> {};

TEST_P(BiteAreas, BoundsAsTheTableSays) {
  const BiteCase c = GetParam();
  EXPECT_EQ(c.area.contains(c.x, c.y), c.bite);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BiteAreas,
    ::testing::Values(BiteCase{"plate centre", kPlate, 600, 475, true},
                      BiteCase{"plate left bound", kPlate, 450, 475, false},
                      BiteCase{"plate right bound", kPlate, 750, 475, false},
                      BiteCase{"plate top bound", kPlate, 600, 400, false},
                      BiteCase{"plate bottom bound", kPlate, 600, 550, false},
                      BiteCase{"band left bound anywhere up", kBand, 400, 10, true},
                      BiteCase{"band right bound anywhere down", kBand, 900, 700, true},
                      BiteCase{"left of the band", kBand, 399, 300, false}),
    cooking::test::CaseName{});

class Gestures : public cookie_test::CookieFixture {
 protected:
  void hold() {
    rt.pointerDown(900, 250);
    rt.turn();
  }
  void lift() {
    rt.pointerUp(900, 250);
    rt.turn();
  }
};

// The bowl of step 4 driven at two ticks a frame: a release pauses, a new press goes on, the end
// frame calls back once and the drive takes no more presses.
TEST_F(Gestures, HoldToDriveAClip) {
  toLevel(4);
  int ends = 0;
  DriveParams p;
  p.endFrame = 21;
  p.pace = 2;
  HoldToDrive drive(*step(), bowl(), p, [&] { ++ends; });
  drive.start();
  rt.advanceTicks(4);
  EXPECT_EQ(frame(), 1) << "nothing moves without a finger";
  hold();
  rt.advanceTicks(10);
  EXPECT_EQ(frame(), 6);
  lift();
  rt.advanceTicks(10);
  EXPECT_EQ(frame(), 6) << "paused";
  hold();
  rt.advanceTicks(40);
  EXPECT_EQ(frame(), 21);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(drive.running());
  lift();
  hold();
  rt.advanceTicks(10);
  EXPECT_EQ(frame(), 21);
  lift();
}

TEST_F(Gestures, HoldToDriveLoops) {
  toLevel(4);
  int ends = 0;
  DriveParams p;
  p.endFrame = 5;
  p.loop = true;
  p.loopFrom = 2;
  HoldToDrive drive(*step(), bowl(), p, [&] { ++ends; });
  drive.start();
  hold();
  rt.advanceTicks(6);  // 2, 3, 4, 5 = back to 2, then 3, 4
  EXPECT_EQ(frame(), 4);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(drive.running());
  lift();
}

// With an arm delay, a finger put down during the delay does not drive (not even once the delay
// is over), and a drive stopped during the delay never arms; the page shows the hand while armed.
TEST_F(Gestures, HoldToDriveArmsAfterItsDelay) {
  toLevel(4);
  DriveParams p;
  p.endFrame = 21;
  p.armDelayMs = 100;
  p.pageHandCursor = true;
  HoldToDrive drive(*step(), bowl(), p, [] {});
  drive.start();
  hold();
  advance(300);
  EXPECT_EQ(frame(), 1) << "the finger was down before the drive was armed";
  EXPECT_TRUE(root->buttonMode());
  lift();
  hold();
  rt.advanceTicks(3);
  EXPECT_EQ(frame(), 4);
  lift();
  drive.stop();
  EXPECT_FALSE(root->buttonMode());

  HoldToDrive stopped(*step(), bowl(), p, [] {});
  stopped.start();
  stopped.stop();
  advance(300);
  hold();
  rt.advanceTicks(3);
  EXPECT_EQ(frame(), 4) << "stopped before it was armed";
  EXPECT_FALSE(root->buttonMode());
  lift();
}

// A tap stop takes its tap once: the bowl moves to its frame and holds, the callback runs, and a
// second tap does nothing until the stop is armed again.
TEST_F(Gestures, TapStopTakenOnce) {
  toLevel(4);
  int called = 0;
  TapStop stopAt(*step(), "bowl", {"bowl", 41, false, "click", [&] { ++called; }});
  tapOn(*bowl());
  EXPECT_EQ(called, 0) << "not armed yet";
  stopAt.arm();
  tapOn(*bowl());
  EXPECT_EQ(frame(), 41);
  EXPECT_FALSE(bowl()->isPlaying());
  EXPECT_EQ(called, 1);
  tapOn(*bowl());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(stopAt.taps(), 1);
  EXPECT_FALSE(stopAt.armed());
}

}  // namespace
}  // namespace kit_test
