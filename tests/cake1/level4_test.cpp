// Cupcake step 4, the tray station: the can sprays only while a finger is held (59 ticks in
// all), and the spoon follows spoon-fill: it scoops when empty over the bowl, fills the
// lower-numbered unfilled cup it is over when full, and otherwise stays on the finger. The step
// hands over 2.8 s after the sixth cup is filled.
#include "game/cake1/level4.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"

namespace cake1_test {
namespace {

using game::cake1::level4;
using game::cake1::SpoonDrop;
using game::cake1::spoonDrop;
using Kind = SpoonDrop::Kind;

struct DropCase {
  const char* name;
  bool full, overBowl;
  std::array<bool, 6> overCup, filled;
  Kind kind;
  int cup;
};

class SpoonFill : public ::testing::TestWithParam<DropCase> {};

TEST_P(SpoonFill, FirstMatchingRule) {
  const DropCase& c = GetParam();
  const SpoonDrop d = spoonDrop(c.full, c.overBowl, c.overCup, c.filled);
  EXPECT_EQ(d.kind, c.kind);
  EXPECT_EQ(d.cup, c.cup);
}

INSTANTIATE_TEST_SUITE_P(
    Cake1, SpoonFill,
    ::testing::Values(
        DropCase{"EmptyOverTheBowlScoops", false, true, {}, {}, Kind::Scoop, 0},
        DropCase{"FullOverTheBowlStays", true, true, {}, {}, Kind::Stays, 0},
        DropCase{"EmptyOverACupStays", false, false, {true}, {}, Kind::Stays, 0},
        DropCase{"FullOverACupFillsIt", true, false, {false, false, true}, {}, Kind::FillCup, 3},
        DropCase{"FullOverTwoCupsFillsTheLower",
                 true,
                 false,
                 {false, true, false, false, true},
                 {},
                 Kind::FillCup,
                 2},
        DropCase{"FullOverAFilledCupStays", true, false, {true}, {true}, Kind::Stays, 0},
        DropCase{"FullOverAFilledAndAnUnfilledFillsTheUnfilled",
                 true,
                 false,
                 {true, true},
                 {true, false},
                 Kind::FillCup,
                 2},
        DropCase{"FullElsewhereStays", true, false, {}, {}, Kind::Stays, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class TrayStation : public Cake1Fixture {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    toLevel(4);
  }
  std::shared_ptr<level4> step() const { return stepAs<level4>(); }
  std::shared_ptr<Clip> clip(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(step()->find(path));
  }
  /// The can dragged onto the tin (the intro has run out).
  void canOnTin() {
    ASSERT_TRUE(until([&] { return clip("item1")->x() == 760; }, 5000));
    dragTo(centre(*clip("item1")), centre(*step()->find("box.boxhit")));
    ASSERT_FALSE(clip("item1")->visible());
  }
  void holdTicks(int ticks) {
    press({640, 100});
    rt.advanceTicks(ticks);
    release({640, 100});
  }
  int sprayFrame() const { return clip("box.ob1")->currentFrame().number(); }
  std::pair<double, double> spoonHit() const { return centre(*step()->find("item2.hit")); }
  /// Moves the carried spoon so that its contact area sits on `target` and releases there.
  void spoonTo(std::pair<double, double> target) {
    auto s = clip("item2");
    auto hit = spoonHit();
    const double dx = target.first - hit.first, dy = target.second - hit.second;
    const std::pair<double, double> to{s->x() + dx, s->y() + dy};
    moveTo(to);
    release(to);
  }
  void sprayed() {
    canOnTin();
    advance(150);
    holdTicks(60);
    ASSERT_TRUE(until([&] { return step()->nxtVar == 2 && clip("item2")->x() == 780; }, 4000));
    advance(50);
  }
};

TEST_F(TrayStation, SprayingNeedsAHeldFingerAndStopsAt61) {
  canOnTin();
  EXPECT_EQ(sprayFrame(), 2);
  holdTicks(3);  // within the first 100 ms: not yet counted
  EXPECT_EQ(sprayFrame(), 2);
  advance(120);
  holdTicks(20);
  const int paused = sprayFrame();
  EXPECT_GE(paused, 20);
  EXPECT_EQ(clip("box.ob1.sp1")->currentFrame().number(), 2);  // the jet stops with the finger
  rt.advanceTicks(10);
  EXPECT_EQ(sprayFrame(), paused);
  holdTicks(61 - paused + 5);
  EXPECT_EQ(sprayFrame(), 61);
  ASSERT_TRUE(until([&] { return step()->nxtVar == 2; }, 4000));
  EXPECT_EQ(clip("box")->currentFrame().number(), 2);
}

TEST_F(TrayStation, SixCupsInAnyOrderThenTheHandOver2800MsLater) {
  sprayed();
  const auto bowlAt = centre(*step()->find("bowl1.bowlhit"));
  press(centre(*clip("item2")));
  ASSERT_EQ(step()->dummy_mc, clip("item2"));
  // A full spoon over the bowl stays on the finger; so does an empty one over a cup.
  spoonTo(centre(*step()->find("box.c1.hit")));
  EXPECT_TRUE(clip("item2")->visible());
  EXPECT_EQ(step()->count, 0);
  for (int k : {5, 2, 6, 1, 4, 3}) {
    spoonTo(bowlAt);
    ASSERT_FALSE(clip("item2")->visible()) << "no scoop before cup " << k;
    ASSERT_TRUE(until([&] { return clip("item2")->visible(); }, 2000));
    EXPECT_EQ(clip("item2")->currentFrame().number(), 2);
    spoonTo(bowlAt);
    EXPECT_TRUE(clip("item2")->visible()) << "a full spoon does not scoop again";
    spoonTo(centre(*step()->find("box.c" + std::to_string(k) + ".hit")));
    ASSERT_TRUE(step()->fr[k - 1]) << k;
    if (step()->count == 6) break;
    ASSERT_TRUE(until([&] { return clip("item2")->visible(); }, 2000));
    EXPECT_EQ(clip("item2")->currentFrame().number(), 1);
  }
  ASSERT_EQ(step()->count, 6);
  advance(2790);
  EXPECT_EQ(handOvers(), 0);
  advance(60);
  EXPECT_EQ(handOvers(), 1);
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cake1_test
