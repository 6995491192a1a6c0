// Brisko step 5, chocolate into the bowl: four pieces taken from the bar one at a time, each
// staying on the finger until it is let go over the bowl; the bar, the piece and the bowl step
// one frame each time, and the step hands over once, 1000 ms after the fourth drop.
#include "game/brisko/level5.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

class PiecesStep : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(5);
    ASSERT_TRUE(waitOffer(1)) << tail();
  }
  std::shared_ptr<Clip> piece() const { return child("obj"); }
};

TEST_F(PiecesStep, FourPiecesStepBarPieceAndBowl) {
  EXPECT_EQ(frame(), 1);
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(waitOffer(1)) << "take " << k << tail();
    press(centre(*item(1)));
    EXPECT_EQ(item(1)->currentFrame().number(), k + 1) << "take " << k;
    EXPECT_EQ(piece()->currentFrame().number(), k + 1) << "take " << k;
    EXPECT_TRUE(piece()->visible());
    auto hand = child("hand_mc");
    EXPECT_TRUE(hand->visible());
    EXPECT_DOUBLE_EQ(hand->x(), bowl()->x() - 300);
    EXPECT_DOUBLE_EQ(hand->y(), bowl()->y() - 50);
    EXPECT_FALSE(offered(*item(1))) << "nothing is offered while a piece is out";
    moveTo(hitCentre());
    release(hitCentre());
    EXPECT_FALSE(piece()->visible());
    EXPECT_EQ(frame(), k + 1) << "drop " << k;
    EXPECT_EQ(sounds("objectPut"), 2 * k) << "at each take and each drop";
  }
  advance(500);
  EXPECT_EQ(frame(), 5) << "the bowl never plays by itself";
  EXPECT_FALSE(offered(*item(1)));
  advance(480);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 100)) << tail();
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(PiecesStep, APieceLetGoBesideTheBowlStaysOnTheFinger) {
  press(centre(*item(1)));
  moveTo({1150, 200});
  release({1150, 200});
  EXPECT_EQ(rt.stage().dragged(), piece());
  EXPECT_EQ(frame(), 1);
  EXPECT_FALSE(offered(*item(1)));
  moveTo(hitCentre());
  release(hitCentre());
  EXPECT_EQ(frame(), 2);
  EXPECT_TRUE(waitOffer(1));
}

}  // namespace
}  // namespace brisko_test
