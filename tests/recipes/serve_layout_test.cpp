// The drag-and-serve last steps at rest: the plate, both panels, every category and option
// button, Done where a release sends it, the hint hand and the end screen's buttons wholly on the
// stage, and everything a child presses at least 90 x 90 stage units.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/kit/drag_serve.h"
#include "recipe_fixture.h"
#include "tests/engine/case_name.h"

namespace recipe_test {
namespace {

using engine::display::DisplayObject;
using engine::display::Rect;
using game::kit::DragServe;

// One last step to check, as the mode and step number that toStepOf takes.
struct ServeCase {
  int mode;
  int lev;
  // GoogleTest finds this friend through the argument's type and uses it to print the parameter;
  // without it a failure would show the raw bytes of the struct.
  friend void PrintTo(const ServeCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " step " << c.lev;
  }
};

class ServeLayout : public RecipeFixture, public ::testing::WithParamInterface<ServeCase> {
 protected:
  // The casts cut toward zero, so an edge at -0.6 fails the stage check yet prints as 0.
  static std::string where(const Rect& b) {
    return "x " + std::to_string(int(b.x)) + ".." + std::to_string(int(b.x + b.width)) + ", y " +
           std::to_string(int(b.y)) + ".." + std::to_string(int(b.y + b.height));
  }
  void expectOnStage(const std::string& path) {
    auto o = screen->find(path);
    ASSERT_TRUE(o) << path;
    const Rect b = o->getBounds(nullptr);
    // The stage is 1280 x 768, with half a unit of slack on each side: a right edge at 1280.4
    // passes, one at 1280.6 fails.
    EXPECT_TRUE(b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= 1280.5 && b.y + b.height <= 768.5)
        << path << ": " << where(b);
  }
  void expectPressable(const std::string& path) {
    expectOnStage(path);
    const Rect b = screen->find(path)->getBounds(nullptr);
    EXPECT_GE(b.width, 90) << path;
    EXPECT_GE(b.height, 90) << path;
  }
  // The hint may be absent or hidden at this moment, which is no failure; only a visible hand is
  // measured.
  void expectHintOnStage(const std::string& when) {
    auto hand = screen->find("hand_mc");
    if (!hand || !hand->visible()) return;
    SCOPED_TRACE(when);
    expectOnStage("hand_mc");
  }
  // Set by the test once the step is built; the helpers above look up their paths in it.
  std::shared_ptr<DragServe> screen;
};

TEST_P(ServeLayout, EverythingAtRestIsOnTheStageAndFingerSized) {
  const ServeCase c = GetParam();
  // Must come before toStepOf, which fails the test when the step's class is not registered.
  if (!rt.classes().contains(game::shell::stepClassName(c.mode, c.lev)))
    GTEST_SKIP() << "no such step in this build";
  // No settling time is added here, since the wait for the panel below does that job.
  toStepOf(c.mode, c.lev, false, 0);
  ASSERT_FALSE(HasFatalFailure());
  screen = stepAs<DragServe>();
  ASSERT_TRUE(screen);
  const auto& p = screen->params();
  // The panel has arrived only when its x equals panelIn.x exactly; bounds read during the slide
  // would not be those at rest.
  ASSERT_TRUE(until([&] { return screen->find("panel")->x() == p.panelIn.x; }, 4000));
  expectOnStage("plate");
  expectOnStage("panel");
  expectHintOnStage("the first category shown");
  const int categories = int(p.drag.categories.size());
  for (int k = 1; k <= categories; ++k) {
    SCOPED_TRACE("category " + std::to_string(k));
    const std::string category = "panel.c" + std::to_string(k);
    expectPressable(category);
    tapCentre(*screen->find(category));
    advance(1100);
    expectOnStage("panel1");
    expectHintOnStage("the first option shown");
    for (int m = 1; m <= p.options; ++m) expectPressable("panel1.c" + std::to_string(m));
    const auto food = centre(*screen->find(p.drag.food));
    // Press, move and release are sent one by one instead of through dragTo, because the carried
    // piece has to be measured while the finger is still down.
    rt.pointerDown(centre(*screen->find("panel1.c1")).first,
                   centre(*screen->find("panel1.c1")).second);
    rt.turn();
    rt.pointerMove(food.first, food.second);
    rt.turn();
    // The longer side decides, so a piece of 70 x 20 passes and one of 50 x 50 does not.
    const Rect carried = screen->drag().clipOf(k)->getBounds(nullptr);
    EXPECT_GE(std::max(carried.width, carried.height), 60)
        << "the carried piece shows beside the finger";
    rt.pointerUp(food.first, food.second);
    rt.turn();
    advance(1100);
    expectPressable("done_bt");
  }
  // Done is tapped only after each category has had its first option dropped on the food.
  tapCentre(*screen->find("done_bt"));
  advance(1700);
  ASSERT_TRUE(screen->ended());
  expectOnStage("plate");
  expectPressable("again_btn");
  expectPressable("more_btn2");
}

INSTANTIATE_TEST_SUITE_P(LastSteps, ServeLayout,
                         ::testing::Values(ServeCase{5, 10}, ServeCase{6, 11}),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace recipe_test
