// Cupcake step 1, list shopping: which good is right on which page (goods 41 to 43 never), the
// flyer leaving from the tapped good, page 3 with two entries and the hand-over 2000 ms after
// the tenth right pick.
#include "game/cake1/level1.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"

namespace cake1_test {
namespace {

using game::cake1::level1;

// Plays the shopping step with real taps and checks the list logic on its own. The fixture opens
// step 1 with the level1 class registered; showPage can then set the list page directly, while the
// played test lets the right picks turn the pages. count, the flyers, the basket and the
// hand-overs show the result.
class CupcakeShop : public Cake1Fixture {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    // Has to come before toLevel opens the step, because shop() asks for that step as a level1.
    rt.classes().add<level1>("cake1.level1");
    toLevel(1);
  }
  std::shared_ptr<level1> shop() const { return stepAs<level1>(); }
  std::shared_ptr<Clip> good(int n) const {
    return shop()->childAs<Clip>("it" + std::to_string(n));
  }
  void showPage(int p) { shop()->childAs<Clip>("panel")->gotoAndStop(Frame(p)); }
  bool blocked() const { return shop()->getChildByName("stop_mc")->visible(); }
  void waitArmed() {
    ASSERT_TRUE(until([&] { return shop()->armed() && !blocked(); }));
  }
};

TEST_F(CupcakeShop, WhichGoodIsRightOnWhichPage) {
  struct Case {
    int good, page, entry;
  };
  // Entry 0 means the good is not wanted on that page. Several goods can fill one entry (1 and 4
  // both give entry 1), and the page decides: 19 gives 0 on page 1 but 5 on page 2.
  const Case cases[] = {{1, 1, 1},  {4, 1, 1},  {18, 1, 4}, {19, 1, 0},  {19, 2, 5}, {35, 2, 8},
                        {36, 2, 0}, {36, 3, 9}, {35, 3, 0}, {37, 3, 10}, {40, 3, 10}};
  for (const Case& c : cases) {
    showPage(c.page);
    EXPECT_EQ(shop()->entryFor(c.good), c.entry) << "good " << c.good << " on page " << c.page;
  }
  for (int p = 1; p <= 3; ++p) {
    showPage(p);
    for (int n = 41; n <= 43; ++n) EXPECT_EQ(shop()->entryFor(n), 0) << n << " on page " << p;
  }
}

TEST_F(CupcakeShop, TenPicksOverThreePagesThenOneHandOver) {
  waitArmed();
  // One good for each entry, in page order: four for page 1, four for page 2 from 19 on, and two
  // for page 3 from 36 on. A good picked on the wrong page would not count.
  const int picks[] = {1, 5, 9, 13, 19, 24, 28, 31, 36, 37};
  for (int i = 0; i < 10; ++i) {
    const int n = picks[i];
    waitArmed();
    auto g = good(n);
    const double fromX = g->x();
    tapOn(*g);
    ASSERT_EQ(shop()->count, i + 1) << "good " << n;
    // a new flyer leaves from the tapped good
    std::shared_ptr<DisplayObject> flyer;
    // The flyer is found by its shape: a clip whose item1 child stands at the frame of this pick.
    // The basket is left out because it has an item1 too.
    for (const auto& c : shop()->children()) {
      auto fc = std::dynamic_pointer_cast<Clip>(c);
      auto pic = fc ? fc->childAs<Clip>("item1") : nullptr;
      if (pic && c->name() != "buget" && pic->currentFrame().number() == i + 1) flyer = c;
    }
    ASSERT_TRUE(flyer) << "good " << n;
    EXPECT_NEAR(flyer->x(), fromX, 30) << "good " << n;
    // Leaves before the 600 ms wait, so that the 1990 ms below count from the tenth tap.
    if (i == 9) break;
    advance(600);
    auto basket = shop()->getChildByName("buget");
    EXPECT_TRUE(std::dynamic_pointer_cast<Clip>(basket)
                    ->getChildByName("item" + std::to_string(i + 1))
                    ->visible());
  }
  EXPECT_EQ(shop()->childAs<Clip>("panel")->currentFrame().number(), 3);
  EXPECT_FALSE(shop()->childAs<Clip>("panel")->getChildByName("panel3"));
  advance(1990);
  EXPECT_EQ(handOvers(), 0);
  advance(20);
  EXPECT_EQ(handOvers(), 1);
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(CupcakeShop, StrayGoodsAreWrongAndStay) {
  waitArmed();
  for (int n = 41; n <= 43; ++n) {
    tapOn(*good(n));
    EXPECT_TRUE(good(n)->visible()) << n;
  }
  EXPECT_EQ(shop()->count, 0);
  // Three sounds for three taps show that each stray was heard and refused, not ignored.
  EXPECT_EQ(sounds("noobj"), 3);
}

}  // namespace
}  // namespace cake1_test
