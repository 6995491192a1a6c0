// Brisko step 7, the pan station: the spatula's spreads and the spoon's stirs take 23, 23, 23,
// 22 and 49 counted moves, moves off the pan count nothing, the bar is taken four times and the
// milk twice, and the step hands over 1000 ms after the pan's last frame. A late flight home of
// the spatula runs the sequencer for the spatula, even when the pan has by then handed the
// finger the next piece.
#include "game/brisko/level7.h"

#include <gtest/gtest.h>

#include <vector>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

using game::brisko::level7;

class Pan : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(7);
  }
  std::shared_ptr<level7> step() const { return stepAs<level7>(); }
  std::pair<double, double> panHit() const { return hitCentre(); }
  /// The blocker is down (it covers the spatula's slide out).
  void waitUnblocked() {
    ASSERT_TRUE(until([&] { return !child("stop_mc")->visible(); }, 2000));
  }
  void releaseAt(std::pair<double, double> at) {
    moveTo(at);
    release(at);
  }
  /// Takes item `n` (the bar gives a piece) and drops it in the pan.
  void putIn(int n) {
    ASSERT_TRUE(waitOffer(n)) << n << tail();
    waitUnblocked();
    press(centre(*item(n)));
    releaseAt(panHit());
  }
  /// Moves the tool on the finger to and fro over the pan until its stir is done; the moves made.
  int stir(const game::kit::Stir& s) {
    const auto [x, y] = panHit();
    int moves = 0;
    while (s.running() && moves < 200) {
      moveTo({x + (moves % 2 ? 60 : -60), y});
      ++moves;
    }
    return moves;
  }
  void tapPan() {
    ASSERT_TRUE(until([&] { return step()->panArmed(); }, 3000)) << frame() << tail();
    tapCentre(*bowl());
    rt.advanceTicks(1);
  }
  /// The step from its start to the end of the first spread.
  void toFirstSpread() {
    putIn(1);
    putIn(2);
    ASSERT_TRUE(waitOffer(3)) << tail();
    press(centre(*item(3)));
    ASSERT_TRUE(step()->spread().running());
  }
};

TEST_F(Pan, TheStirsTakeTheirMovesAndTheStepHandsOverAfterTheLastFrame) {
  std::vector<int> moves;
  toFirstSpread();
  // Off the pan: nothing counts, the meter stays.
  for (auto at : {std::pair{640.0, 150.0}, std::pair{700.0, 160.0}}) moveTo(at);
  EXPECT_EQ(step()->spread().counted(), 0);
  EXPECT_EQ(frame(), 7);
  moves.push_back(stir(step()->spread()));
  EXPECT_EQ(frame(), 31);
  tapPan();
  for (int piece = 2; piece <= 4; ++piece) {
    {
      auto [cx, cy] = centre(*item(1));
      auto t = rt.stage().hitTarget(cx, cy);
    }
    putIn(1);
    ASSERT_TRUE(until([&] { return step()->spoon().running(); }, 2000)) << piece << tail();
    moves.push_back(stir(step()->spoon()));
    EXPECT_FALSE(child("obj2")->visible());
  }
  EXPECT_EQ(frame(), 112);
  putIn(2);
  ASSERT_TRUE(waitOffer(3)) << tail();
  press(centre(*item(3)));
  moves.push_back(stir(step()->spread()));
  EXPECT_EQ(frame(), 169);
  EXPECT_EQ(moves, (std::vector<int>{23, 23, 23, 22, 49}));
  EXPECT_EQ(item(1)->currentFrame().number(), 5) << "the bar was taken four times";
  EXPECT_EQ(item(2)->currentFrame().number(), 3) << "the milk twice";
  for (int stop : {175, 179, 184, 186, 187, 189}) {
    tapPan();
    ASSERT_TRUE(until([&] { return !bowl()->isPlaying(); }, 2000));
    EXPECT_EQ(frame(), stop);
  }
  EXPECT_FALSE(step()->panArmed()) << "no tap at the last frame";
  advance(960);
  EXPECT_EQ(handOvers(), 0);
  advance(60);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(Pan, ALateFlightHomeRunsTheSequencerOfTheSpatula) {
  toFirstSpread();
  stir(step()->spread());
  ASSERT_EQ(frame(), 31);
  // The pan is tapped at once; its cut offers the bar while the spatula is still flying home,
  // and the next piece is in the pan, the spoon on the finger, before the spatula lands.
  tapPan();
  ASSERT_TRUE(waitOffer(1, 900)) << tail();
  press(centre(*item(1)));
  ASSERT_EQ(step()->dummy(), child("obj1"));
  releaseAt(panHit());
  ASSERT_TRUE(until([&] { return step()->spoon().running(); }, 300)) << tail();
  ASSERT_EQ(frame(), 37);
  const double milkX = item(2)->x();
  advance(1200);
  EXPECT_DOUBLE_EQ(item(3)->x(), game::brisko::kSpatulaGone.x) << "the spatula slid out";
  EXPECT_DOUBLE_EQ(item(2)->x(), milkX) << "the milk did not come back";
  EXPECT_FALSE(offered(*item(2)));
  EXPECT_TRUE(step()->spoon().running());
  auto card = root->findAs<Clip>("dis_screen2");
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->visible()) << "the spoon's hint stays up";
  EXPECT_EQ(card->currentFrame().number(), 7);
  EXPECT_EQ(stir(step()->spoon()), 23);
  EXPECT_EQ(frame(), 61);
}

}  // namespace
}  // namespace brisko_test
