// Second brisko step 11, the layered serve: one drop paints every layer of its category, a miss
// keeps the clip on the finger (and a new option lets it go), Done is final and puts the clips
// away, the end screen follows 500 ms after Done, and the end screen's more-games button does
// nothing before it.
#include "game/brisko1/level11.h"

#include <gtest/gtest.h>

#include "brisko1_fixture.h"

namespace brisko1_test {
namespace {

using game::brisko1::level11;

class Serve : public Brisko1Fixture {
 protected:
  void SetUp() override {
    Brisko1Fixture::SetUp();
    toLevel(11);
    // 500 ms, the plate's growth and the category panel's slide, from the build
    ASSERT_TRUE(until([&] { return step()->find("panel")->x() == 99; }, 3000));
  }
  std::shared_ptr<level11> step() const { return stepAs<level11>(); }
  std::shared_ptr<Clip> clip(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(step()->find(path));
  }
  void category(int k) {
    tapOn(*step()->find("panel.c" + std::to_string(k)));
    advance(1100);  // out and in again
  }
  /// Presses option m of the category shown: its clip goes on the finger.
  void pressOption(int m) { press(centre(*step()->find("panel1.c" + std::to_string(m)))); }
  std::pair<double, double> food() const { return centre(*step()->find("plate.ice1")); }
  /// The layers of the food on frame `frame`.
  int layersOn(int frame) const {
    int n = 0;
    for (const auto& c : clip("plate.ice1")->children())
      if (auto layer = std::dynamic_pointer_cast<Clip>(c); layer && layer->name() != "")
        n += layer->currentFrame().number() == frame;
    return n;
  }
  int moreGamesOpened() const { return int(log.find({"\"on\":\"more games\""}).size()); }
};

struct CategoryCase {
  int category;
  int layers;
  const char* first;
  const char* last;
};

class OneDrop : public Serve, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(OneDrop, SetsEveryLayerOfItsCategory) {
  const auto c = GetParam();
  const int before = layersOn(3);
  category(c.category);
  pressOption(3);
  moveTo(food());
  release(food());
  EXPECT_EQ(layersOn(3) - before, c.layers);
  for (const char* name : {c.first, c.last})
    EXPECT_EQ(clip(std::string("plate.ice1.") + name)->currentFrame().number(), 3) << name;
  EXPECT_FALSE(step()->drag().clipOf(c.category)->visible()) << "an applied clip hides";
  EXPECT_EQ(step()->drag().holding(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, OneDrop,
    ::testing::Values(CategoryCase{1, 20, "p11", "p30"}, CategoryCase{2, 1, "c2", "c2"},
                      CategoryCase{3, 6, "c31", "c36"}, CategoryCase{4, 18, "c41", "c418"},
                      CategoryCase{5, 1, "c5", "c5"}, CategoryCase{6, 1, "c6", "c6"}));

TEST_F(Serve, TheCategoryShownAlreadyLeavesThePanelWhereItIs) {
  auto options = clip("panel1");
  EXPECT_EQ(options->currentFrame().number(), 7) << "no options before the first category";
  category(2);
  EXPECT_EQ(options->currentFrame().number(), 2);
  EXPECT_DOUBLE_EQ(options->y(), 121);
  tapOn(*step()->find("panel.c2"));
  advance(200);
  EXPECT_DOUBLE_EQ(options->y(), 121);
}

TEST_F(Serve, AMissKeepsTheClipOnTheFingerUntilAReleaseLands) {
  category(5);
  pressOption(2);
  release(centre(*step()->find("panel1.c2")));  // where it was pressed: not on the food
  auto held = step()->drag().clipOf(5);
  EXPECT_EQ(step()->drag().holding(), 5);
  EXPECT_TRUE(held->visible());
  EXPECT_EQ(clip("plate.ice1.c5")->currentFrame().number(), 6);
  advance(1100);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->x(), 1139);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->y(), 660);
  // The clip follows the next touch, and that release lands.
  press({300, 200});
  moveTo(food());
  release(food());
  EXPECT_EQ(clip("plate.ice1.c5")->currentFrame().number(), 2);
  EXPECT_FALSE(held->visible());
}

TEST_F(Serve, ANewOptionLetsGoOfAClipAMissLeftOnTheFinger) {
  const int fruit = clip("plate.ice1.c31")->currentFrame().number();
  category(3);
  pressOption(1);
  release(centre(*step()->find("panel1.c1")));
  auto stale = step()->drag().clipOf(3);
  category(6);
  pressOption(4);
  EXPECT_FALSE(stale->visible()) << "the missed clip is let go";
  EXPECT_FALSE(stale->dragging());
  EXPECT_TRUE(step()->drag().clipOf(6)->dragging());
  moveTo(food());
  release(food());
  EXPECT_EQ(clip("plate.ice1.c6")->currentFrame().number(), 4);
  EXPECT_EQ(clip("plate.ice1.c31")->currentFrame().number(), fruit) << "the let-go clip applied";
}

TEST_F(Serve, DoneIsFinalAndPutsTheClipsAway) {
  category(1);
  pressOption(2);
  release(centre(*step()->find("panel1.c2")));
  auto held = step()->drag().clipOf(1);
  ASSERT_TRUE(held->dragging());
  tapOn(*step()->find("done_bt"));
  EXPECT_FALSE(held->dragging());
  EXPECT_FALSE(held->visible());
  const int frame = clip("plate.ice1.p11")->currentFrame().number();
  // A release over the food after Done applies nothing; options and Done take no more presses.
  moveTo(food());
  release(food());
  EXPECT_EQ(clip("plate.ice1.p11")->currentFrame().number(), frame);
  step()->find("panel1")->setY(121);
  pressOption(3);
  EXPECT_EQ(step()->drag().holding(), 0);
  release(centre(*step()->find("panel1.c3")));
  advance(1100);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->y(), 1064) << "Done stays away";
  EXPECT_LT(step()->find("panel")->x(), 0);
}

TEST_F(Serve, TheEndScreenFollowsDoneAfter500Ms) {
  auto page = root->pageButton("more_btn");
  EXPECT_DOUBLE_EQ(page->x(), 1017);
  EXPECT_DOUBLE_EQ(page->y(), 57);
  EXPECT_TRUE(page->visible());
  tapOn(*step()->find("done_bt"));
  EXPECT_EQ(sounds("click"), 0) << "Done makes no sound";
  advance(490);
  EXPECT_FALSE(step()->ended());
  advance(20);
  EXPECT_TRUE(step()->ended());
  EXPECT_DOUBLE_EQ(page->x(), 93);
  EXPECT_DOUBLE_EQ(page->y(), 57);
  EXPECT_FALSE(page->visible());
  advance(1100);
  EXPECT_DOUBLE_EQ(step()->find("again_btn")->x(), 1148);
  EXPECT_DOUBLE_EQ(step()->find("again_btn")->y(), 658);
  EXPECT_DOUBLE_EQ(step()->find("more_btn2")->x(), 109);
  EXPECT_DOUBLE_EQ(step()->find("zenlarkMc")->y(), 26);
  root->lev = 11;
  tapOn(*step()->find("again_btn"));
  advance(10);
  EXPECT_EQ(sounds("click"), 1);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_EQ(root->lev, 1);
  EXPECT_TRUE(page->visible());
}

TEST_F(Serve, MoreGamesOnlyOnTheEndScreen) {
  auto more = step()->find("more_btn2");
  more->setPosition(640, 700);  // in view while decorating
  tapOn(*more);
  EXPECT_EQ(moreGamesOpened(), 0);
  tapOn(*step()->find("done_bt"));
  advance(1600);
  tapOn(*more);
  EXPECT_EQ(moreGamesOpened(), 1);
}

}  // namespace
}  // namespace brisko1_test
