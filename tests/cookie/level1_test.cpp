// Cookie step 1: right and wrong picks per shelf group, the flyers, the shelf-shake hint, the
// checkout with its eight scans, the receipt and the one hand-over.
#include "game/cookie/level1.h"

#include <gtest/gtest.h>

#include "cookie_fixture.h"

namespace cookie_test {
namespace {

using game::cookie::level1;

class Level1 : public CookieFixture {
 protected:
  std::shared_ptr<level1> shop() const { return std::dynamic_pointer_cast<level1>(root->bgClip()); }
  std::shared_ptr<Clip> store() const { return shop()->childAs<Clip>("store"); }
  std::shared_ptr<Clip> shelf(int n) const {
    return store()->childAs<Clip>("it" + std::to_string(n));
  }
  std::shared_ptr<Clip> basket() const { return store()->childAs<Clip>("bucket"); }
  void toShop() {
    start();
    toTitle();
    root->playGameEvt();
    root->modefun(1);
    advance(1);
    ASSERT_TRUE(shop());
    handOversBefore = handOvers();
    advance(2100);  // the basket's entry
  }
  int sounds(const char* id) const {
    return int(log.find({"\"sound\"", std::string("\"") + id + "\""}).size());
  }
};

// Each group: its first tap is right, a second tap in it is wrong; groups of one are right once.
TEST_F(Level1, RightAndWrongPicksPerGroup) {
  toShop();
  const auto& groups = shop()->params().groups;
  for (int k = 1; k <= int(groups.size()); ++k) {
    SCOPED_TRACE(k);
    const auto [first, last] = groups[k - 1];
    const int yes = sounds("yesobj"), no = sounds("noobj");
    tapOn(*shelf(last));
    EXPECT_TRUE(shop()->one[k]);
    EXPECT_EQ(shop()->count, k);
    EXPECT_EQ(sounds("yesobj"), yes + 1);
    for (int n = first; n <= last; ++n) EXPECT_FALSE(shelf(n)->handCursor());
    if (k == 10) break;  // the tenth pick shows the blocker
    tapOn(*shelf(first));
    EXPECT_EQ(sounds("noobj"), no + 1) << "a member of a picked group is a wrong pick";
    EXPECT_EQ(shop()->count, k);
    advance(1100);
  }
  EXPECT_TRUE(shop()->getChildByName("stop_mc")->visible()) << "the 10th pick shows the blocker";
}

// A right pick flies to where the basket stood, and shows its basket item on arrival.
TEST_F(Level1, FlyerGoesToTheBasket) {
  toShop();
  tapOn(*shelf(3));
  advance(1050);
  EXPECT_FALSE(shelf(3)->visible());
  EXPECT_NEAR(shelf(3)->x(), 53, 0.01);
  EXPECT_NEAR(shelf(3)->y(), 183 - 80, 0.01);
  EXPECT_TRUE(basket()->getChildByName("item1")->visible());
  EXPECT_FALSE(basket()->getChildByName("item2")->visible());
}

// A wrong tap on a good that is shaking prolongs the shake around its displaced position.
TEST_F(Level1, ShakePilesUp) {
  toShop();
  tapOn(*shelf(1));
  advance(1100);
  const double restX = shelf(2)->x(), restY = shelf(2)->y();
  tapOn(*shelf(2));
  rt.advanceTicks(5);
  tapOn(*shelf(2));
  rt.advanceTicks(14);
  EXPECT_TRUE(shelf(2)->x() != restX || shelf(2)->y() != restY) << "still shaking after 19 ticks";
  rt.advanceTicks(2);
  EXPECT_NEAR(shelf(2)->x(), restX, 16);
  EXPECT_NEAR(shelf(2)->y(), restY, 16);
}

// The checkout: the basket leaves 1000 ms after the 10th pick, each tap scans one good, a tap
// during a scan is not a scan, the receipt follows the 8th scan and the step hands over 3000 ms
// after it, once.
TEST_F(Level1, CheckoutEightScans) {
  toShop();
  for (const auto& [first, last] : shop()->params().groups) {
    tapOn(*shelf(first));
    advance(50);
  }
  advance(950);
  EXPECT_NEAR(basket()->x(), 53, 0.5) << "the basket waits 1000 ms";
  advance(2200);
  EXPECT_EQ(shop()->currentFrame().number(), 2);
  EXPECT_EQ(shop()->shv, 0u) << "no shelf shakes at the checkout";
  ASSERT_TRUE(until([&] { return basket()->handCursor(); }, 5000));
  EXPECT_FALSE(basket()->getChildByName("item9")->visible());
  for (int scan = 1; scan <= 8; ++scan) {
    SCOPED_TRACE(scan);
    EXPECT_TRUE(basket()->getChildByName("item" + std::to_string(scan))->visible());
    tapOn(*basket());
    EXPECT_EQ(shop()->ddd, scan);
    EXPECT_FALSE(basket()->getChildByName("item" + std::to_string(scan))->visible());
    shop()->getChildByName("stop_mc")->setVisible(false);  // a tap that gets past the blocker
    tapOn(*basket());
    EXPECT_EQ(shop()->ddd, scan) << "a tap during a scan is not a scan";
    auto objj = store()->findAs<Clip>("scaner.objj");
    EXPECT_EQ(objj->currentFrame().number(), scan);
    if (scan < 8) {
      ASSERT_TRUE(until([&] { return !shop()->scanning(); }, 5000));
    }
  }
  ASSERT_TRUE(until([&] { return !shop()->scanning(); }, 5000));
  const double end = rt.now();
  EXPECT_TRUE(store()->findAs<Clip>("paper")->isPlaying());
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000));
  EXPECT_NEAR(rt.now() - end, 3000, 40);
  EXPECT_EQ(sounds("beep"), 8 * 7);
  advance(5000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cookie_test
