// The clip data of brisko steps 6 to 9 at the places the steps put their parts: each part is
// wholly on the stage at every place and frame it shows there, and every part a child touches is
// at least 90 x 90 stage units and clear of the game page's buttons.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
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

namespace {

using engine::display::Clip;
using engine::display::Frame;
using engine::display::Rect;

// NaN compares unequal even to itself, so this marker has to be tested with std::isnan, never with
// ==. Only x is tested: a row that keeps the layout's place gives kKeep for both, and a y beside a
// kKeep x would be ignored.
constexpr double kKeep = NAN;  // the part stays where the layout puts it

// One part at one place. A part that shows at several places has a row for each, and `frames` are
// the part's own frames, not the screen's.
struct Placed {
  const char* screen;
  int scene;  // the screen's frame
  const char* path;
  double x, y;
  std::vector<int> frames;
};

// Loads the clip data into a fresh Runtime for each test. It registers no class of the brisko
// steps, so the tests put the parts in place themselves.
class CookingLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = COOKING_ASSET_DIR;
    // Each load returns its errors as a list; ADD_FAILURE records them and carries on, so one run
    // reports every broken asset.
    for (const auto& e : rt.symbols().loadManifest(assets + "/symbols.json")) ADD_FAILURE() << e;
    for (const char* dir : {"/clips/shell", "/clips/cake1", "/clips/brisko"}) {
      for (const auto& e : rt.clips().loadDirectory(assets + dir)) ADD_FAILURE() << e;
    }
    game::kit::registerKitClasses(rt.classes());
    game::kit::registerStepBits(rt.classes());
  }
  // Puts the named screen on the stage and turns it to its scene before the caller looks up parts:
  // brisko.level9 is asked for item1 in scene 1 but for item2 in scene 2.
  std::shared_ptr<Clip> screen(const std::string& name, int scene) {
    auto c = std::make_shared<Clip>(name);
    rt.stage().addChild(c);
    if (scene > 1) c->gotoAndStop(Frame(scene));
    return c;
  }
  engine::Runtime rt;
};

class AtItsPlaces : public CookingLayout, public ::testing::WithParamInterface<Placed> {};

TEST_P(AtItsPlaces, StaysWhollyOnTheStage) {
  const Placed& p = GetParam();
  auto s = screen(p.screen, p.scene);
  // The cast gives null both for a missing part and for one that is not a Clip, so the assertion
  // below must come before the part is used.
  auto part = std::dynamic_pointer_cast<Clip>(s->find(p.path));
  ASSERT_TRUE(part) << p.path;
  if (!std::isnan(p.x)) part->setPosition(p.x, p.y);
  for (int f : p.frames) {
    part->gotoAndStop(Frame(f));
    const Rect b = part->getBounds(nullptr);
    // Half a unit of overhang is allowed on each side: a left edge at -0.5 passes and one at -0.6
    // fails, while the right edge may reach 1280.5.
    EXPECT_TRUE(b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= 1280.5 && b.y + b.height <= 768.5)
        << p.path << " frame " << f << " at " << b.x << "," << b.y << " " << b.width << "x"
        << b.height;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Brisko, AtItsPlaces,
    ::testing::Values(
        Placed{"brisko.level6", 1, "bowl", 560, 470, {1, 2, 30, 49, 150}},
        Placed{"brisko.level6", 1, "bowl1", kKeep, kKeep, {1, 4}},
        Placed{"brisko.level6", 1, "item1", 170, 620, {1, 4}},
        Placed{"brisko.level6", 1, "item2", 850, 640, {1, 4}},
        Placed{"brisko.level6", 1, "item2", 680, 410, {4}},  // beside the bowl after its use
        Placed{"brisko.level6", 1, "item3", 850, 640, {1}},
        Placed{"brisko.level6", 1, "item3", 680, 410, {1}},
        Placed{"brisko.level7", 1, "bowl", 670, 560, {1, 30, 100, 169, 189}},
        Placed{"brisko.level7", 1, "item1", 200, 578, {1, 5}},
        Placed{"brisko.level7", 1, "item2", 1051, 600, {1, 3}},
        Placed{"brisko.level7", 1, "item3", 1030, 580, {1, 2}},
        Placed{"brisko.level7", 1, "item3", 790, 500, {1}},
        Placed{"brisko.level7", 1, "loader", kKeep, kKeep, {1, 99}},
        Placed{"brisko.level8", 1, "ovan", kKeep, kKeep, {1, 2, 3, 30, 58, 63, 64, 67}},
        Placed{"brisko.level8", 1, "item1", kKeep, kKeep, {1}},
        Placed{"brisko.level8", 1, "item3", kKeep, kKeep, {1}},
        Placed{"brisko.level9", 1, "bowl", 666, 591, {1, 16, 22}},
        Placed{"brisko.level9", 1, "item1", 987, 612, {1, 2}},
        Placed{"brisko.level9", 1, "item1", 786, 531, {1}},
        Placed{"brisko.level9", 2, "bowl", kKeep, kKeep, {1, 6, 11}},
        Placed{"brisko.level9", 2, "item2", kKeep, kKeep, {1, 6}},
        Placed{"brisko.level9", 2, "bowl1", kKeep, kKeep, {1, 6}}),
    [](const auto& info) {
      // Dropping the 7 characters of "brisko." leaves "level6". The index keeps names unique where
      // a part has several rows, as with level6_item2_3 and level6_item2_4.
      std::string n = std::string(info.param.screen).substr(7) + "_" + info.param.path + "_" +
                      std::to_string(info.index);
      // Test names may hold only letters, digits and underscores, so a dotted path would otherwise
      // be refused.
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

struct Touched {
  const char* screen;
  int scene;
  std::vector<std::string> paths;
};

class TouchTargets : public CookingLayout, public ::testing::WithParamInterface<Touched> {};

// The parts are measured where the layout puts them, with no move or frame change. A missing path
// ends the row's test at once, while a part that is too small is reported and the rest are still
// checked.
TEST_P(TouchTargets, AreAtLeast90UnitsAndClearOfThePageButtons) {
  auto s = screen(GetParam().screen, GetParam().scene);
  // The page's sound and music toggles (top right) and its more-games button (top left).
  const std::vector<Rect> page{{1043, 0, 217, 120}, {62.6, 0, 140, 127}};
  for (const auto& path : GetParam().paths) {
    auto part = s->find(path);
    ASSERT_TRUE(part) << path;
    const Rect b = part->getBounds(nullptr);
    EXPECT_GE(b.width, 90) << path;
    EXPECT_GE(b.height, 90) << path;
    // The first rectangle spans x 1043 to 1260 and y 0 to 120, so a part starting at x 1100, y 100
    // would fail by reaching 20 units into it.
    for (const Rect& r : page) EXPECT_FALSE(b.intersects(r)) << path << " under a page button";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Brisko, TouchTargets,
    ::testing::Values(
        Touched{"brisko.level6", 1, {"item1", "item2", "item3", "bowl.bowlhit", "bowl1"}},
        Touched{"brisko.level7", 1, {"item1", "item2", "item3", "bowl.bowlhit", "bowl"}},
        Touched{"brisko.level8",
                1,
                {"item1", "ovan.hit", "ovan.hit1", "ovan.hit121", "ovan.bowlhit", "ovan.place"}},
        Touched{"brisko.level9", 1, {"bowl", "bowl.bowlhit", "item1"}},
        Touched{"brisko.level9", 2, {"bowl", "item2", "bowl1"}}),
    [](const auto& info) {
      // Gives names such as level9_scene2. There is no index here, so each screen and scene pair
      // may have only one row; further parts belong in its path list.
      return std::string(info.param.screen).substr(7) + "_scene" + std::to_string(info.param.scene);
    });

}  // namespace
