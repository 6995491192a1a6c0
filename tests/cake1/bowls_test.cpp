// Cupcake steps 3 and 6, the two bowls: nothing is taken during the intro, each tilted
// ingredient pours from its own parking place (item 7 of the batter lower), each mix takes its
// number of ticks of holding (33 and 39 in the batter, 29 in the second bowl), and each step hands
// over once, 800 ms after its last ingredient is home.
#include "game/cake1/bowls.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"

namespace cake1_test {
namespace {

using game::cake1::CupcakeBowl;

struct BowlCase {
  const char* name;
  int level;
  int items;
  std::vector<int> mixed;     ///< items dropped in and mixed
  std::vector<int> mixTicks;  ///< ticks of holding each mix needs
  int lowParked = 0;          ///< an item parked 60 above the bowl's origin instead of more
};

class Bowls : public Cake1Fixture, public ::testing::WithParamInterface<BowlCase> {
 protected:
  void SetUp() override {
    Cake1Fixture::SetUp();
    toLevel(GetParam().level, false, 0);
  }
  std::shared_ptr<CupcakeBowl> step() const { return stepAs<CupcakeBowl>(); }
  std::shared_ptr<Clip> clip(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(step()->find(path));
  }
  int bowlFrame() const { return clip("bowl")->currentFrame().number(); }
  bool offered(int n) const {
    return step()->nxtVar == n && clip("item" + std::to_string(n))->handCursor();
  }
  void reading(double x) {
    rt.accel(x, 0, 1);
    rt.turn();
  }
};

TEST_P(Bowls, PlayedThroughWithTheMixesAndOneHandOver) {
  const BowlCase& c = GetParam();
  // The intro: the bowl and four ingredients slide in; nothing is taken meanwhile.
  advance(2500);
  tapOn(*clip("item1"));
  EXPECT_FALSE(step()->dummy_mc);
  ASSERT_TRUE(until([&] { return offered(1); }, 4000));
  size_t mix = 0;
  for (int n = 1; n <= c.items; ++n) {
    ASSERT_TRUE(until([&] { return offered(n); }, 4000)) << "item " << n << " not offered";
    auto it = clip("item" + std::to_string(n));
    const int before = bowlFrame();
    dragTo(centre(*it), centre(*step()->find("bowl.bowlhit")));
    const bool mixes = std::find(c.mixed.begin(), c.mixed.end(), n) != c.mixed.end();
    if (mixes) {
      advance(150);
      const int ticks = c.mixTicks[mix++];
      press({640, 60});
      rt.advanceTicks(ticks - 1);
      EXPECT_EQ(step()->str, n);
      EXPECT_LT(bowlFrame(), before + 2 + ticks) << "item " << n;
      rt.advanceTicks(1);
      release({640, 60});
      EXPECT_EQ(bowlFrame(), before + 2 + ticks) << "item " << n << " mixed in " << ticks;
    } else {
      ASSERT_TRUE(it->visible());
      const double bowlY = clip("bowl")->y();
      EXPECT_DOUBLE_EQ(it->y(), bowlY + (n == c.lowParked ? -60
                                         : c.level == 3   ? -120
                                                          : -50))
          << "item " << n;
      reading(0.3);  // the window's bounds are outside it
      reading(0.7);
      advance(1100);
      EXPECT_EQ(bowlFrame(), before) << "item " << n;
      reading(0.5);
      advance(1100);
      EXPECT_GT(bowlFrame(), before) << "item " << n;
    }
    ASSERT_TRUE(until([&] { return !step()->dummy_mc; }, 4000)) << "item " << n;
  }
  ASSERT_TRUE(until([&] { return clip("item" + std::to_string(c.items))->alpha() < 1; }, 2000));
  EXPECT_EQ(handOvers(), 0);
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 900));
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cake1, Bowls,
                         ::testing::Values(BowlCase{"BatterBowl", 3, 9, {5, 9}, {33, 39}, 7},
                                           BowlCase{"SecondBowl", 6, 4, {4}, {29}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cake1_test
