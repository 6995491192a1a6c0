// Brisko step 9, the pot station: the pot takes its tap from 1000 ms on; exactly six releases
// over the pot end the dipping, whatever happens between them, and the brush is not offered
// again; each bun is rolled in the work bowl from its frame 2, comes back finished by itself,
// and only a finished bun counts on the plate; the fifth hands over 800 ms later, once.
#include "game/brisko/level9.h"

#include <gtest/gtest.h>

#include "brisko_fixture.h"

namespace brisko_test {
namespace {

using game::brisko::level9;

class Pot : public BriskoFixture {
 protected:
  void SetUp() override {
    BriskoFixture::SetUp();
    toLevel(9);
  }
  std::shared_ptr<level9> step() const { return stepAs<level9>(); }
  std::pair<double, double> over(const char* name) const { return centre(*child(name)); }
  std::pair<double, double> potHit() const { return centre(*bowl()->getChildByName("bowlhit")); }
  void releaseAt(std::pair<double, double> at) {
    moveTo(at);
    release(at);
  }
  /// The pot opened and the brush on the finger.
  void brushInHand() {
    ASSERT_TRUE(offered(*bowl())) << tail();
    tapOn(*bowl());
    ASSERT_TRUE(waitOffer(1)) << tail();
    press(over("item1"));
    ASSERT_EQ(step()->dummy(), item(1));
  }
  void dips(int n) {
    for (int i = 0; i < n; ++i) {
      releaseAt({400, 200});  // off the pot: nothing
      press({400, 200});
      releaseAt(potHit());
      if (i + 1 < n) press(potHit());
    }
  }
  /// Dipping done and the board offered on the second scene.
  void toBoard() {
    brushInHand();
    dips(6);
    ASSERT_TRUE(until([&] { return step()->currentLabel() == "bg2" && offered(*item(2)); }, 4000))
        << tail();
  }
};

TEST_F(Pot, TakesItsTapOnlyOnceItHasSlidIn) {
  // A screen of its own, timed from its construction: {ms after it, whether a tap opens the pot}.
  for (auto [ms, opens] : {std::pair{990.0, false}, std::pair{1010.0, true}}) {
    auto alone = std::make_shared<level9>();
    rt.stage().addChild(alone);
    auto pot = alone->childAs<Clip>("bowl");
    advance(ms);
    tapCentre(*pot);
    rt.advanceTicks(1);
    EXPECT_EQ(pot->currentFrame().number() > 1, opens) << ms << " ms";
    alone->destroy();
  }
}

TEST_F(Pot, SixDipsEndTheDippingAndTheBrushIsNotOfferedAgain) {
  brushInHand();
  dips(5);
  EXPECT_EQ(frame(), 21);
  EXPECT_EQ(step()->dummy(), item(1)) << "the brush stays on the finger between dips";
  dips(1);
  EXPECT_EQ(frame(), 22);
  EXPECT_EQ(step()->dummy(), nullptr);
  advance(400);
  EXPECT_EQ(item(1)->currentFrame().number(), 1) << "laid down at frame 1";
  ASSERT_TRUE(until([&] { return step()->currentLabel() == "bg2"; }, 3000));
  EXPECT_FALSE(offered(*child("bowl")));
  EXPECT_EQ(step()->nxtVar, 2);
}

TEST_F(Pot, OnlyAFinishedBunCountsAndTheFifthHandsOver) {
  toBoard();
  for (int portion = 1; portion <= 5; ++portion) {
    ASSERT_TRUE(waitOffer(2)) << portion << tail();
    press(over("item2"));
    EXPECT_EQ(item(2)->currentFrame().number(), portion + 1);
    auto bun = child("obj1");
    ASSERT_EQ(step()->dummy(), bun);
    releaseAt(over("bowl1"));  // raw over the plate: stays on the finger
    EXPECT_EQ(frame("bowl1"), portion);
    EXPECT_EQ(step()->dummy(), bun);
    press(over("bowl1"));
    releaseAt(centre(*bowl()));
    EXPECT_FALSE(bun->visible());
    advance(40);
    EXPECT_TRUE(bowl()->isPlaying()) << "rolled from its frame 2";
    ASSERT_TRUE(until([&] { return bun->visible(); }, 2000));
    EXPECT_EQ(bun->currentFrame().number(), 2);
    EXPECT_EQ(frame(), 11);
    releaseAt(centre(*bowl()));  // finished over the work bowl only: stays on the finger
    EXPECT_EQ(step()->dummy(), bun);
    press(centre(*bowl()));
    releaseAt(over("bowl1"));
    EXPECT_EQ(frame("bowl1"), portion + 1);
    EXPECT_EQ(handOvers(), 0);
  }
  advance(790);
  EXPECT_EQ(handOvers(), 0);
  advance(60);
  EXPECT_EQ(handOvers(), 1);
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace brisko_test
