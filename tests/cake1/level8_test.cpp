// Cupcake step 8, decorating and the end screen in full: options replace each other within a
// category, Done is final, the end screen brings the toggles back but not the page's more-games
// button, Again goes to the title with step 1, and with the ad extension supported a trip to the
// background from the end screen opens no dialog.
#include "game/cake1/level8.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"
#include "game/shell/LeaveUi.h"

namespace cake1_test {
namespace {

using game::cake1::level8;

class Decorate : public Cake1Fixture {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    toLevel(8, ads());
    advance(1600);  // 500 ms, then the category panel's 1 s slide
  }
  virtual bool ads() const { return false; }
  std::shared_ptr<level8> step() const { return stepAs<level8>(); }
  std::shared_ptr<Clip> clip(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(step()->find(path));
  }
  void choose(int category, int option) {
    tapOn(*step()->find("panel.c" + std::to_string(category)));
    advance(600);
    tapOn(*step()->find("panel1.c" + std::to_string(option)));
  }
  int layer(int k) const { return clip("plate.c" + std::to_string(k))->currentFrame().number(); }
  bool pageButtonShown(const char* name) const {
    auto b = root->pageButton(name);
    return b && b->visible();
  }
  void serve() {
    tapOn(*step()->find("done_bt"));
    advance(1100);
    ASSERT_TRUE(step()->ended());
  }
};

TEST_F(Decorate, ALaterOptionOfACategoryReplacesTheEarlierOne) {
  EXPECT_FALSE(pageButtonShown("sound_mc"));
  EXPECT_FALSE(pageButtonShown("mute_mc"));
  EXPECT_FALSE(pageButtonShown("more_btn"));
  choose(2, 3);
  choose(2, 5);
  EXPECT_EQ(layer(2), 5);
  advance(2100);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->x(), 1159.15);
  EXPECT_DOUBLE_EQ(step()->find("done_bt")->y(), 608);
  EXPECT_DOUBLE_EQ(step()->find("more_btn2")->x(), 1159.15);
}

TEST_F(Decorate, AllSixCategoriesShowOnTheEndScreen) {
  const int options[] = {2, 4, 1, 5, 3, 2};
  for (int k = 1; k <= 6; ++k) choose(k, options[k - 1]);
  advance(2100);
  serve();
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(layer(k), options[k - 1]) << k;
  advance(600);
  EXPECT_DOUBLE_EQ(step()->find("plate")->scaleX(), 1.2);
}

TEST_F(Decorate, DoneBeforeAnyOptionServesThePlateAsDrawnAndIsFinal) {
  tapOn(*step()->find("done_bt"));
  EXPECT_EQ(sounds("fireworks"), 1);
  advance(980);
  EXPECT_FALSE(step()->ended());
  ASSERT_TRUE(until([&] { return step()->ended(); }, 100)) << "the end screen 1 s after Done";
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(layer(k), 1) << k;
  EXPECT_TRUE(pageButtonShown("sound_mc"));
  EXPECT_TRUE(pageButtonShown("mute_mc"));
  EXPECT_FALSE(pageButtonShown("more_btn"));
  // Done stays armed (beyond the stage edge), but it serves once.
  step()->find("done_bt")->setX(1100);
  tapOn(*step()->find("done_bt"));
  EXPECT_EQ(sounds("fireworks"), 1);
}

TEST_F(Decorate, ACategoryTappedWhileServingDoesNotHoldUpTheEndScreen) {
  choose(3, 2);
  tapOn(*step()->find("done_bt"));
  advance(300);
  tapOn(*step()->find("panel.c4"));  // the panel is still sliding away
  advance(900);
  EXPECT_TRUE(step()->ended());
  EXPECT_LT(step()->find("panel1")->y(), 0) << "the option panel stays away";
}

TEST_F(Decorate, AgainGoesToTheTitleWithStepOne) {
  serve();
  advance(2100);
  auto again = step()->find("again_btn");
  EXPECT_DOUBLE_EQ(again->x(), 1159.15);
  EXPECT_DOUBLE_EQ(step()->find("zenlarkMc")->x(), 12);
  EXPECT_DOUBLE_EQ(step()->find("zenlarkMc")->y(), 188);
  root->lev = 8;
  tapOn(*again);
  advance(10);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_EQ(root->lev, 1);
  EXPECT_FALSE(pageButtonShown("more_btn"));
}

class DecorateWithAds : public Decorate {
 protected:
  bool ads() const override { return true; }
};

TEST_F(DecorateWithAds, TheFirstTripToTheBackgroundFromTheEndScreenOpensNoDialog) {
  EXPECT_FALSE(root->chartBoostInterstitial);
  serve();
  EXPECT_TRUE(root->chartBoostInterstitial);
  rt.deactivate();
  rt.turn();
  EXPECT_EQ(root->leaveui->state(), game::shell::DialogState::Off);
  EXPECT_FALSE(root->chartBoostInterstitial);
  rt.activate();
  rt.turn();
  rt.deactivate();
  rt.turn();
  EXPECT_EQ(root->leaveui->state(), game::shell::DialogState::Resume);
}

}  // namespace
}  // namespace cake1_test
