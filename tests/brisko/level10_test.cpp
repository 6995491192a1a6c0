// Brisko step 10, drag-to-apply and its end screen: the nested layer takes the later of two
// drops, Done comes 100 ms before the end screen, and the page's more-games button moves beside
// the plate, then away and hidden, and shows again after Again.
#include "game/brisko/level10.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

using game::brisko::level10;

class Serve : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(10);
  }
  /// Until the plate has grown in and the category panel has arrived.
  void decorating() {
    ASSERT_TRUE(until([&] { return step()->find("panel")->x() == 105; }, 3000));
  }
  std::shared_ptr<level10> step() const { return stepAs<level10>(); }
  int frameOf(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(step()->find(path))->currentFrame().number();
  }
  /// Category k, then option m carried onto the food.
  void apply(int k, int m) {
    tapOn(*step()->find("panel.c" + std::to_string(k)));
    advance(1100);
    const auto food = centre(*step()->find("plate.ice1"));
    press(centre(*step()->find("panel1.c" + std::to_string(m))));
    moveTo(food);
    release(food);
  }
};

TEST_F(Serve, TheNestedLayerShowsTheLaterOfTwoDrops) {
  decorating();
  EXPECT_EQ(frameOf("plate.ice1.cake.cake.c4"), 1);
  for (const char* layer : {"plate.c1", "plate.ice1.c2", "plate.ice1.c3", "plate.ice1.c5"})
    EXPECT_EQ(frameOf(layer), 6) << layer;
  apply(4, 3);
  apply(4, 2);
  EXPECT_EQ(frameOf("plate.ice1.cake.cake.c4"), 2);
  apply(1, 4);
  EXPECT_EQ(frameOf("plate.c1"), 4) << "the plate's own layer";
  EXPECT_EQ(frameOf("plate.ice1.cake.cake.c4"), 2);
}

TEST_F(Serve, DoneComes100MsBeforeTheEndScreen) {
  decorating();
  apply(2, 1);
  advance(1100);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->x(), 890);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->y(), 180);
  tapOn(*step()->find("done_bt"));
  advance(90);
  EXPECT_FALSE(step()->ended());
  advance(20);
  EXPECT_TRUE(step()->ended());
  advance(1100);
  EXPECT_DOUBLE_EQ(step()->find("again_btn")->x(), 1166);
  EXPECT_DOUBLE_EQ(step()->find("again_btn")->y(), 658);
  EXPECT_DOUBLE_EQ(step()->find("more_btn2")->x(), 112);
  EXPECT_DOUBLE_EQ(step()->find("more_btn2")->y(), 662);
  EXPECT_DOUBLE_EQ(step()->find("zenlarkMc")->x(), 35);
  EXPECT_EQ(frameOf("plate.ice1.c2"), 1);
}

TEST_F(Serve, ThePageMoreGamesButtonBesideThePlateThenAwayAndBackAfterAgain) {
  decorating();
  auto page = root->pageButton("more_btn");
  EXPECT_DOUBLE_EQ(page->x(), 1017);
  EXPECT_DOUBLE_EQ(page->y(), 57);
  EXPECT_TRUE(page->visible());
  tapOn(*step()->find("done_bt"));
  advance(150);
  EXPECT_DOUBLE_EQ(page->x(), 93);
  EXPECT_DOUBLE_EQ(page->y(), 57);
  EXPECT_FALSE(page->visible());
  advance(1100);
  root->lev = 10;
  tapOn(*step()->find("again_btn"));
  advance(10);
  EXPECT_EQ(sounds("click"), 1);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_EQ(root->lev, 1);
  EXPECT_TRUE(page->visible());
}

TEST_F(Serve, TheEndScreensMoreGamesWorksWhileDecorating) {
  decorating();
  auto more = step()->find("more_btn2");
  more->setPosition(640, 700);  // in view (it waits below the stage until the end screen)
  tapOn(*more);
  EXPECT_EQ(log.find({"\"on\":\"more games\""}).size(), 1u);
  EXPECT_FALSE(step()->served()) << "decorating goes on";
}

class EarlyDone : public BriskoFixture {};

TEST_F(EarlyDone, DoneWhileThePlateGrowsKeepsThePanelsAway) {
  // Done takes presses from 500 ms on, while the plate still grows and before the panel comes.
  toLevel(10, false, 700);
  auto step = stepAs<level10>();
  auto done = step->find("done_bt");
  done->setY(300);
  tapOn(*done);
  ASSERT_TRUE(step->served());
  advance(3000);
  EXPECT_TRUE(step->ended());
  EXPECT_LT(step->find("panel")->x(), 0) << "the category panel stays away";
  auto page = root->pageButton("more_btn");
  EXPECT_FALSE(page->visible());
  EXPECT_DOUBLE_EQ(page->x(), 93);
  EXPECT_EQ(std::dynamic_pointer_cast<Clip>(step->find("plate.ice1.cake.cake.c4"))
                ->currentFrame()
                .number(),
            1)
      << "served as drawn";
}

}  // namespace
}  // namespace brisko_test
