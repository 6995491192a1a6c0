// Cake step 2: the tilt the other way, the six pieces tapped in order, a press that takes item 3
// while it moves in, and the one hand-over.
#include "game/cake/level2.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level2;

// Drives step 2 by tilt readings, drags and taps, and follows progress by the bowl's frame: 1
// before the pour, 40 after it, 42 once item 3 is in.
class Level2Test : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(2);
  }
  std::shared_ptr<level2> step() const { return stepAs<level2>(); }
  std::shared_ptr<Clip> bowl() const { return step()->childAs<Clip>("bowl"); }
  std::shared_ptr<Clip> item(int n) const {
    return step()->childAs<Clip>("item" + std::to_string(n));
  }
  int frame() const { return bowl()->currentFrame().number(); }
  // Both the listener and the hand cursor must be there for an item to count as offered.
  bool offered(int n) const {
    return item(n)->hasEventListener(engine::events::MOUSE_DOWN) && item(n)->handCursor();
  }
  // Aims at the centre of the "bowlhit" child, not at the centre of the whole bowl.
  std::pair<double, double> bowlTarget() const {
    return centre(*bowl()->getChildByName("bowlhit"));
  }
  void drop(int n) {
    ASSERT_TRUE(until([&] { return offered(n); })) << "item " << n << " never offered";
    dragTo(centre(*item(n)), bowlTarget());
  }
  // Leaves the bowl at frame 40, which the tests need before item 2 is dropped.
  void pourOil() {
    drop(1);
    reading(0);
    ASSERT_TRUE(until([&] { return frame() == 40; }, 5000));
  }
  void tapPiece(int k) { tapOn(*bowl()->getChildByName("mm" + std::to_string(k))); }
};

TEST_F(Level2Test, TiltTheOtherWayStartsAboveMinusPointNineAndUndoesBelowMinusPointThree) {
  struct Case {
    const char* what;
    std::vector<double> readings;
    bool turning;
  };
  // Both bounds are strict. A reading of -0.5 lies above -0.9 and below -0.3, so it starts a turn
  // when none runs and undoes a running one: three in a row go on, off, on.
  const Case cases[] = {
      {"-0.9 starts nothing", {-0.9}, false},
      {"-0.3 starts a turn", {-0.3}, true},
      {"level starts a turn", {0}, true},
      {"-0.9 during the turn undoes it", {-0.3, -0.9}, false},
      {"-0.3 during the turn undoes nothing", {0, -0.3}, true},
      {"the band starts and stops on alternate readings", {-0.5, -0.5, -0.5}, true},
  };
  drop(1);
  // All cases share the one dropped item, so each must end upright and unpoured.
  for (const Case& c : cases) {
    for (double x : c.readings) reading(x);
    EXPECT_EQ(step()->accVar, c.turning) << c.what;
    // -1 undoes a running turn and cannot start one, so it fits whichever state the case left.
    reading(-1);  // back to upright before the next case
    // Longer than the second a pour takes, so a turn left running would move the bowl off frame 1.
    advance(1100);
    ASSERT_FALSE(step()->accVar);
    ASSERT_EQ(frame(), 1) << "no case may pour: " << c.what;
  }
  reading(0);
  advance(1100);
  EXPECT_GT(frame(), 1) << "a whole second of good readings pours";
}

TEST_F(Level2Test, PiecesAnswerOnlyInOrderAndOnlyToATapOnThemselves) {
  pourOil();
  drop(2);
  ASSERT_TRUE(until([&] { return offered(3); }));
  drop(3);
  ASSERT_EQ(frame(), 42);
  EXPECT_EQ(step()->armedPiece(), "mm1");
  tapPiece(3);
  advance(100);
  EXPECT_EQ(frame(), 42) << "a later piece waits for the first";
  // pressed on the piece, released away from it: no tap
  auto [x, y] = centre(*bowl()->getChildByName("mm1"));
  rt.pointerDown(x, y);
  rt.turn();
  rt.pointerUp(x + 300, y + 300);
  rt.turn();
  advance(100);
  EXPECT_EQ(frame(), 42);
  // Entry k - 1 is where the bowl rests waiting for piece k; the first, 42, is where it already
  // stands.
  const int stops[] = {42, 50, 56, 64, 69, 75};
  for (int k = 1; k <= 6; ++k) {
    // The frame alone is not enough: the bowl must also have stopped there before the piece is
    // tapped.
    ASSERT_TRUE(until([&] { return frame() == stops[k - 1] && !bowl()->isPlaying(); }, 3000))
        << "piece stop " << k;
    EXPECT_EQ(step()->armedPiece(), "mm" + std::to_string(k));
    EXPECT_TRUE(step()->getChildByName("hand_mc")->visible());
    tapPiece(k);
    // The hint goes at the tap itself and must be back by the next stop.
    EXPECT_FALSE(step()->getChildByName("hand_mc")->visible());
  }
  EXPECT_TRUE(until([&] { return offered(4); }, 5000)) << "after the sixth piece item 4 comes";
}

TEST_F(Level2Test, APressWhileItem3MovesInTakesIt) {
  pourOil();
  drop(2);
  ASSERT_TRUE(until([&] { return offered(3); }));
  advance(300);  // still on its way to (259.9, 507.4)
  const double x = item(3)->x();
  // Short of the 259.9 it is heading for, which proves the press below lands during the move.
  ASSERT_LT(x, 250);
  auto at = centre(*item(3));
  rt.pointerDown(at.first, at.second);
  rt.turn();
  EXPECT_TRUE(item(3)->dragging());
  const double held = item(3)->x();
  // Long enough for a move still running to shift the item away from `held`.
  advance(1000);
  EXPECT_NEAR(item(3)->x(), held, 1e-9) << "the move stopped; the item is on the finger";
  rt.pointerMove(bowlTarget().first, bowlTarget().second);
  rt.pointerUp(bowlTarget().first, bowlTarget().second);
  rt.turn();
  EXPECT_EQ(frame(), 42);
}

}  // namespace
}  // namespace cake_test
