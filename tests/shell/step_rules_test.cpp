/*
 * Checks the rules that turn a mode and step number into a screen class name, the kind of change
 * shown before that step, and the page layout used on it. The expected values stand in tables with
 * a row per mode or per mode and step, and a loop compares them with the functions. A new step or
 * mode needs its rows here as well.
 */
#include "game/shell/step_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::shell {
namespace {

TEST(StepRules, ClassNames) {
  EXPECT_EQ(stepClassName(1, 3), "cookie.level3");
  EXPECT_EQ(stepClassName(2, 8), "ice.level8");
  EXPECT_EQ(stepClassName(4, 1), "cake1.level1");
  EXPECT_EQ(stepClassName(6, 11), "brisko1.level11");
  // Modes run from 1 to 6; the numbers just outside that range give an empty package name.
  EXPECT_EQ(packageOf(0), "");
  EXPECT_EQ(packageOf(7), "");
}

// The change before every step of every mode; ice never builds step 7 (its step 6 writes lev).
TEST(StepRules, ChangeBeforeEachStep) {
  using C = StepChange;
  const C k = C::CurtainSwap, B = C::InterstitialBreak, N = C::NextThenBreak, I = C::IrisSwap;
  struct Row {
    int mode;
    std::vector<C> before;  // before step 2, 3, ...
  };
  const std::vector<Row> rows = {
      {1, {k, k, k, B, k, k}},
      {2, {k, k, k, k, k, B, B, k}},  // before 7 (unused) and 8: the break rule is on 8 only
      {3, {k, k, I, k, k, B, k, k, k}},
      {4, {k, I, k, k, B, k, k}},
      {5, {k, k, k, k, k, k, k, k, N}},
      {6, {k, k, k, k, k, k, k, k, k, N}},
  };
  for (const Row& row : rows) {
    // The first entry is for step 2, so a row is one shorter than its mode's step count: mode 1
    // has six entries and ends at step 7.
    ASSERT_EQ(int(row.before.size()) + 1, lastStepOf(row.mode)) << row.mode;
    for (size_t i = 0; i < row.before.size(); ++i) {
      const int step = int(i) + 2;
      if (row.mode == 2 && step == 7) {
        // The table's own entry for this step is not compared; the rule is expected to answer with
        // a plain curtain swap.
        EXPECT_EQ(changeBefore(2, 7), k);
        continue;
      }
      EXPECT_EQ(changeBefore(row.mode, step), row.before[i])
          << "mode " << row.mode << " before step " << step;
    }
  }
}

TEST(StepRules, PageLayoutTable) {
  using P = Placement::Kind;
  using T = TogglePlacement::Kind;
  const Placement untouched{};
  const TogglePlacement togglesUntouched{};
  const TogglePlacement normal{T::AtOnce, 1103, 60, 1200, 60};
  const TogglePlacement endPlaces{T::AtOnce, 945, 60, 1040, 60};
  const TogglePlacement hidden{T::Hidden};
  struct Row {
    int mode, lev;
    PageLayout want;
  };
  // Rows stand on both sides of each switch: in mode 1 the flag turns true between steps 2 and 3,
  // and the places move at step 7.
  const std::vector<Row> rows = {
      {1, 1, {false, {P::AtOnce, 97, 57}, normal}},
      {1, 2, {false, {P::AtOnce, 97, 57}, normal}},
      {1, 3, {true, {P::AtOnce, 97, 57}, normal}},
      {1, 6, {true, {P::AtOnce, 97, 57}, normal}},
      {1, 7, {true, {P::AtOnce, 294, 78}, endPlaces}},
      {2, 4, {false, {P::AtOnce, 97, 57}, normal}},
      {2, 5, {true, {P::AtOnce, 97, 57}, normal}},
      {2, 8, {true, {P::AtOnce, 97, 57}, normal}},
      {2, 9, {true, {P::AtOnce, 285, 57}, endPlaces}},
      {3, 6, {false, untouched, togglesUntouched}},
      {3, 7, {true, {P::TweenX, 433.85, 0}, togglesUntouched}},
      {3, 8, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {3, 9, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {3, 10, {false, {P::TweenX, 433.85, 0}, hidden}},
      {4, 3, {false, untouched, togglesUntouched}},
      {4, 4, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {4, 7, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {4, 8, {false, {P::TweenX, 433.85, 0}, hidden}},
      {5, 5, {false, untouched, togglesUntouched}},
      {5, 6, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {5, 10, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {6, 6, {false, untouched, togglesUntouched}},
      {6, 7, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
      {6, 11, {true, {P::TweenX, 132.6, 0}, togglesUntouched}},
  };
  for (const Row& row : rows) {
    // The whole layout is compared at once, and a failure prints mode and step, such as 3/7.
    EXPECT_EQ(pageLayoutFor(row.mode, row.lev), row.want) << row.mode << "/" << row.lev;
  }
}

}  // namespace
}  // namespace game::shell
