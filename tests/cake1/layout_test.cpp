// The cupcake's clip data: it loads without a fault, and every step screen, built from it, has
// each visible part wholly on the stage or wholly off it (waiting to slide in), and every part
// a child touches at least 90 x 90 stage units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/class_registry.h"
#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"
#include "game/kit/Station.h"
#include "game/kit/step_bits.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "game/shell/Mainclass.h"

namespace {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Rect;

// Checks the cupcake's clip data as geometry, without playing any step. The fixture loads the
// symbols and clips into a runtime, and each test puts one step screen on the stage and measures
// its parts in stage units. One suite takes every step screen and looks for parts cut by the stage
// edge; another takes listed touch parts and checks their size and their distance from the page
// buttons. A last test looks at the tin after its frame has changed.
constexpr double kStageW = 1280, kStageH = 768;

class Cake1Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = COOKING_ASSET_DIR;
    // The loaders hand back their faults as a list, and ADD_FAILURE does not stop the test, so one
    // run reports them all.
    for (const auto& e : rt.symbols().loadManifest(assets + "/symbols.json")) ADD_FAILURE() << e;
    for (const auto& e : rt.clips().loadDirectory(assets + "/clips/shell")) ADD_FAILURE() << e;
    for (const auto& e : rt.clips().loadDirectory(assets + "/clips/cake1")) ADD_FAILURE() << e;
    game::shell::Mainclass::registerClasses(rt.classes());
    game::kit::registerKitClasses(rt.classes());
    game::kit::registerStepBits(rt.classes());
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
  }

  // Builds a plain Clip by name, not the step's own class, and adds it to the stage so that its
  // parts can be measured there.
  std::shared_ptr<Clip> screen(const std::string& name) {
    auto c = std::make_shared<Clip>(name);
    rt.stage().addChild(c);
    return c;
  }

  static Rect bounds(const DisplayObject& o) { return o.getBounds(nullptr); }

  // gtest makes a new fixture object for each test, so screens from different tests never share a
  // stage.
  engine::Runtime rt;
};

// Allows half a unit over each edge: a right edge at 1280.4 still counts as inside, one at 1281
// does not.
bool inside(const Rect& b) {
  return b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= kStageW + 0.5 &&
         b.y + b.height <= kStageH + 0.5;
}
// Has no slack, but touching counts as off: a part starting at x = 1280 is outside. A part from x
// = -10 to 90 is neither inside nor outside, which is what the suite reports.
bool outside(const Rect& b) {
  return b.x + b.width <= 0 || b.y + b.height <= 0 || b.x >= kStageW || b.y >= kStageH;
}

class EveryScreen : public Cake1Layout, public ::testing::WithParamInterface<int> {};

TEST_P(EveryScreen, PartsAreWhollyOnOrOffTheStage) {
  auto s = screen("cake1.level" + std::to_string(GetParam()));
  // Without this, a screen with no children would pass, since the loop would have nothing to
  // check.
  ASSERT_GT(s->numChildren(), 0);
  for (const auto& child : s->children()) {
    if (!child->visible()) continue;
    const Rect b = bounds(*child);
    // Parts with empty bounds cover no area, so their position says nothing about being cut by the
    // edge.
    if (b.width <= 0 || b.height <= 0) continue;
    EXPECT_TRUE(inside(b) || outside(b))
        << child->name() << " at " << b.x << "," << b.y << " " << b.width << "x" << b.height;
  }
}

// Range leaves out its end value, so this runs steps 1 to 8.
INSTANTIATE_TEST_SUITE_P(Cake1, EveryScreen, ::testing::Range(1, 9),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// The level also names the test, and gtest demands unique names, so give each level one entry and
// add further parts to its paths.
struct Targets {
  int level;
  std::vector<std::string> paths;
};

class TouchTargets : public Cake1Layout, public ::testing::WithParamInterface<Targets> {};

TEST_P(TouchTargets, AreAtLeast90UnitsAndClearOfThePageButtons) {
  const int level = GetParam().level;
  auto s = screen("cake1.level" + std::to_string(level));
  // The game page's sound and music toggles (top right) and, on steps 4 to 7, its more-games
  // button (top left) lie above the step screen.
  std::vector<Rect> page{{1043, 0, 217, 120}};
  if (level >= 4 && level <= 7) page.push_back({62.6, 0, 140, 127});
  for (const auto& path : GetParam().paths) {
    // A dot steps into a child: ovan.hit is the part hit inside ovan.
    auto part = s->find(path);
    ASSERT_TRUE(part) << path;
    const Rect b = bounds(*part);
    EXPECT_GE(b.width, 90) << path;
    EXPECT_GE(b.height, 90) << path;
    for (const Rect& r : page) EXPECT_FALSE(b.intersects(r)) << path << " under a page button";
  }
}

// Both ends are included: numbered("item", 1, 4) gives item1 to item4. If from is greater than to,
// the list is empty.
std::vector<std::string> numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(stem + std::to_string(n));
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cake1, TouchTargets,
    ::testing::Values(Targets{1, numbered("it", 1, 43)}, Targets{2, {"egg1", "egg2"}},
                      Targets{3, numbered("item", 1, 9)},
                      Targets{4, {"item1", "item2", "bowl1.bowlhit", "box.boxhit"}},
                      Targets{5, {"item1", "ovan.hit", "ovan.hit1", "ovan.hit121", "ovan.place"}},
                      Targets{6, numbered("item", 1, 4)},
                      Targets{7, {"item1", "item2", "item3", "item4", "bowl.hit"}},
                      Targets{
                          8,
                          {"panel.c1", "panel.c2", "panel.c3", "panel.c4", "panel.c5", "panel.c6",
                           "panel1.c1", "panel1.c5", "done_bt", "more_btn2", "again_btn"}}),
    [](const auto& info) { return "level" + std::to_string(info.param.level); });

TEST_F(Cake1Layout, TheTinShowsSixCupsOnceSprayed) {
  auto s = screen("cake1.level4");
  auto box = s->childAs<Clip>("box");
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->getChildByName("c1"));
  // The cups are missing from the frame the box starts on, so this move must come before the
  // lookups. It is also why the TouchTargets suite, which measures screens as built, cannot cover
  // them.
  box->gotoAndStop(engine::display::Frame(2));
  for (int k = 1; k <= 6; ++k) {
    auto cup = box->find("c" + std::to_string(k) + ".hit");
    ASSERT_TRUE(cup) << k;
    EXPECT_GE(bounds(*cup).width, 90) << k;
  }
}

}  // namespace
