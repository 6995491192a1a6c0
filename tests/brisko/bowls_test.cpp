// Brisko steps 3 and 4, the two mixing bowls: bottles that open with their sound at every take
// and come home shut, mixes that end exactly on their frame, the shaker's four shake pairs and
// the stir that takes 98 counted moves before the bowl lands on its last frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

/// What a child does with each item of a step, in order.
enum class Work { Tilt, Drop, Shake, Stir };

struct BowlStep {
  int step;
  std::vector<Work> items;
  std::vector<int> mixEnds;  ///< the end frame of each drop-and-mix, in order
  int stirFrom, stirTo;      ///< the bowl's frame when the stir begins, and where it lands
};

const BowlStep kStep3{3,
                      {Work::Tilt, Work::Tilt, Work::Tilt, Work::Drop, Work::Tilt, Work::Tilt,
                       Work::Drop, Work::Stir},
                      {140, 255},
                      255,
                      356};
const BowlStep kStep4{
    4, {Work::Tilt, Work::Tilt, Work::Shake, Work::Tilt, Work::Drop, Work::Stir}, {225}, 225, 325};

class BriskoBowls : public BriskoFixture {
 protected:
  std::shared_ptr<Clip> meter() const { return child("loader"); }
  std::shared_ptr<Clip> overlay() const { return root->hintOverlay("dis_screen2"); }
  void shakePair() { reading(0.5, -0.5, 1); }
  /// Works items 1 to `before` - 1 of `s` as a child would.
  void workUpTo(const BowlStep& s, int before) {
    size_t mix = 0;
    for (int n = 1; n < before; ++n) {
      switch (s.items[size_t(n - 1)]) {
        case Work::Tilt:
          tiltPour(n);
          break;
        case Work::Drop:
          ASSERT_TRUE(waitOffer(n)) << "item " << n << tail();
          dropItem(n);
          ASSERT_TRUE(waitStopped());
          holdToMix(s.mixEnds[mix++]);
          ASSERT_TRUE(waitStopped());
          break;
        case Work::Shake:
          ASSERT_TRUE(waitOffer(n)) << "item " << n << tail();
          dropItem(n);
          for (int pair = 0; pair < 4; ++pair) {
            advance(100);
            shakePair();
            ASSERT_TRUE(waitStopped());
          }
          break;
        case Work::Stir:
          FAIL() << "the stir is the last item";
      }
    }
  }
  /// One pointer move of the tool on the finger to (x, y).
  void move(double x, double y) { moveTo({x, y}); }
};

void PrintTo(const BowlStep& s, std::ostream* os) {
  *os << "step " << s.step;
}

class Stirring : public BriskoBowls, public ::testing::WithParamInterface<BowlStep> {};

TEST_P(Stirring, NinetyEightCountedMovesThenTheBowlLands) {
  const BowlStep& s = GetParam();
  toLevel(s.step);
  const int tool = int(s.items.size());
  workUpTo(s, tool);
  ASSERT_TRUE(waitOffer(tool)) << tail();
  ASSERT_EQ(frame(), s.stirFrom);
  EXPECT_FALSE(meter()->visible());
  const auto [cx, cy] = centre(*bowl());
  press(centre(*item(tool)));
  ASSERT_EQ(rt.stage().dragged(), item(tool));
  EXPECT_TRUE(overlay()->visible());
  EXPECT_EQ(overlay()->currentFrame().number(), 4);
  EXPECT_FALSE(child("hand_mc")->visible());
  // the first move brings the tool over the bowl and counts
  int counted = 0;
  for (; counted < 40; ++counted) move(cx + (counted % 2 ? 30 : -30), cy);
  EXPECT_EQ(frame(), s.stirFrom + 40);
  // moves off the bowl count nothing; lifting the finger keeps the tool in hand
  move(cx, 60);
  move(cx + 10, 60);
  release({cx + 10, 60});
  EXPECT_EQ(frame(), s.stirFrom + 40);
  EXPECT_EQ(meter()->currentFrame().number(), 41);
  EXPECT_EQ(rt.stage().dragged(), item(tool));
  press({cx + 10, 60});
  for (; counted < 97; ++counted) move(cx + (counted % 2 ? 30 : -30), cy);
  EXPECT_EQ(frame(), s.stirFrom + 97);
  EXPECT_TRUE(meter()->visible());
  move(cx, cy);  // the 98th
  EXPECT_EQ(frame(), s.stirTo);
  EXPECT_FALSE(meter()->visible());
  EXPECT_EQ(meter()->currentFrame().number(), 1);
  EXPECT_FALSE(overlay()->visible());
  EXPECT_FALSE(rt.stage().dragged());
  release({cx, cy});
  // the tool flies home; the step hands over 1000 ms after it is there
  advance(1900);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 300)) << tail();
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Brisko, Stirring, ::testing::Values(kStep3, kStep4),
                         [](const auto& info) { return "step" + std::to_string(info.param.step); });

struct MixCase {
  BowlStep step;
  int item;
  int end;
};

void PrintTo(const MixCase& c, std::ostream* os) {
  *os << "step " << c.step.step << " item " << c.item << " to " << c.end;
}

class Mixing : public BriskoBowls, public ::testing::WithParamInterface<MixCase> {};

TEST_P(Mixing, EndsExactlyOnItsFrame) {
  const MixCase& c = GetParam();
  toLevel(c.step.step);
  workUpTo(c.step, c.item);
  ASSERT_TRUE(waitOffer(c.item)) << tail();
  dropItem(c.item);
  ASSERT_TRUE(waitStopped());
  const int start = frame();
  const int loops = sounds("Mixer");
  // a finger already down when the mix is armed counts only from its next press
  rt.pointerDown(mixSpot.first, mixSpot.second);
  rt.turn();
  advance(300);
  EXPECT_EQ(frame(), start);
  rt.pointerUp(mixSpot.first, mixSpot.second);
  rt.turn();
  // held in two goes: lifting the finger stops the bowl and the loop
  rt.pointerDown(mixSpot.first, mixSpot.second);
  rt.turn();
  advance(300);
  rt.pointerUp(mixSpot.first, mixSpot.second);
  rt.turn();
  const int lifted = frame();
  EXPECT_GT(lifted, start);
  EXPECT_LT(lifted, c.end);
  advance(300);
  EXPECT_EQ(frame(), lifted);
  EXPECT_EQ(sounds("Mixer"), loops + 1);
  rt.pointerDown(mixSpot.first, mixSpot.second);
  rt.turn();
  advance(3000);  // held well past the end
  EXPECT_EQ(frame(), c.end);
  rt.pointerUp(mixSpot.first, mixSpot.second);
  rt.turn();
  EXPECT_FALSE(overlay()->visible());
  // the mixed item is back home used, and the next one is offered
  ASSERT_TRUE(waitOffer(c.item + 1)) << tail();
  EXPECT_EQ(frame(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Brisko, Mixing,
                         ::testing::Values(MixCase{kStep3, 4, 140}, MixCase{kStep3, 7, 255},
                                           MixCase{kStep4, 5, 225}),
                         [](const auto& info) { return "end" + std::to_string(info.param.end); });

class Bottles : public BriskoBowls, public ::testing::WithParamInterface<int> {};

TEST_P(Bottles, OpenAtEveryTakeAndComeHomeShut) {
  const int n = GetParam();
  toLevel(3);
  workUpTo(kStep3, n);
  ASSERT_TRUE(waitOffer(n)) << tail();
  const int before = sounds("bottleopen");
  const auto home = centre(*item(n));
  press(home);
  EXPECT_EQ(sounds("bottleopen"), before + 1);
  EXPECT_EQ(item(n)->currentFrame().number(), 2) << "open in hand";
  // let go beside the bowl: home in 1 s, shut, offered again
  moveTo({1200, 150});
  release({1200, 150});
  advance(1050);
  EXPECT_EQ(item(n)->currentFrame().number(), 1);
  ASSERT_TRUE(waitOffer(n));
  press(centre(*item(n)));
  EXPECT_EQ(sounds("bottleopen"), before + 2);
  EXPECT_EQ(item(n)->currentFrame().number(), 2);
  // poured: it comes back beside the bowl shut
  moveTo(hitCentre());
  release(hitCentre());
  reading(0.5);
  advance(1100);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(item(n)->currentFrame().number(), 1);
  EXPECT_TRUE(item(n)->visible());
}

INSTANTIATE_TEST_SUITE_P(Brisko, Bottles, ::testing::Values(2, 6),
                         [](const auto& info) { return "item" + std::to_string(info.param); });

TEST_F(BriskoBowls, TheShakerTakesExactlyFourPairs) {
  toLevel(4);
  workUpTo(kStep4, 3);
  ASSERT_TRUE(waitOffer(3)) << tail();
  dropItem(3);
  auto shaker = item(3);
  EXPECT_DOUBLE_EQ(shaker->x(), bowl()->x() + 50);
  EXPECT_DOUBLE_EQ(shaker->y(), bowl()->y() - 80);
  EXPECT_DOUBLE_EQ(shaker->rotation(), -120);
  const int rests[] = {88, 103, 124};
  for (int pair = 0; pair < 3; ++pair) {
    advance(100);
    shakePair();
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), rests[pair]) << "pair " << pair + 1;
    EXPECT_FALSE(shaker->visible()) << "the bowl shows the shaker from the first pair on";
    EXPECT_TRUE(overlay()->visible());
  }
  EXPECT_EQ(sounds("powder"), 3);
  advance(100);
  shakePair();
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 140);
  EXPECT_EQ(sounds("powder"), 4);
  EXPECT_TRUE(shaker->visible()) << "back beside the bowl, on its way home";
  ASSERT_TRUE(waitOffer(4)) << tail();
}

TEST_F(BriskoBowls, OnlyAReadingInsideTheTiltWindowPours) {
  toLevel(3);
  ASSERT_TRUE(waitOffer(1)) << tail();
  dropItem(1);
  for (double x : {0.3, 0.7, 0.95, 0.1, -0.5}) {
    reading(x);
    advance(1200);
    EXPECT_EQ(item(1)->rotation(), 0) << "reading " << x;
    EXPECT_EQ(frame(), 1) << "reading " << x;
  }
  reading(0.31);
  advance(1100);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 15);
  EXPECT_EQ(sounds("objectPut"), 1);
}

}  // namespace
}  // namespace brisko_test
