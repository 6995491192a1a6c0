// Cake step 1, list shopping: which good is right on which page, the page turns, the flyers, the
// blocker of the first flight and the one hand-over.
#include "game/cake/level1.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"
#include "engine/display/timeline.h"

namespace cake_test {
namespace {

using game::kit::ListShop;

// Sits the shell at step 1 and reads the shop through its named clips: goods are "it" plus a
// number, list slots sit under "panel", and basket pictures are "item" plus a number under
// "buget".
class ListShopTest : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(1);
  }
  std::shared_ptr<ListShop> shop() const { return stepAs<ListShop>(); }
  std::shared_ptr<Clip> good(int n) const {
    return shop()->childAs<Clip>("it" + std::to_string(n));
  }
  std::shared_ptr<Clip> slot(int s) const {
    return shop()->childAs<Clip>("panel")->childAs<Clip>("panel" + std::to_string(s));
  }
  bool blocked() const { return shop()->getChildByName("stop_mc")->visible(); }
  // `k` is the list entry, not the good: picking good 48 fills entry 1, so it shows as item1.
  bool inBasket(int k) const {
    return shop()->childAs<Clip>("buget")->getChildByName("item" + std::to_string(k))->visible();
  }
  // Waits for both conditions, since the blocker can cover a shop. A failed ASSERT here only
  // leaves this helper; the calling test runs on.
  void waitArmed() {
    ASSERT_TRUE(until([&] { return shop()->armed() && !blocked(); }));
  }
  /// Taps `n` with a real pointer on the stage.
  void tapGood(int n) { tapOn(*good(n)); }
  // Turns the list directly, without picks, so `count` stays as it was.
  void showPage(int p) { shop()->childAs<Clip>("panel")->gotoAndStop(engine::display::Frame(p)); }
};

TEST_F(ListShopTest, WhichGoodIsRightOnWhichPage) {
  struct Case {
    int good, page, entry;
  };
  // An entry of 0 means the good is not wanted on that page. Good 47 is entry 1 on page 1, nothing
  // on page 2 and entry 12 on page 3, so the answer depends on both good and page.
  const Case cases[] = {
      {47, 1, 1}, {48, 1, 1}, {49, 1, 1},  {47, 2, 0}, {47, 3, 12}, {49, 3, 12},
      {11, 1, 3}, {10, 1, 2}, {12, 1, 4},  {12, 2, 0}, {17, 2, 5},  {17, 1, 0},
      {34, 2, 8}, {35, 3, 9}, {46, 3, 11}, {46, 2, 0},
  };
  for (const Case& c : cases) {
    showPage(c.page);
    EXPECT_EQ(shop()->entryFor(c.good), c.entry) << "good " << c.good << " on page " << c.page;
  }
  for (int n = 1; n <= 6; ++n) {
    for (int p = 1; p <= 3; ++p) {
      showPage(p);
      EXPECT_EQ(shop()->entryFor(n), 0) << "good " << n << " is never on the list";
    }
  }
}

TEST_F(ListShopTest, TapsDuringTheIntroDoNothing) {
  advance(1000);
  ASSERT_FALSE(shop()->armed());
  tapGood(47);
  EXPECT_EQ(shop()->count, 0);
  EXPECT_TRUE(good(47)->visible());
  waitArmed();
  EXPECT_GT(rt.now(), 1800.0) << "the shelf goes live after the fade and the four pop-ins";
}

TEST_F(ListShopTest, ARightPickFliesToTheBasketAndTicksItsEntry) {
  waitArmed();
  tapGood(48);
  EXPECT_FALSE(good(48)->visible());
  EXPECT_TRUE(blocked()) << "the first entry's flight is covered";
  EXPECT_FALSE(inBasket(1));
  // The two advances bracket the landing: not in the basket at 450 ms, there at 550 ms.
  advance(450);
  EXPECT_FALSE(inBasket(1));
  advance(100);
  EXPECT_TRUE(inBasket(1));
  EXPECT_FALSE(blocked());
  EXPECT_NEAR(slot(1)->getChildByName("it")->alpha(), 0.58, 1e-9);
  EXPECT_EQ(slot(1)->getChildByName("ti")->alpha(), 1);
  // the other eggs are wrong now, and stay on the shelf
  tapGood(47);
  EXPECT_EQ(shop()->count, 1);
  EXPECT_TRUE(good(47)->visible());
  EXPECT_TRUE(shop()->answers().shaking(*good(47)));
}

TEST_F(ListShopTest, PagesTurnTwoSecondsAfterPicksFourAndEightAndTheStepHandsOverOnce) {
  waitArmed();
  const auto panel = shop()->childAs<Clip>("panel");
  int picks = 0;
  for (int pageNo = 1; pageNo <= 3; ++pageNo) {
    // The picks are out of list order on purpose of the rule under test: good 11 is entry 3 and
    // comes before good 47, entry 1.
    for (int n : pageNo == 1   ? std::vector<int>{11, 7, 47, 12}
                 : pageNo == 2 ? std::vector<int>{17, 22, 26, 30}
                               : std::vector<int>{35, 39, 43, 49}) {
      ASSERT_EQ(panel->currentFrame().number(), pageNo);
      tapGood(n);
      ++picks;
      // The count goes up at the tap itself, before the flight lands.
      ASSERT_EQ(shop()->count, picks) << "good " << n;
      // 600 ms lets each flight land before the next tap; 100 ms on page 3 makes flights overlap.
      advance(pageNo == 3 ? 100 : 600);
    }
    if (pageNo == 3) break;
    // the fourth pick was 600 ms ago; the turn comes at 2000 ms
    advance(1390);
    // 600 + 1390 = 1990 ms after the fourth pick the old page still shows; 20 ms more crosses the
    // 2000 ms mark.
    EXPECT_EQ(panel->currentFrame().number(), pageNo);
    EXPECT_TRUE(blocked());
    advance(20);
    EXPECT_EQ(panel->currentFrame().number(), pageNo + 1);
    EXPECT_EQ(slot(1)->scaleX(), 0) << "the new page pops in";
    waitArmed();
  }
  // two picks of page 3 came within 0.5 s: both landed
  advance(500);
  EXPECT_TRUE(inBasket(11));
  EXPECT_TRUE(inBasket(12));
  EXPECT_TRUE(blocked());
  tapGood(1);
  EXPECT_EQ(shop()->count, 12) << "nothing answers after the last pick";
  advance(1390);  // 1990 ms after the last pick
  EXPECT_EQ(handOvers(), 0);
  advance(30);
  // By now 2020 ms have passed since the last pick, so the hand-over falls between 1990 and 2020
  // ms.
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cake_test
