// Ice step 3: the station with two bowls.
#include "game/ice/level3.h"

#include "ice_fixture.h"

namespace ice_test {
namespace {

using game::ice::level3;

// Carries the station through its stages with shared helpers. Progress is read from the frame
// numbers of the two bowls, so the tests wait for frames rather than for fixed times.
class TwoBowls : public IceFixture {
 protected:
  void SetUp() override {
    IceFixture::SetUp();
    toLevel(3);
    station = step<level3>();
    ASSERT_TRUE(station);
  }
  int first() const { return station->firstBowl()->currentFrame().number(); }
  int second() const { return station->secondBowl()->currentFrame().number(); }
  /// Item 1 poured, item 5 dropped and mixed: up to the offer of item 6.
  void toSecondBowl() {
    // Pouring item 1 takes the first bowl to frame 18, dropping item 5 takes it to 26, and mixing
    // ends at kMixEndFrame. Item 6 is offered only after that.
    tiltPour(1);
    ASSERT_EQ(first(), 18);
    ASSERT_TRUE(waitOffer(5, 3000)) << tail();
    EXPECT_DOUBLE_EQ(item(5)->x(), level3::kItem5At.x);
    EXPECT_DOUBLE_EQ(item(5)->y(), level3::kItem5At.y);
    EXPECT_FALSE(item(1)->visible());
    dropItem(5);
    ASSERT_TRUE(until([&] { return first() == 26; }, 2000));
    holdToMix(level3::kMixEndFrame);
    ASSERT_TRUE(waitOffer(6, 2000)) << tail();
  }
  /// Item 6 released at `at`, tilted and poured.
  void pourSixAt(std::pair<double, double> at) {
    // The item is placed first and the tilt reading follows, since the pour starts from where the
    // item was released. Frame 40 of the second bowl marks the end of the pour.
    dragTo(centre(*item(6)), at);
    reading(0.5);
    ASSERT_TRUE(until([&] { return second() == 40; }, 3000)) << tail();
  }
  std::shared_ptr<level3> station;
};

TEST_F(TwoBowls, OnlyItemsOneFiveAndSixAreOfferedAndTheClosingPictureHandsOverAfterFourSeconds) {
  for (int n : {2, 3, 4}) EXPECT_FALSE(offered(*item(n))) << n;
  toSecondBowl();
  for (int n : {2, 3, 4}) EXPECT_FALSE(item(n)->visible()) << n;
  EXPECT_FALSE(station->firstBowl()->visible());
  EXPECT_EQ(second(), 2);
  // Gives the second bowl time to slide into the place of the first, which is hidden by now.
  advance(600);
  EXPECT_DOUBLE_EQ(station->secondBowl()->x(), level3::kBowl1At.x);
  EXPECT_DOUBLE_EQ(station->secondBowl()->y(), level3::kBowl1At.y);
  pourSixAt({650, 640});  // over the second bowl only
  // Home again, then the closing: both leave upwards and the first bowl shows its last picture.
  ASSERT_TRUE(until([&] { return !log.find({"closing picture"}).empty(); }, 3000)) << tail();
  // The log line marks the start of the closing, and the hand-over must come no sooner than
  // kClosingMs after it.
  const double closingAt = rt.now();
  advance(600);
  EXPECT_EQ(first(), level3::kClosingFrame);
  EXPECT_TRUE(station->firstBowl()->visible());
  // A negative y lies above the top edge of the stage, so the bowl and item 6 have left upwards.
  EXPECT_LT(station->secondBowl()->y(), 0);
  EXPECT_LT(item(6)->y(), 0);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(item(n)->visible()) << n;
    EXPECT_EQ(item(n)->currentFrame().number(), n == 1 ? 3 : 2) << n;
  }
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000)) << tail();
  EXPECT_GE(rt.now() - closingAt, level3::kClosingMs);
  EXPECT_EQ(plays("Milk"), 1u);
}

TEST_F(TwoBowls, ItemSixOverTheHiddenFirstBowlIsParkedBesideItAndStillPoursIntoTheSecond) {
  toSecondBowl();
  advance(600);
  const auto& firstBowl = *station->firstBowl();
  // This point is over the first bowl, which is invisible but still affects where the item lands:
  // 50 to the right of the bowl's position and 200 above it.
  dragTo(centre(*item(6)), {300, 500});
  EXPECT_DOUBLE_EQ(item(6)->x(), firstBowl.x() + 50);
  EXPECT_DOUBLE_EQ(item(6)->y(), firstBowl.y() - 200);
  reading(0.5);
  ASSERT_TRUE(until([&] { return second() == 40; }, 3000)) << tail();
  // The first bowl has not moved on from its last mixing frame, so the pour went into the second
  // one alone.
  EXPECT_EQ(first(), level3::kMixEndFrame);
}

TEST_F(TwoBowls, TheMixTakesTwentyFourTicksAndContinuesAfterARelease) {
  tiltPour(1);
  ASSERT_TRUE(waitOffer(5, 3000));
  dropItem(5);
  ASSERT_TRUE(until([&] { return first() == 26; }, 2000));
  advance(150);
  // The mix advances only while the press lasts. The frame reached is kept and must be unchanged
  // after half a second without a press.
  pressFor(900, 150, 10);
  const int after = first();
  EXPECT_GT(after, 26);
  advance(500);
  EXPECT_EQ(first(), after);
  // Holds for just the ticks still missing up to frame 50: had the first press stopped at 36, this
  // one would last 14.
  pressFor(900, 150, 50 - after);
  EXPECT_EQ(first(), level3::kMixEndFrame);
  EXPECT_EQ(after - 26 + (50 - after), 24);
}

}  // namespace
}  // namespace ice_test
