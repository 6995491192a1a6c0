#include "engine/backend/headless_demo.h"

#include "engine/assets/class_registry.h"
#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/time/runtime.h"

namespace engine::backend::demo {

namespace {

using namespace engine::display;
using engine::time::Prop;

// A 100 x 100 square centred on its registration point.
class Item : public Container {
 public:
  Item() {
    auto s = std::make_shared<Shape>();
    s->fillRect({-50, -50, 100, 100}, 0xFFE08A3C);
    addChild(s);
  }
};

class Panel : public Container {
 public:
  Panel() {
    auto s = std::make_shared<Shape>();
    s->fillRect({0, 0, Stage::kWidth, Stage::kHeight}, 0xFFFFF4DC);
    addChild(s);
    setMouseChildren(false);
  }
};

// The scene: plays its intro, then waits for item1 to be dropped on the target; a miss sends the
// item home in 1 s; a hit moves it onto the target and plays the finish.
class Scene : public Clip {
 public:
  Scene() : Clip("demo.scene") {
    setCallback("introDone", [this] { introDone(); });
    setCallback("finished", [this] { finished(); });
    status_ = std::make_shared<TextField>();
    status_->setName("status");
    status_->setFieldSize(600, 40);
    status_->setPosition(20, 20);
    status_->setText("intro");
    addChild(status_);
  }

 private:
  void introDone() {
    status_->setText("drag the square");
    auto item = getChildByName("item1");
    if (!item) return;
    homeX_ = item->x();
    homeY_ = item->y();
    arm(*item);
    engine::log::event("demo", {{"state", "armed"}});
  }

  void arm(DisplayObject& item) {
    item.setHandCursor(true);
    item.addEventListener(events::MOUSE_DOWN, this, &Scene::itemDown);
  }

  void itemDown(events::PointerEvent& e) {
    auto item = getChildByName("item1");
    if (!item) return;
    item->removeEventListener(events::MOUSE_DOWN, this, &Scene::itemDown);
    raiseToTop(*item);
    item->startDrag(true);
    item->addEventListener(events::MOUSE_UP, this, &Scene::itemUp);
  }

  void itemUp(events::PointerEvent& e) {
    auto item = getChildByName("item1");
    auto target = getChildByName("target");
    if (!item || !target) return;
    item->removeEventListener(events::MOUSE_UP, this, &Scene::itemUp);
    item->stopDrag();
    auto& tweens = engine::Runtime::current().tweens();
    if (item->hitTestObject(*target)) {
      engine::log::event("demo", {{"state", "hit"}});
      item->setHandCursor(false);
      tweens.to(item, 0.5, {{Prop::X, target->x()}, {Prop::Y, target->y()}},
                {.onComplete = [this] { gotoAndPlay("done"); }, .guard = guard()});
    } else {
      engine::log::event("demo", {{"state", "miss"}});
      tweens.to(item, 1, {{Prop::X, homeX_}, {Prop::Y, homeY_}},
                {.onComplete =
                     [this] {
                       if (auto i = getChildByName("item1")) arm(*i);
                     },
                 .guard = guard()});
    }
  }

  void finished() {
    status_->setText("done");
    engine::log::event("demo", {{"state", "finished"}});
  }

  std::shared_ptr<TextField> status_;
  double homeX_ = 0, homeY_ = 0;
};

}  // namespace

void registerClasses(assets::ClassRegistry& registry) {
  registry.add<Scene>("demo.Scene");
  registry.add<Item>("demo.Item");
  registry.add<Panel>("demo.Panel");
}

}  // namespace engine::backend::demo
