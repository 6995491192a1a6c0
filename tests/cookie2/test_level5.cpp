// The oven station of cookie step 5 on the virtual clock, in the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cookie2_fixture.h"
#include "engine/display/text_field.h"
#include "tests/engine/case_name.h"

namespace cookie2_test {
namespace {

using engine::display::Clip;
using engine::display::Frame;
using engine::display::TextField;
using game::cookie::level5;
using game::kit::OvenClip;

/// Where the oven stands when a tap arrives.
enum class At { Intro, Closed, Offered, Inside, ClosedTray, Baking, Baked, SwitchedOff, Open };

const char* name(At at) {
  switch (at) {
    case At::Intro:
      return "intro";
    case At::Closed:
      return "closed";
    case At::Offered:
      return "offered";
    case At::Inside:
      return "inside";
    case At::ClosedTray:
      return "closed with the tray";
    case At::Baking:
      return "baking";
    case At::Baked:
      return "baked";
    case At::SwitchedOff:
      return "switched off";
    case At::Open:
      return "open again";
  }
  // The switch names every At value and has no default, so this is reached only by a number cast
  // from outside the enum.
  return "?";
}

// Brings the shell to step 5 before each test and keeps the screen, its oven and the time it was
// built. Tests move on either through reach, which plays the step hold by hold, or by absolute
// times counted from built.
class OvenStep : public Cookie2Fixture {
 protected:
  void SetUp() override {
    Cookie2Fixture::SetUp();
    toLateStep(5);
    s = step<level5>();
    ASSERT_TRUE(s);
    oven = s->childAs<OvenClip>("ovan");
    ASSERT_TRUE(oven);
    // The build time comes from the log because toLateStep polls in 50 ms advances, so the clock
    // can already stand past the build when it returns.
    built = lastTime({"\"op\":\"built\"", "cookie.level5"});
    ASSERT_GE(built, 0);
  }
  void tapArea(const char* area) { tapObj(*oven->getChildByName(area)); }
  void tapDoor() { tapArea("hit"); }
  void tapSwitch() { tapArea("hit1"); }
  // Goes one tick at a time, 300 at most, so that it returns on the first tick that shows the
  // frame. Tests that time something from that frame rely on this.
  void waitFrame(int frame) {
    for (int i = 0; i < 300 && oven->currentFrame() != Frame(frame); ++i) rt.advanceTicks(1);
    ASSERT_EQ(oven->currentFrame(), Frame(frame));
  }
  void dropTray() {
    auto tray = s->getChildByName("item1");
    auto target = centre(*oven->getChildByName("bowlhit"));
    dragTo(*tray, target.x, target.y);
  }
  /// Plays the step correctly up to `at`.
  void reach(At at) {
    // The holds are passed in the order of the enum, each one building on the taps before it, so a
    // new hold has to be added at its place in that order.
    if (at == At::Intro) return;
    advanceTo(built + 600);
    if (at == At::Closed) return;
    tapDoor();
    waitFrame(10);
    if (at == At::Offered) return;
    advance(2000);  // the zoom-in ends
    dropTray();
    ASSERT_EQ(oven->currentFrame(), Frame(11));
    if (at == At::Inside) return;
    tapDoor();
    waitFrame(20);
    if (at == At::ClosedTray) return;
    tapSwitch();
    // Baking and Baked both show frame 40 and differ only in the countdown: this branch returns as
    // soon as the frame is reached, while the 6100 ms below outlast the 20 ticks of 300 ms, 6000
    // ms in all.
    if (at == At::Baking) {
      waitFrame(40);
      return;
    }
    advance(6100);
    ASSERT_EQ(oven->currentFrame(), Frame(40));
    if (at == At::Baked) return;
    tapSwitch();
    if (at == At::SwitchedOff) return;
    tapDoor();
    waitFrame(51);
  }
  std::shared_ptr<level5> s;
  std::shared_ptr<OvenClip> oven;
  double built = 0;
};

struct TapCase {
  At at;
  const char* area;   ///< "hit" (the door) or "hit1" (the switch, where both switch areas lie)
  const char* taken;  ///< the oven's tap that answers, or "" when the tap is ignored
  // googletest finds this friend by argument-dependent lookup and prints a case as, for example,
  // "baking hit1" instead of raw bytes.
  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << name(c.at) << ' ' << c.area; }
};

class OvenTapTable : public OvenStep, public ::testing::WithParamInterface<TapCase> {};

TEST_P(OvenTapTable, OnlyTheAwaitedTapIsTaken) {
  const TapCase c = GetParam();
  reach(c.at);
  // A failed ASSERT inside reach or its helpers leaves only that function, so without this check
  // the test would go on tapping an oven in the wrong state.
  ASSERT_FALSE(HasFatalFailure());
  const int frame = oven->currentFrame().number();
  const size_t before = count("oven");
  tapArea(c.area);
  rt.advanceTicks(2);
  const std::string tag = std::string("\"tap\":\"") + c.taken + "\"";
  if (*c.taken) {
    EXPECT_EQ(count("oven"), before + 1) << name(c.at) << " " << c.area;
    // Compares the newest line with the expected tap to the newest oven line of any kind. Had
    // another tap answered, the expected one would be older, or -1 if it never occurred, and the
    // times would differ.
    EXPECT_DOUBLE_EQ(lastTime({"\"ev\":\"oven\"", tag}), lastTime({"\"ev\":\"oven\""}))
        << name(c.at) << ": another tap answered";
  } else {
    EXPECT_EQ(count("oven"), before) << name(c.at) << " " << c.area;
    // An ignored tap leaves a holding oven where it stood.
    if (!oven->isPlaying()) {
      EXPECT_EQ(oven->currentFrame().number(), frame) << name(c.at);
    }
  }
}

// Nine holds times two areas give 18 cases, of which five are answered. A new At value needs a row
// for each area, since nothing checks that the table is complete.
INSTANTIATE_TEST_SUITE_P(
    EveryAreaInEveryHold, OvenTapTable,
    ::testing::Values(TapCase{At::Intro, "hit", ""}, TapCase{At::Intro, "hit1", ""},
                      TapCase{At::Closed, "hit", "door"}, TapCase{At::Closed, "hit1", ""},
                      TapCase{At::Offered, "hit", ""}, TapCase{At::Offered, "hit1", ""},
                      TapCase{At::Inside, "hit", "door"}, TapCase{At::Inside, "hit1", ""},
                      TapCase{At::ClosedTray, "hit", ""}, TapCase{At::ClosedTray, "hit1", "start"},
                      TapCase{At::Baking, "hit", ""}, TapCase{At::Baking, "hit1", ""},
                      TapCase{At::Baked, "hit", ""}, TapCase{At::Baked, "hit1", "stop"},
                      TapCase{At::SwitchedOff, "hit", "door"}, TapCase{At::SwitchedOff, "hit1", ""},
                      TapCase{At::Open, "hit", ""}, TapCase{At::Open, "hit1", ""}),
    cooking::test::CaseName{});

TEST_F(OvenStep, CountdownShowsNineteenDownToOneAndNeverZero) {
  reach(At::ClosedTray);
  ASSERT_FALSE(HasFatalFailure());
  auto field = s->childAs<TextField>("time_txt");
  ASSERT_TRUE(field);
  tapSwitch();
  const double tapped = rt.now();
  EXPECT_TRUE(s->getChildByName("stop_mc")->visible());
  std::vector<std::string> shown;
  for (int k = 1; k <= 20; ++k) {
    // Looks 1 ms before each tick, when the text of the previous one must still stand: before tick
    // 2 it is 21 - 2 = 19, before tick 20 it is 1. Before tick 1 nothing has been counted, so that
    // text is not checked.
    advanceTo(tapped + k * 300 - 1);
    if (k > 1) {
      EXPECT_EQ(field->text(), std::to_string(21 - k)) << "just before tick " << k;
    }
    advanceTo(tapped + k * 300);
    // Tick 20 hides the field, so only ticks 1 to 19 add a text and a 0 would show up as an extra
    // entry.
    if (field->visible()) shown.push_back(field->text());
    if (k == 10) {
      EXPECT_EQ(recorder->loopId(), "ovanrun");
    }
  }
  std::vector<std::string> expected;
  for (int n = 19; n >= 1; --n) expected.push_back(std::to_string(n));
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(field->visible());
  EXPECT_FALSE(s->getChildByName("stop_mc")->visible());
  EXPECT_EQ(recorder->loopId(), "");
  EXPECT_EQ(s->tcount(), 20);
  auto hand = s->getChildByName("hand_mc");
  EXPECT_TRUE(hand->visible());
  EXPECT_DOUBLE_EQ(hand->x(), 917);
  EXPECT_DOUBLE_EQ(hand->y(), 400);
  // The countdown is over for good.
  advance(3000);
  EXPECT_FALSE(field->visible());
}

TEST_F(OvenStep, OneHandOverASecondAfterTheDoorReopens) {
  reach(At::SwitchedOff);
  ASSERT_FALSE(HasFatalFailure());
  tapDoor();
  waitFrame(51);
  const double opened = rt.now();
  // Getting to step 5 already went through a hand-over, so the counts below are relative to this
  // one.
  const size_t before = count("handover");
  advanceTo(opened + 999);
  EXPECT_EQ(count("handover"), before);
  advanceTo(opened + 1001);
  EXPECT_EQ(count("handover", {"\"accepted\":true"}), before + 1);
  EXPECT_NEAR(lastTime({"\"ev\":\"handover\""}), opened + 1000, 1);
  // More taps on the open oven change nothing; step 6 follows.
  tapDoor();
  tapSwitch();
  advance(3000);
  EXPECT_EQ(count("handover"), before + 1);
  EXPECT_EQ(root->lev, 6);
  EXPECT_TRUE(step<game::cookie::level6>());
}

TEST_F(OvenStep, ATrayDroppedBesideTheOvenFliesHomeAndIsOfferedAgain) {
  reach(At::Offered);
  ASSERT_FALSE(HasFatalFailure());
  advance(2000);
  auto tray = s->getChildByName("item1");
  const double homeX = tray->x(), homeY = tray->y();
  dragTo(*tray, 200, 150);
  EXPECT_EQ(oven->currentFrame(), Frame(10));
  // While it flies home a press does nothing.
  advance(300);
  tapObj(*tray);
  EXPECT_FALSE(tray->dragging());
  // With the 300 ms above this makes at least 1100 ms since the release, by which time the tray
  // must be exactly home and offered again.
  advance(800);
  EXPECT_DOUBLE_EQ(tray->x(), homeX);
  EXPECT_DOUBLE_EQ(tray->y(), homeY);
  EXPECT_TRUE(tray->handCursor());
  dropTray();
  EXPECT_EQ(oven->currentFrame(), Frame(11));
  EXPECT_FALSE(tray->visible());
  auto hand = s->getChildByName("hand_mc");
  EXPECT_DOUBLE_EQ(hand->x(), oven->x() - 200);
  EXPECT_DOUBLE_EQ(hand->y(), oven->y() - 50);
}

TEST_F(OvenStep, TrayZoomsInElasticallyFromNothingAt510Ms) {
  auto tray = s->getChildByName("item1");
  EXPECT_FALSE(tray->visible());
  // The samples at 505 and 530 ms enclose the start of the zoom: hidden before it, then visible at
  // under a twentieth of full size.
  advanceTo(built + 505);
  EXPECT_FALSE(tray->visible());
  advanceTo(built + 530);
  EXPECT_TRUE(tray->visible());
  EXPECT_LT(tray->scaleX(), 0.05);
  advanceTo(built + 2600);
  EXPECT_DOUBLE_EQ(tray->scaleX(), 1.0);
  auto hand = s->getChildByName("hand_mc");
  EXPECT_TRUE(hand->visible());
  // No tap has been made yet, so this is the hand's place for the first hint, at the closed oven.
  EXPECT_DOUBLE_EQ(hand->x(), oven->x() + 50);
}

}  // namespace
}  // namespace cookie2_test
