// Brisko step 1, list shopping: which good is right on which page (48 to 56 never), the good
// itself flying into the basket on the shelf (a press on it in flight is a wrong pick and it
// lands all the same), the list turning its entries in and the hand-over 800 ms after the
// eleventh right pick.
#include "game/brisko/level1.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

using game::brisko::level1;

class BriskoShop : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(1);
  }
  std::shared_ptr<level1> shop() const { return stepAs<level1>(); }
  std::shared_ptr<Clip> store() const { return shop()->childAs<Clip>("store"); }
  std::shared_ptr<Clip> good(int n) const {
    return store()->childAs<Clip>("it" + std::to_string(n));
  }
  std::shared_ptr<Clip> basket() const { return store()->childAs<Clip>("bucket"); }
  std::shared_ptr<Clip> panel() const { return shop()->childAs<Clip>("panel"); }
  std::shared_ptr<Clip> slot(int s) const {
    return panel()->childAs<Clip>("panel" + std::to_string(s));
  }
  void showPage(int p) { panel()->gotoAndStop(Frame(p)); }
  bool blocked() const { return shop()->getChildByName("stop_mc")->visible(); }
  void waitArmed() {
    ASSERT_TRUE(until([&] { return shop()->armed() && !blocked(); })) << tail();
  }
};

TEST_F(BriskoShop, WhichGoodIsRightOnWhichPage) {
  struct Case {
    int good, page, entry;
  };
  const Case cases[] = {{1, 1, 1},   {5, 1, 1},   {6, 1, 2},   {20, 1, 4}, {21, 1, 0},
                        {21, 2, 5},  {28, 2, 6},  {36, 2, 8},  {37, 2, 0}, {37, 3, 9},
                        {44, 3, 10}, {45, 3, 11}, {47, 3, 11}, {47, 1, 0}, {1, 3, 0}};
  for (const Case& c : cases) {
    showPage(c.page);
    EXPECT_EQ(shop()->entryFor(c.good), c.entry) << "good " << c.good << " on page " << c.page;
  }
  for (int p = 1; p <= 3; ++p) {
    showPage(p);
    for (int n = 48; n <= 56; ++n) EXPECT_EQ(shop()->entryFor(n), 0) << n << " on page " << p;
  }
}

TEST_F(BriskoShop, BasketComesInWithTheList) {
  // before the list has faded in, the basket is transparent and the shelf takes no pick
  EXPECT_EQ(basket()->alpha(), 0);
  tapOn(*good(1));
  EXPECT_EQ(shop()->count, 0);
  EXPECT_EQ(sounds("noobj"), 0);
  waitArmed();
  EXPECT_EQ(basket()->alpha(), 1);
  EXPECT_NEAR(basket()->x(), -6, 0.01);
  EXPECT_NEAR(basket()->y(), 85, 0.01);
  for (int k = 1; k <= 11; ++k)
    EXPECT_FALSE(basket()->getChildByName("item" + std::to_string(k))->visible()) << k;
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(slot(s)->currentFrame().number(), s) << "slot " << s;
}

TEST_F(BriskoShop, TheGoodItselfFliesAndAPressInFlightIsWrong) {
  waitArmed();
  auto g = good(3);
  const double y0 = g->y();
  tapOn(*g);
  ASSERT_EQ(shop()->count, 1);
  EXPECT_EQ(sounds("yesobj"), 1);
  EXPECT_EQ(sounds("click"), 0);
  advance(500);
  ASSERT_TRUE(g->visible());
  EXPECT_GT(g->y(), y0 + 20) << "the good flies down to the basket";
  // pressed again on its way: its entry is done, so a wrong pick; it flies on
  tapOn(*g);
  EXPECT_EQ(shop()->count, 1);
  EXPECT_EQ(sounds("noobj"), 1);
  EXPECT_TRUE(g->visible());
  advance(480);
  EXPECT_FALSE(basket()->getChildByName("item1")->visible());
  advance(60);
  EXPECT_FALSE(g->visible()) << "landed on time";
  EXPECT_TRUE(basket()->getChildByName("item1")->visible());
  EXPECT_NEAR(slot(1)->getChildByName("ti")->alpha(), 1, 1e-9);
  EXPECT_NEAR(slot(1)->getChildByName("it")->alpha(), 0.58, 1e-9);
  // another good of the done entry's range is wrong too
  tapOn(*good(4));
  EXPECT_EQ(shop()->count, 1);
  EXPECT_EQ(sounds("noobj"), 2);
}

TEST_F(BriskoShop, ElevenPicksOverThreePagesThenOneHandOver) {
  const int picks[] = {1, 6, 11, 15, 21, 26, 29, 33, 37, 41, 45};
  // the slots of each page show their entries, their ticks cleared at the turn
  const int firstSlotFrame[] = {1, 1, 1, 1, 5, 5, 5, 5, 9, 9, 9};
  for (int i = 0; i < 11; ++i) {
    waitArmed();
    EXPECT_EQ(slot(1)->currentFrame().number(), firstSlotFrame[i]) << "pick " << i + 1;
    if (i == 4 || i == 8) {
      EXPECT_EQ(slot(1)->getChildByName("ti")->alpha(), 0) << "page turned at pick " << i + 1;
    }
    tapOn(*good(picks[i]));
    ASSERT_EQ(shop()->count, i + 1) << "good " << picks[i];
    if (i < 10) advance(1100);
  }
  EXPECT_EQ(panel()->currentFrame().number(), 3);
  EXPECT_EQ(slot(3)->currentFrame().number(), 11);
  EXPECT_FALSE(panel()->getChildByName("panel4"));
  EXPECT_TRUE(blocked());
  advance(790);
  EXPECT_EQ(handOvers(), 0);
  advance(20);
  EXPECT_EQ(handOvers(), 1);
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
  EXPECT_EQ(sounds("noobj"), 0);
}

TEST_F(BriskoShop, StrayGoodsAreWrongAndStay) {
  waitArmed();
  for (int n = 48; n <= 56; ++n) {
    tapOn(*good(n));
    EXPECT_TRUE(good(n)->visible()) << n;
  }
  EXPECT_EQ(shop()->count, 0);
  EXPECT_EQ(sounds("noobj"), 9);
}

}  // namespace
}  // namespace brisko_test
