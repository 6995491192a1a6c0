// Cake step 10: options set their layer by the frame rule, Done is final (one end screen, one
// advertising run), the plate ends at 1.2, and Again goes back to the title with lev 1.
#include "game/cake/level10.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level10;

class Level10Test : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(10);
  }
  std::shared_ptr<level10> step() const { return stepAs<level10>(); }
  std::shared_ptr<Clip> part(const std::string& path) const { return step()->findAs<Clip>(path); }
  int layerFrame(int k) const {
    return part("plate.c" + std::to_string(k))->currentFrame().number();
  }
  void category(int k) { tapOn(*part("panel.c" + std::to_string(k))); }
  void option(int j) {
    advance(600);
    tapOn(*part("panel1.c" + std::to_string(j)));
  }
  int endScreens() const { return int(log.find({"\"decorate\"", "end screen"}).size()); }
};

TEST_F(Level10Test, OptionsSetTheirCategorysLayer) {
  advance(1600);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(layerFrame(k), 6) << "layer " << k << " starts blank";
  category(2);
  option(1);
  EXPECT_EQ(layerFrame(2), 1);
  option(4);
  option(4);
  EXPECT_EQ(layerFrame(2), 4);
  category(5);
  category(2);
  EXPECT_EQ(layerFrame(2), 4) << "tapping the category again keeps its option";
  EXPECT_EQ(layerFrame(5), 6);
}

TEST_F(Level10Test, DoneIsFinalAndTheEndScreenRunsOnce) {
  advance(1600);
  category(1);
  option(3);
  advance(2100);  // Done and more games slide in
  tapOn(*part("done_bt"));
  advance(100);
  tapOn(*part("panel1.c2"));  // an option caught on its way out still shows on the cake
  EXPECT_EQ(layerFrame(1), 2);
  tapOn(*part("done_bt"));  // Done again while it leaves: nothing runs twice
  advance(2500);
  EXPECT_GT(part("done_bt")->x(), 1280) << "Done stays gone";
  advance(3000);
  EXPECT_EQ(endScreens(), 1);
  EXPECT_NEAR(part("plate")->scaleX(), 1.2, 1e-9);
  EXPECT_NEAR(part("plate")->scaleY(), 1.2, 1e-9);
  tapOn(*part("again_btn"));
  advance(100);
  EXPECT_EQ(root->lev, 1);
  EXPECT_EQ(root->currentLabel(), "startpage");
}

// A category tapped while the panels slide away would bring the option panel back and drop its
// exit, and the end screen with it: after Done the categories take no taps.
TEST_F(Level10Test, ACategoryTappedDuringTheExitDoesNotHoldUpTheEndScreen) {
  advance(1600);
  category(3);
  option(2);
  advance(2100);
  tapOn(*part("done_bt"));
  advance(200);
  step()->find("panel")->setX(137.5);  // still where a child can reach it
  tapOn(*part("panel.c4"));
  advance(1000);
  EXPECT_EQ(endScreens(), 1);
  EXPECT_LT(part("panel1")->y(), -400) << "the option panel stays away";
  advance(2100);
  EXPECT_TRUE(part("again_btn")->mouseEnabled());
}

}  // namespace
}  // namespace cake_test
