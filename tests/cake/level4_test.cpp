// Cake step 4, the mixer bowl: the off switch answers only after one full pass, and the second
// setting of the beaters onto the mixer leads to the egg.
#include "game/cake/level4.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level4;

// Plays the mixer step up to its switches and past them. The fixture opens step 4; toMixer then
// carries items 1, 3, 4 and 2 in that order and leaves the bowl at frame 87, where both tests
// start by tapping hit. From there one test probes when hit1 answers, and the other follows the
// items offered after it.
class Level4Test : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(4);
  }
  std::shared_ptr<level4> step() const { return stepAs<level4>(); }
  std::shared_ptr<Clip> bowl() const { return step()->childAs<Clip>("bowl"); }
  std::shared_ptr<Clip> item(int n) const {
    return step()->childAs<Clip>("item" + std::to_string(n));
  }
  int frame() const { return bowl()->currentFrame().number(); }
  // A listener alone is not enough: the hand cursor must show too.
  bool offered(int n) const {
    return item(n)->hasEventListener(engine::events::MOUSE_DOWN) && item(n)->handCursor();
  }
  void carry(int n, std::pair<double, double> to) {
    ASSERT_TRUE(until([&] { return offered(n); })) << "item " << n << " never offered";
    dragTo(centre(*item(n)), to);
  }
  std::pair<double, double> intoBowl() const { return centre(*bowl()->getChildByName("bowlhit")); }
  void pour(int n, int stopFrame) {
    carry(n, intoBowl());
    reading(0.5);
    // The match is exact, so stopFrame has to be a frame the wait can catch, such as the one where
    // the pour comes to rest.
    ASSERT_TRUE(until([&] { return frame() == stopFrame; }, 5000)) << "item " << n;
  }
  /// Up to the mixer in the bowl, waiting for the on switch.
  void toMixer() {
    carry(1, {522.95, 526.4});
    pour(3, 51);
    pour(4, 86);
    carry(2, intoBowl());
    ASSERT_EQ(frame(), 87);
  }
};

TEST_F(Level4Test, TheOffSwitchAnswersOnlyFromTheEndOfTheFirstPass) {
  toMixer();
  tapOn(*bowl()->getChildByName("hit"));
  // Frame 105 lies inside the first pass, so the tap on hit1 must leave click12 and rach false.
  ASSERT_TRUE(until([&] { return frame() == 105; }, 3000));
  tapOn(*bowl()->getChildByName("hit1"));
  EXPECT_FALSE(step()->click12) << "frame " << frame() << ": the first pass is not done";
  EXPECT_FALSE(step()->rach);
  ASSERT_TRUE(until([&] { return step()->rach; }, 3000));
  // Tapping at 110 makes the 123 expected below a jump caused by the tap, not normal playing.
  ASSERT_TRUE(until([&] { return frame() == 110; }, 3000)) << "the loop runs on";
  tapOn(*bowl()->getChildByName("hit1"));
  EXPECT_TRUE(step()->click12);
  EXPECT_EQ(frame(), 123);
  EXPECT_TRUE(item(6)->visible());
}

TEST_F(Level4Test, TheSecondSettingOfTheBeatersLeadsToTheEgg) {
  toMixer();
  tapOn(*bowl()->getChildByName("hit"));
  ASSERT_TRUE(until([&] { return step()->rach; }, 3000));
  tapOn(*bowl()->getChildByName("hit1"));
  // The same item and drop point as at the start of toMixer, but now item 6 is offered and item 3
  // is not.
  carry(1, {522.95, 526.4});
  EXPECT_TRUE(until([&] { return offered(6); }, 2000));
  EXPECT_FALSE(offered(3));
  EXPECT_EQ(item(2)->alpha(), 1);
  carry(6, intoBowl());
  EXPECT_TRUE(until([&] { return offered(7); }, 2000)) << "then the flour";
}

}  // namespace
}  // namespace cake_test
