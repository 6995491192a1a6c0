// Brisko step 6, three batches carried out: the first piece stops the bowl at once at frame 2,
// each mix ends exactly at 49, 99 and 149 however long the finger stays down, the bowl takes no
// tap before the butter has gone, anything released off its target stays on the finger, the
// board, the pieces, the batches and the raisins step a frame each time, and the second bowl
// goes 1 to 4, the step handing over 1000 ms after the third carry.
#include "game/brisko/level6.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

using game::brisko::level6;

struct Batch {
  int pieceStop, raisinsStop, mixFrom, mixEnd, tapped;
};
constexpr Batch kBatches[] = {
    {2, 20, 21, 49, 50}, {52, 71, 72, 99, 100}, {102, 121, 122, 149, 150}};

class Batches : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(6);
  }
  std::shared_ptr<level6> step() const { return stepAs<level6>(); }
  void releaseAt(std::pair<double, double> at) {
    moveTo(at);
    release(at);
  }
  bool unblocked() {
    return until([&] { return !child("stop_mc")->visible(); }, 3000);
  }
  /// Takes item `n` (the board gives a piece), lets it go beside the bowl, then over it.
  void putIn(int n, const char* carried) {
    ASSERT_TRUE(waitOffer(n)) << n << tail();
    ASSERT_TRUE(unblocked());
    press(centre(*item(n)));
    ASSERT_EQ(step()->dummy_mc, child(carried));
    releaseAt({640, 120});
    EXPECT_EQ(step()->dummy_mc, child(carried)) << carried << " stays on the finger";
    releaseAt(hitCentre());
  }
};

TEST_F(Batches, ThreeBatchesFillTheSecondBowlAndTheStepHandsOver) {
  for (int k = 0; k < 3; ++k) {
    const Batch& b = kBatches[k];
    SCOPED_TRACE(k + 1);
    putIn(1, "obj1");
    if (k == 0) {
      rt.advanceTicks(1);
      EXPECT_EQ(frame(), 2) << "the first piece stops the bowl at once";
      EXPECT_FALSE(bowl()->isPlaying());
    }
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), b.pieceStop);
    EXPECT_EQ(item(1)->currentFrame().number(), k + 2);
    EXPECT_EQ(child("obj1")->currentFrame().number(), k + 2);
    ASSERT_TRUE(waitOffer(2));
    EXPECT_EQ(item(2)->currentFrame().number(), k + 2) << "a frame on at each second part";
    putIn(2, "item2");
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), b.raisinsStop);
    putIn(3, "item3");
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), b.mixFrom);
    // Held on and on: the mix ends exactly at its frame.
    advance(150);
    press(mixSpot);
    ASSERT_TRUE(until([&] { return frame() >= b.mixEnd; }, 5000)) << frame();
    advance(500);
    release(mixSpot);
    EXPECT_EQ(frame(), b.mixEnd);
    // The bowl waits for the butter to fly home and go down.
    tapCentre(*bowl());
    EXPECT_EQ(frame(), b.mixEnd) << "no tap before the butter has gone";
    ASSERT_TRUE(until([&] { return step()->bowlArmed(); }, 3000)) << tail();
    tapCentre(*bowl());
    EXPECT_EQ(frame(), b.tapped);
    auto batch = child("obj2");
    ASSERT_EQ(step()->dummy_mc, batch);
    EXPECT_EQ(batch->currentFrame().number(), k + 2);
    releaseAt({640, 120});
    EXPECT_EQ(step()->dummy_mc, batch) << "the batch stays on the finger";
    EXPECT_EQ(frame("bowl1"), k + 1);
    releaseAt(centre(*child("bowl1")));
    EXPECT_EQ(frame("bowl1"), k + 2);
    EXPECT_FALSE(batch->visible());
  }
  EXPECT_EQ(frame(), 150);
  advance(960);
  EXPECT_EQ(handOvers(), 0);
  advance(60);
  EXPECT_EQ(handOvers(), 1);
  EXPECT_FALSE(offered(*item(1))) << "no fourth batch";
}

}  // namespace
}  // namespace brisko_test
