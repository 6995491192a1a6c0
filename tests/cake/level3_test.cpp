// Cake step 3, the blender: the acceptance order, the tilt window -0.6 < x < 0, one tap per tap
// stop and the fill meter's six portions.
#include "game/cake/level3.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level3;

// Plays the blender step by drags, taps and tilt readings, and judges it by the step's own
// counters and the clips' frames. The fixture opens step 3 anew for each test. Its carry helper
// waits until the item listens for a press and stop_mc is hidden, then drags it to the centre of
// the bowl's bowlhit child. The tests use that to check refusals, the tilt window, and a full run
// of eight items ending in one hand-over.
class Level3Test : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(3);
  }
  std::shared_ptr<level3> step() const { return stepAs<level3>(); }
  std::shared_ptr<Clip> blender() const { return step()->childAs<Clip>("bowl"); }
  std::shared_ptr<Clip> meter() const { return step()->childAs<Clip>("loader_mc"); }
  std::shared_ptr<Clip> item(int n) const {
    return step()->childAs<Clip>("item" + std::to_string(n));
  }
  int frame() const { return blender()->currentFrame().number(); }
  bool armed(int n) const { return item(n)->hasEventListener(engine::events::MOUSE_DOWN); }
  std::pair<double, double> dropPoint() const {
    return centre(*blender()->getChildByName("bowlhit"));
  }
  void carry(int n) {
    ASSERT_TRUE(until([&] { return armed(n) && !step()->getChildByName("stop_mc")->visible(); }))
        << "item " << n << " never armed";
    dragTo(centre(*item(n)), dropPoint());
  }
  /// One whole item: carried, poured (tilted when it must be), tapped and home again.
  void work(int n) {
    const int before = step()->bCount;
    carry(n);
    if (n <= 4) reading(-0.3);
    ASSERT_TRUE(until([&] { return !step()->armedTapChild().empty(); }, 5000)) << "item " << n;
    tapOn(*blender()->getChildByName(step()->armedTapChild()));
    ASSERT_TRUE(until([&] { return step()->bCount == before + 1; }, 5000));
  }
};

TEST_F(Level3Test, OnlyTheItemTakenNextIsAccepted) {
  // carry first waits for the item to listen for a press, so items 2 and 6 are refused although
  // they can be pressed.
  carry(2);
  EXPECT_EQ(step()->cnt, 1) << "item 2 before item 1 goes home";
  EXPECT_FALSE(item(2)->dragging());
  carry(6);
  EXPECT_EQ(step()->cnt, 1) << "items 5 to 8 wait until item 4 is used";
  carry(1);
  EXPECT_EQ(step()->cnt, 2);
}

TEST_F(Level3Test, TiltWindowIsOpenBetweenMinusPointSixAndZero) {
  struct Case {
    double x;
    bool turns;
  };
  carry(1);
  ASSERT_EQ(step()->cnt, 2);
  // The accepting reading comes last because accVar outlives the reading that set it, as the -0.6
  // check below shows. A rejected reading placed after it could find accVar still true.
  for (Case c :
       {Case{0, false}, Case{0.5, false}, Case{-0.6, false}, Case{-0.7, false}, Case{-0.3, true}}) {
    reading(c.x);
    EXPECT_EQ(step()->accVar, c.turns) << c.x;
  }
  reading(-0.6);
  EXPECT_TRUE(step()->accVar) << "exactly -0.6 cancels nothing";
  reading(-0.7);
  EXPECT_FALSE(step()->accVar) << "below -0.6 cancels the turn";
  // Waits past the cancelled turn to show that nothing pours late: the bowl is still at frame 1.
  advance(1100);
  EXPECT_EQ(frame(), 1);
}

TEST_F(Level3Test, MeterStartsAtEachOfTheFirstSixPoursThenNever) {
  // From the second pour on, portion n starts at 20(n - 1) + 1, so pour 3 starts at 41; the first
  // starts at 2.
  const int starts[] = {2, 21, 41, 61, 81, 101};
  for (int n = 1; n <= 8; ++n) {
    const int meterBefore = meter()->currentFrame().number();
    carry(n);
    if (n <= 4) reading(-0.3);
    ASSERT_TRUE(until([&] { return step()->roCnt == n; }, 3000)) << "pour " << n;
    const int at = meter()->currentFrame().number();
    if (n <= 6) {
      EXPECT_GE(at, starts[n - 1]) << "pour " << n;
      // The meter may have played on a little before until sees roCnt change, hence the two frames
      // of slack.
      EXPECT_LE(at, starts[n - 1] + 2) << "pour " << n << " plays its portion from its start";
    } else {
      EXPECT_GE(at, meterBefore) << "pour " << n << " starts no portion";
    }
    ASSERT_TRUE(until([&] { return !step()->armedTapChild().empty(); }, 5000));
    // Fetched once so that both taps land on the same child, whatever armedTapChild returns after
    // the first.
    const auto child = blender()->getChildByName(step()->armedTapChild());
    tapOn(*child);
    tapOn(*child);  // a second tap at the same stop changes nothing
    ASSERT_TRUE(until([&] { return step()->bCount == n; }, 5000));
  }
  EXPECT_EQ(meter()->currentFrame().number(), 120) << "the sixth portion filled the meter";
  EXPECT_FALSE(item(1)->visible()) << "items 1 and 2 left the table after the second segment";
  EXPECT_TRUE(item(3)->visible());
  // Brackets the hand-over between 1790 and 1830 ms after the eighth item is counted.
  advance(1000 + 790);
  EXPECT_EQ(handOvers(), 0);
  advance(40);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cake_test
