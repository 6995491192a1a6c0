// Brisko step 2, the egg: taken from the tray as a portion, it stays on the finger until it is
// released over the bowl, waits on the rim with the shake hint, and two shake pairs crack it in;
// the step hands over once, 1000 ms after the bowl's last frame.
#include "game/brisko/level2.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

class EggStep : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(2);
    ASSERT_TRUE(waitOffer(1)) << tail();
  }
  std::shared_ptr<Clip> egg() const { return child("obj"); }
  std::shared_ptr<Clip> overlay() const { return root->hintOverlay("dis_screen2"); }
  engine::display::Point hint() const {
    auto h = child("hand_mc");
    return {h->x(), h->y()};
  }
  /// Takes the egg and lets go of it over the bowl.
  void eggOnRim() {
    press(centre(*item(1)));
    moveTo(hitCentre());
    release(hitCentre());
  }
  void shakePair() { reading(0.5, -0.5, 1); }
};

TEST_F(EggStep, TheEggRidesTheFingerUntilItIsOverTheBowl) {
  EXPECT_EQ(item(1)->currentFrame().number(), 1);
  press(centre(*item(1)));
  EXPECT_EQ(item(1)->currentFrame().number(), 2) << "the tray gives one egg";
  EXPECT_TRUE(egg()->visible());
  EXPECT_DOUBLE_EQ(hint().x, bowl()->x());
  EXPECT_DOUBLE_EQ(hint().y, bowl()->y() - 120);
  // let go twice beside the bowl: the egg stays on the finger, no way back to the tray
  for (int i = 0; i < 2; ++i) {
    moveTo({1100, 200});
    release({1100, 200});
    EXPECT_TRUE(egg()->visible());
    EXPECT_EQ(rt.stage().dragged(), egg()) << "release " << i + 1;
  }
  moveTo(hitCentre());
  release(hitCentre());
  EXPECT_FALSE(rt.stage().dragged());
  EXPECT_DOUBLE_EQ(egg()->x(), bowl()->x() + 50);
  EXPECT_DOUBLE_EQ(egg()->y(), bowl()->y() - 60);
  EXPECT_DOUBLE_EQ(egg()->rotation(), -120);
  ASSERT_TRUE(overlay()->visible());
  EXPECT_EQ(overlay()->currentFrame().number(), 2);
  EXPECT_EQ(item(1)->currentFrame().number(), 2);
}

TEST_F(EggStep, ShakesBeforeTheEggIsOnTheRimDoNothing) {
  for (int i = 0; i < 3; ++i) shakePair();
  press(centre(*item(1)));
  for (int i = 0; i < 3; ++i) shakePair();
  advance(500);
  EXPECT_EQ(frame(), 1);
}

TEST_F(EggStep, TwoShakePairsCrackTheEggThenOneHandOver) {
  eggOnRim();
  // one reading can set both halves of a pair
  shakePair();
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 3);
  EXPECT_FALSE(egg()->visible()) << "the bowl shows the egg from now on";
  advance(200);
  EXPECT_TRUE(overlay()->visible()) << "the shake hint stays until the egg is in";
  EXPECT_EQ(sounds("egg"), 0);
  shakePair();
  advance(100);
  shakePair();  // while the bowl plays: used up, changes nothing
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 20);
  EXPECT_EQ(sounds("egg"), 1);
  EXPECT_FALSE(overlay()->visible());
  advance(980);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 100)) << tail();
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace brisko_test
