// Cupcake step 7, the blender: fruits in any order, the fill meter starting its stages at 2, 21,
// 41 and 61, the button taken only at the blender's tap stop, and one hand-over 800 ms after the
// fourth fruit is back.
#include "game/cake1/level7.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"

namespace cake1_test {
namespace {

using game::cake1::level7;

class Blender : public Cake1Fixture {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    toLevel(7);
    advance(2400);  // 200 ms, then the blender grows in for 2 s
  }
  std::shared_ptr<level7> step() const { return stepAs<level7>(); }
  std::shared_ptr<Clip> clip(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(step()->find(path));
  }
  int blenderFrame() const { return clip("bowl")->currentFrame().number(); }
  int meterFrame() const { return clip("loader_mc")->currentFrame().number(); }
  void dropFruit(int n) {
    dragTo(centre(*clip("item" + std::to_string(n))), centre(*step()->find("bowl.bowlhit")));
  }
  void tapButton() { tapOn(*step()->find("bowl.hit")); }
};

TEST_F(Blender, FruitsInAnyOrderFillTheMeterStageByStage) {
  const int order[] = {3, 1, 4, 2};
  const int starts[] = {2, 21, 41, 61};
  for (int i = 0; i < 4; ++i) {
    const int n = order[i];
    dropFruit(n);
    ASSERT_FALSE(clip("item" + std::to_string(n))->visible()) << "fruit " << n << " not taken";
    rt.advanceTicks(1);
    EXPECT_GE(meterFrame(), starts[i]) << "pour " << i + 1;
    EXPECT_LT(meterFrame(), starts[i] + 19) << "pour " << i + 1;
    ASSERT_TRUE(until([&] { return blenderFrame() == 5; }, 1000));
    tapButton();
    ASSERT_TRUE(until([&] { return step()->bCount == i + 1; }, 1000));
    if (i < 3) {
      ASSERT_TRUE(until([&] { return blenderFrame() == 1 && !step()->dummy_mc; }, 1500));
      advance(100);
    }
  }
  ASSERT_TRUE(until([&] { return clip("item2")->x() == 807.9; }, 1500));
  EXPECT_EQ(clip("item2")->currentFrame().number(), 2);
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 900));
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(Blender, TheButtonIsTakenOnlyAtTheTapStop) {
  tapButton();  // idle blender: nothing
  advance(200);
  EXPECT_EQ(blenderFrame(), 1);
  dropFruit(2);
  ASSERT_TRUE(until([&] { return blenderFrame() == 5; }, 1000));
  advance(300);
  EXPECT_EQ(blenderFrame(), 5) << "the blender waits for its button";
  tapButton();
  rt.advanceTicks(3);
  const int running = blenderFrame();
  EXPECT_GT(running, 5);
  tapButton();  // a second tap while it runs does not move the run on
  EXPECT_EQ(blenderFrame(), running);
}

}  // namespace
}  // namespace cake1_test
