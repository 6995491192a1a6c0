// Cupcake step 2, the egg mixer: an egg is taken only while the mixer waits and only one at a
// time, it rides the pointer until a move brings it over the mixer, and the step hands over once,
// 800 ms after the mixer has cracked the second egg.
#include "game/cake1/level2.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"

namespace cake1_test {
namespace {

using game::cake1::level2;

class EggMixer : public Cake1Fixture {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    toLevel(2);
    advance(20);  // the eggs are armed 10 ms after construction
  }
  std::shared_ptr<level2> step() const { return stepAs<level2>(); }
  std::shared_ptr<Clip> mixer() const { return step()->childAs<Clip>("mixer_mc"); }
  int mixerFrame() const { return mixer()->currentFrame().number(); }
  std::pair<double, double> over() const { return centre(*step()->getChildByName("egghit")); }
  std::pair<double, double> at(const char* egg) const {
    return centre(*step()->getChildByName(egg));
  }
  /// Takes `egg` and moves it over the mixer; the finger stays down.
  void carryIn(const char* egg) {
    press(at(egg));
    ASSERT_TRUE(step()->carried()) << egg << " not taken";
    moveTo({over().first - 200, over().second});
    moveTo(over());
    ASSERT_FALSE(step()->carried()) << egg << " not dropped";
    release(over());
  }
  bool hintShown() const { return step()->getChildByName("hand_mc")->visible(); }
  engine::display::Point hint() const {
    auto h = step()->getChildByName("hand_mc");
    return {h->x(), h->y()};
  }
};

class EitherEggFirst : public EggMixer, public ::testing::WithParamInterface<bool> {};

TEST_P(EitherEggFirst, TwoEggsCrackedThenOneHandOver) {
  const char* first = GetParam() ? "egg1" : "egg2";
  const char* second = GetParam() ? "egg2" : "egg1";
  EXPECT_TRUE(hintShown());
  EXPECT_DOUBLE_EQ(hint().x, 452.5);
  carryIn(first);
  EXPECT_FALSE(step()->getChildByName(first)->visible());
  EXPECT_FALSE(hintShown());
  ASSERT_TRUE(until([&] { return mixerFrame() == 37; }, 3000));
  EXPECT_TRUE(hintShown());
  EXPECT_DOUBLE_EQ(hint().x, 449.8);
  EXPECT_DOUBLE_EQ(hint().y, 393);
  EXPECT_EQ(sounds("egg"), 1);
  carryIn(second);
  ASSERT_TRUE(until([&] { return mixerFrame() == 75; }, 3000));
  EXPECT_EQ(sounds("egg"), 2);
  EXPECT_FALSE(hintShown());
  advance(790);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 200));
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cake1, EitherEggFirst, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "egg1" : "egg2"; });

TEST_F(EggMixer, TheOtherEggWaitsWhileTheMixerCracks) {
  carryIn("egg1");
  ASSERT_TRUE(until([&] { return mixerFrame() == 10; }, 1000));
  press(at("egg2"));
  release(at("egg2"));
  EXPECT_FALSE(step()->carried());
  EXPECT_TRUE(step()->getChildByName("egg2")->visible());
  ASSERT_TRUE(until([&] { return mixerFrame() == 37; }, 3000));
  press(at("egg2"));
  EXPECT_TRUE(step()->carried());
}

TEST_F(EggMixer, ASecondEggPressedDuringACarryIsIgnored) {
  const auto egg2 = at("egg2");
  press(at("egg1"));
  release(at("egg1"));
  ASSERT_TRUE(step()->carried());
  // The carried egg rides the pointer; a press that lands on the other egg takes nothing.
  step()->carried()->stopDrag();
  step()->carried()->setX(100);
  press(egg2);
  EXPECT_TRUE(step()->getChildByName("egg2")->visible());
  int carriedEggs = 0;
  for (const auto& c : step()->children()) carriedEggs += c->name() == "eggDrag_mc";
  EXPECT_EQ(carriedEggs, 1);
}

TEST_F(EggMixer, ALiftedFingerLeavesTheEggOnThePointer) {
  press(at("egg1"));
  release(at("egg1"));
  auto egg = step()->carried();
  ASSERT_TRUE(egg);
  EXPECT_TRUE(step()->getChildByName("egghit")->visible());
  auto overlay = root->hintOverlay("dis_screen1");
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(overlay->currentFrame().number(), 8);
  moveTo({300, 300});
  EXPECT_TRUE(step()->carried());
  EXPECT_EQ(mixerFrame(), 1);
  moveTo(over());
  EXPECT_FALSE(step()->carried());
  EXPECT_FALSE(step()->getChildByName("egghit")->visible());
  // The overlay stays up while the mixer cracks.
  advance(500);
  EXPECT_TRUE(overlay->visible());
}

}  // namespace
}  // namespace cake1_test
