// The brisko's clip data of steps 1 to 5 against the places its steps use: every good and item
// wholly on the stage where it stands, is parked, poured from or laid back, the egg and the
// shaker on the rim, the hint hand over the bowl; and every thing a child presses at least
// 90 x 90 stage units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/class_registry.h"
#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"
#include "game/brisko/level2.h"
#include "game/brisko/level3.h"
#include "game/brisko/level4.h"
#include "game/brisko/level5.h"
#include "game/kit/Station.h"

namespace {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Rect;
using game::kit::ItemKind;
using game::kit::StationParams;

constexpr double kFinger = 90;

class BriskoLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = COOKING_ASSET_DIR;
    for (const auto& e : rt.symbols().loadManifest(assets + "/symbols.json")) ADD_FAILURE() << e;
    for (const char* p : {"shell", "cookie", "cake1", "brisko"}) {
      for (const auto& e : rt.clips().loadDirectory(assets + "/clips/" + p)) ADD_FAILURE() << e;
    }
    game::kit::registerKitClasses(rt.classes());
  }
  /// The clip data of a screen alone, without the code of its step.
  std::shared_ptr<Clip> screen(const std::string& name) {
    auto c = std::make_shared<Clip>(name);
    rt.stage().addChild(c);
    return c;
  }
  static bool inside(const Rect& b) {
    return b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= 1280.5 && b.y + b.height <= 768.5;
  }
  static std::string where(const Rect& b) {
    return "x " + std::to_string(int(b.x)) + ".." + std::to_string(int(b.x + b.width)) + ", y " +
           std::to_string(int(b.y)) + ".." + std::to_string(int(b.y + b.height));
  }
  /// `o` put at (x, y), turned, at `frame`: wholly on the stage.
  static void expectOnStage(Clip& o, double x, double y, double rotation, const std::string& what,
                            int frame = 1) {
    o.setPosition(x, y);
    o.setRotation(rotation);
    o.gotoAndStop(Frame(frame));
    const Rect b = o.getBounds(nullptr);
    EXPECT_TRUE(inside(b)) << what << ": " << where(b);
    o.setRotation(0);
  }
  static void expectFingerSized(const DisplayObject& o, const std::string& what) {
    const Rect b = o.getBounds(nullptr);
    EXPECT_GE(b.width, kFinger) << what;
    EXPECT_GE(b.height, kFinger) << what;
  }
  engine::Runtime rt;
};

TEST_F(BriskoLayout, TheShopsGoodsAndBasket) {
  auto s = screen("brisko.level1");
  auto store = s->childAs<Clip>("store");
  ASSERT_TRUE(store);
  for (int n = 1; n <= 56; ++n) {
    auto good = store->childAs<Clip>("it" + std::to_string(n));
    ASSERT_TRUE(good) << n;
    const Rect b = good->getBounds(nullptr);
    EXPECT_TRUE(inside(b)) << "good " << n << ": " << where(b);
    expectFingerSized(*good, "good " + std::to_string(n));
  }
  auto basket = store->childAs<Clip>("bucket");
  basket->setPosition(-6, 85);
  EXPECT_TRUE(inside(basket->getBounds(nullptr))) << where(basket->getBounds(nullptr));
  auto list = s->getChildByName("panel");
  EXPECT_TRUE(inside(list->getBounds(nullptr))) << where(list->getBounds(nullptr));
}

struct StationCase {
  const char* screen;
  StationParams (*params)();
};

class StationLayout : public BriskoLayout, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationLayout, EveryItemWhereverTheStepPutsIt) {
  const StationParams p = GetParam().params();
  auto s = screen(GetParam().screen);
  auto bowl = s->childAs<Clip>("bowl");
  ASSERT_TRUE(bowl);
  // the bowl where the step has it (a slide of the intro, else where it stands)
  for (const auto& slide : p.intro) {
    if (slide.name == "bowl") bowl->setPosition(slide.to.x, slide.to.y);
  }
  const double bx = bowl->x(), by = bowl->y();
  EXPECT_TRUE(inside(bowl->getBounds(nullptr))) << "bowl: " << where(bowl->getBounds(nullptr));
  auto hand = s->childAs<Clip>("hand_mc");
  expectOnStage(*hand, bx + p.targetHintOffset.x, by + p.targetHintOffset.y, 0, "hint hand");
  for (size_t k = 0; k < p.items.size(); ++k) {
    const game::kit::ItemSpec& it = p.items[k];
    const std::string name = "item" + std::to_string(k + 1);
    auto item = s->childAs<Clip>(name);
    ASSERT_TRUE(item) << name;
    for (int f = 1; f <= item->totalFrames(); ++f)
      expectOnStage(*item, it.offer.x, it.offer.y, 0, name + " at its place", f);
    expectFingerSized(*item, name);
    expectOnStage(*hand, it.offer.x + p.itemHintOffset.x, it.offer.y + p.itemHintOffset.y, 0,
                  "hint hand over " + name);
    if (it.ownHints) {
      expectOnStage(*hand, bx + it.targetHint.offset.x, by + it.targetHint.offset.y, 0,
                    "hint hand while " + name + " is out");
    }
    // where a carried thing is parked over the bowl (the portion, else the item itself)
    auto carried = it.kind == ItemKind::Portion ? s->childAs<Clip>(it.portionClip) : item;
    ASSERT_TRUE(carried) << name;
    const ItemKind as = it.kind == ItemKind::Portion ? it.portionAs : it.kind;
    game::kit::Point park = p.pourSpot;
    if (!it.targets.empty() && it.targets.front().parks) park = it.targets.front().park.offset;
    if (as == ItemKind::TiltPour) {
      expectOnStage(*carried, bx + park.x, by + park.y, 0, name + " parked to pour");
      expectOnStage(*carried, bx + park.x, by + park.y, p.pourAngle, name + " pouring");
    }
    if (as == ItemKind::ShakeIn)
      expectOnStage(*carried, bx + park.x, by + park.y, p.shakeAngle, name + " on the rim");
    if (!it.usedUp) {
      expectOnStage(*item, bx + p.usedSpot.x, by + p.usedSpot.y, 0, name + " laid back", 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Brisko, StationLayout,
    ::testing::Values(StationCase{"brisko.level2", &game::brisko::level2Params},
                      StationCase{"brisko.level3", &game::brisko::level3Params},
                      StationCase{"brisko.level4", &game::brisko::level4Params},
                      StationCase{"brisko.level5", &game::brisko::level5Params}),
    [](const auto& info) { return std::string(info.param.screen).substr(7); });

}  // namespace
