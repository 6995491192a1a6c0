// Ice step 1: the shelf-group shop of eleven groups and its checkout of five scans.
#include "game/ice/level1.h"

#include "ice_fixture.h"

namespace ice_test {
namespace {

using game::ice::level1;

// The shelf item that belongs to no group: groupOf() gives 0 for it, and a tap on it must count as
// wrong at any stage.
constexpr int kWrong = 37;

// Opens the shop at step 1 and waits for the basket, so tests can tap at once. Shelf goods are
// looked up by shelf number, goods in the basket by group number.
class IceShop : public IceFixture {
 protected:
  void SetUp() override {
    IceFixture::SetUp();
    toLevel(1);
    shop = step<level1>();
    ASSERT_TRUE(shop);
    advance(2100);  // the basket's entry
  }
  std::shared_ptr<Clip> store() const { return shop->childAs<Clip>("store"); }
  std::shared_ptr<Clip> shelf(int n) const {
    return store()->childAs<Clip>("it" + std::to_string(n));
  }
  std::shared_ptr<Clip> basket() const { return store()->childAs<Clip>("bucket"); }
  bool inBasket(int k) const {
    return basket()->getChildByName("item" + std::to_string(k))->visible();
  }
  // Counts logged sounds. The quotes around the id keep a short one from matching a longer one,
  // such as cut in cut1.
  int sounds(const char* id) const {
    return int(log.find({"\"sound\"", std::string("\"") + id + "\""}).size());
  }
  void pick(int group) {
    // Groups are numbered from 1 but stored from 0; a group's first shelf item stands for the
    // whole group.
    tapOn(*shelf(shop->params().groups[group - 1].first));
    advance(50);
  }
  std::shared_ptr<level1> shop;
};

class WrongItem : public IceShop, public ::testing::WithParamInterface<int> {};

TEST_P(WrongItem, ItemThirtySevenIsAlwaysAWrongPick) {
  // With a parameter of 0 the loop does nothing, which tests the wrong item on an untouched shelf.
  for (int k = 1; k <= GetParam(); ++k) pick(k);
  advance(1500);
  // Read after the earlier picks have settled, so the differences below come from the one tap on
  // the wrong item.
  const int no = sounds("noobj"), yes = sounds("yesobj"), count = shop->count;
  tapOn(*shelf(kWrong));
  EXPECT_EQ(sounds("noobj"), no + 1);
  EXPECT_EQ(sounds("yesobj"), yes);
  EXPECT_EQ(shop->count, count);
  EXPECT_EQ(shop->groupOf(kWrong), 0);
}

INSTANTIATE_TEST_SUITE_P(AfterPicks, WrongItem, ::testing::Values(0, 5, 10),
                         [](const auto& info) { return "after" + std::to_string(info.param); });

// A single good flies into the basket when picked: a second tap where it stood picks nothing.
TEST_F(IceShop, ElevenGroupsAndTheSingleGoodsAreRightOnlyOnce) {
  ASSERT_EQ(shop->groupCount(), 11);
  for (int n : {21, 22, 23, 36}) {
    // The centre is taken before the tap, because the good leaves its place and the second tap
    // must hit the old spot.
    const auto [x, y] = centre(*shelf(n));
    const int yes = sounds("yesobj");
    tapAt(x, y);
    EXPECT_EQ(sounds("yesobj"), yes + 1) << n;
    advance(1100);
    const int count = shop->count;
    tapAt(x, y);
    EXPECT_EQ(sounds("yesobj"), yes + 1) << n;
    EXPECT_EQ(shop->count, count) << n;
  }
}

TEST_F(IceShop, TheShelfShakeHintNeverShakesItemThirtySeven) {
  const double x = shelf(kWrong)->x(), y = shelf(kWrong)->y();
  bool moved = false;
  // 30 ticks x 12 seconds = 360 ticks, or two seconds for a hint period. The position is compared
  // after every tick because a shake that returns to its start would be invisible at the end.
  for (int t = 0; t < 30 * 12; ++t) {  // six hint periods
    rt.advanceTicks(1);
    moved = moved || shelf(kWrong)->x() != x || shelf(kWrong)->y() != y;
  }
  EXPECT_FALSE(moved);
  EXPECT_GT(int(log.find({"\"ev\":\"shop\""}).size()), 0);
}

TEST_F(IceShop, FiveScansAndGoodsSixToElevenStayInTheBasket) {
  for (int k = 1; k <= 11; ++k) pick(k);
  advance(3300);
  ASSERT_EQ(shop->currentFrame().number(), 2);
  // The basket takes taps only once it is armed, which its hand cursor reveals.
  ASSERT_TRUE(until([&] { return basket()->handCursor(); }, 5000));
  for (int k = 1; k <= 11; ++k) EXPECT_TRUE(inBasket(k)) << k;
  for (int scan = 1; scan <= 5; ++scan) {
    tapOn(*basket());
    EXPECT_EQ(shop->ddd, scan);
    EXPECT_FALSE(inBasket(scan));
    // The next tap has to wait until the current scan is over, or it would not count as a scan of
    // its own.
    ASSERT_TRUE(until([&] { return !shop->scanning(); }, 5000));
  }
  EXPECT_TRUE(store()->findAs<Clip>("paper")->isPlaying());
  for (int k = 6; k <= 11; ++k) EXPECT_TRUE(inBasket(k)) << k;
  tapOn(*basket());  // the basket is disarmed after the fifth
  EXPECT_EQ(shop->ddd, 5);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000));
  for (int k = 6; k <= 11; ++k) EXPECT_TRUE(inBasket(k)) << k;
  // Seven beeps for a scan, 35 in all; the tap on the disarmed basket adds none.
  EXPECT_EQ(sounds("beep"), 5 * 7);
}

}  // namespace
}  // namespace ice_test
