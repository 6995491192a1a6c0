// Second brisko step 1, list shopping in the shelf clip: which good is right on which page (good
// 51 never), the basket sliding in with the list, the tapped good itself flying into the basket,
// the second page's three entries and the hand-over 800 ms after the seventh right pick.
#include "game/brisko1/level1.h"

#include <gtest/gtest.h>

#include "brisko1_fixture.h"

namespace brisko1_test {
namespace {

using game::brisko1::level1;

class Shop : public Brisko1Fixture {
 protected:
  // Starts at the build, before the list has popped in, so a test that wants its taps to count
  // calls waitArmed first.
  void SetUp() override {
    Brisko1Fixture::SetUp();
    toLevel(1, false, 0);
  }
  std::shared_ptr<level1> shop() const { return stepAs<level1>(); }
  std::shared_ptr<Clip> store() const { return shop()->childAs<Clip>("store"); }
  std::shared_ptr<Clip> good(int n) const {
    return store()->childAs<Clip>("it" + std::to_string(n));
  }
  std::shared_ptr<Clip> basket() const { return store()->childAs<Clip>("bucket"); }
  std::shared_ptr<Clip> slot(int s) const {
    return shop()->findAs<Clip>("panel.panel" + std::to_string(s));
  }
  // Turns the panel by its frame alone: no picks are made and count stays as it was.
  void showPage(int p) { shop()->childAs<Clip>("panel")->gotoAndStop(Frame(p)); }
  bool blocked() const { return shop()->getChildByName("stop_mc")->visible(); }
  // Needs both conditions, since the blocker also covers the shelf while the list turns. A failed
  // assert leaves only this helper; the calling test runs on.
  void waitArmed() {
    ASSERT_TRUE(until([&] { return shop()->armed() && !blocked(); })) << tail();
  }
};

// The rows probe both ends of each entry's range, such as 7 and 13 for entry 2, and 0 means wrong.
// Goods 25 and 26 sit on either side of the page change: each is right on one page and gives 0 on
// the other.
TEST_F(Shop, WhichGoodIsRightOnWhichPage) {
  struct Case {
    int good, page, entry;
  };
  const Case cases[] = {{1, 1, 1},  {6, 1, 1},  {7, 1, 2},  {13, 1, 2}, {14, 1, 3},
                        {21, 1, 3}, {22, 1, 4}, {25, 1, 4}, {26, 1, 0}, {50, 1, 0},
                        {25, 2, 0}, {26, 2, 5}, {32, 2, 5}, {33, 2, 6}, {42, 2, 6},
                        {43, 2, 7}, {50, 2, 7}, {51, 1, 0}, {51, 2, 0}, {1, 2, 0}};
  for (const Case& c : cases) {
    showPage(c.page);
    EXPECT_EQ(shop()->entryFor(c.good), c.entry) << "good " << c.good << " on page " << c.page;
  }
}

TEST_F(Shop, GoodFiftyOneIsWrongOnBothPagesAndStays) {
  waitArmed();
  for (int page = 1; page <= 2; ++page) {
    showPage(page);
    // The sound count runs on over both pages, so each tap is measured against the count just
    // before it.
    const int before = sounds("noobj");
    tapOn(*good(51));
    EXPECT_EQ(sounds("noobj"), before + 1) << "page " << page;
    EXPECT_EQ(shop()->count, 0);
    // Longer than the 1 s flight, so a good wrongly sent to the basket would be hidden by now.
    advance(1500);
    EXPECT_TRUE(good(51)->visible());
  }
  EXPECT_EQ(sounds("click"), 0) << "a tap plays no click";
}

TEST_F(Shop, NothingIsArmedBeforeTheListHasPoppedIn) {
  advance(300);
  EXPECT_FALSE(shop()->armed());
  tapOn(*good(1));
  EXPECT_EQ(shop()->count, 0);
  // An early tap is ignored altogether, not counted as a wrong pick.
  EXPECT_EQ(sounds("noobj") + sounds("yesobj"), 0);
}

TEST_F(Shop, TheBasketSlidesInWithTheList) {
  EXPECT_DOUBLE_EQ(basket()->alpha(), 0);
  waitArmed();
  EXPECT_DOUBLE_EQ(basket()->alpha(), 1);
  EXPECT_DOUBLE_EQ(basket()->x(), -465);
  EXPECT_DOUBLE_EQ(basket()->y(), 200);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(slot(s)->currentFrame().number(), s);
    EXPECT_GT(slot(s)->scaleX(), 0) << "slot " << s << " has popped in";
  }
}

TEST_F(Shop, SevenPicksOverTwoPagesThenTheHandOver) {
  // One good per entry in list order, four from page 1 and three from page 2. Pick i therefore
  // fills entry i + 1, which lets the loop look up the basket's item by that number.
  const int picks[] = {6, 7, 21, 22, 26, 42, 43};
  for (int i = 0; i < 7; ++i) {
    waitArmed();
    const int n = picks[i];
    auto g = good(n);
    tapOn(*g);
    ASSERT_EQ(shop()->count, i + 1) << "good " << n;
    // the good itself flies, on top of the shelf, to 80 above the basket in 1 s
    EXPECT_EQ(store()->getChildIndex(*g), store()->numChildren() - 1);
    advance(500);
    EXPECT_TRUE(g->visible()) << "still flying";
    // 500 + 600 = 1100 ms since the tap, just past the end of the flight.
    advance(600);
    EXPECT_FALSE(g->visible()) << "landed";
    EXPECT_DOUBLE_EQ(g->x(), basket()->x());
    EXPECT_DOUBLE_EQ(g->y(), basket()->y() - 80);
    EXPECT_TRUE(basket()->getChildByName("item" + std::to_string(i + 1))->visible());
    // The fourth pick completes page 1. The next page has three entries, so slots 1 to 3 show
    // frames 5 to 7.
    if (i == 3) {
      EXPECT_TRUE(blocked()) << "the list turns under the blocker";
      waitArmed();
      EXPECT_EQ(shop()->page(), 2);
      for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(slot(s)->currentFrame().number(), 4 + s);
        EXPECT_DOUBLE_EQ(slot(s)->getChildByName("ti")->alpha(), 0) << "tick cleared";
      }
    }
  }
  // No further wait is needed: the last round already ran 1100 ms, beyond the 800 ms of the
  // hand-over.
  EXPECT_EQ(sounds("yesobj"), 7);
  EXPECT_EQ(handOvers(), 1) << tail();
}

TEST_F(Shop, TheHandOverComes800MsAfterTheLastPick) {
  const int picks[] = {1, 7, 14, 22, 26, 33, 43};
  for (int n : picks) {
    waitArmed();
    tapOn(*good(n));
    // The last pick gets no wait, so the time below counts from its tap: nothing at 700 ms, handed
    // over by 900 ms.
    if (n != 43) advance(1100);
  }
  advance(700);
  EXPECT_EQ(handOvers(), 0);
  advance(200);
  EXPECT_EQ(handOvers(), 1) << tail();
}

TEST_F(Shop, AGoodTappedAgainInFlightIsWrongAndStillLands) {
  waitArmed();
  auto g = good(14);
  tapOn(*g);
  advance(300);
  tapOn(*g);
  EXPECT_EQ(sounds("noobj"), 1);
  EXPECT_EQ(shop()->count, 1);
  // 300 + 800 = 1100 ms after the first tap. Had the second tap restarted the 1 s flight, it would
  // last until 1300 ms and the good would still be visible here.
  advance(800);
  EXPECT_FALSE(g->visible()) << "the flight ended on time";
  EXPECT_TRUE(basket()->getChildByName("item3")->visible());
  EXPECT_DOUBLE_EQ(slot(3)->getChildByName("ti")->alpha(), 1);
}

}  // namespace
}  // namespace brisko1_test
