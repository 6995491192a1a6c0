/*
 * Builds a display tree with fixed contents and a small drag-and-drop scene that hosts it.
 * addShowcase places each part at literal coordinates and returns rectangles written from the same
 * numbers, so a part and its rectangle must be changed together. The Scene constructor embeds that
 * tree; after it, callbacks and pointer events drive everything. introDone records the item's
 * home, arms it and starts the iris, a press starts the drag, and a release either ends in the
 * finish or sends the item home to be armed again.
 */
#include "engine/backend/headless_demo.h"

#include "engine/assets/class_registry.h"
#include "engine/display/bitmap.h"
#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/transitions.h"

namespace engine::backend::demo {

using namespace engine::display;
using engine::time::Prop;

// Shared by addShowcase and Scene::glowOn, so the initial glow and the one under the pointer are
// the same.
GlowFilter hoverGlow() {
  GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.alpha = 1;
  glow.blurX = glow.blurY = 5;
  glow.strength = 4;
  glow.quality = 4;
  return glow;
}

namespace {

constexpr uint32_t kInk = 0xFF5A3418;  // chocolate brown

// Adds one label and records its box in out.texts, in the parent's units. The recorded box is
// lower than the field: at size 22 the field is 44 units high and the box 35.2.
void addText(Container& parent, Showcase& out, const std::string& text, const std::string& font,
             float size, double x, double y, double width) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.font = font;
  format.size = size;
  // Of the sizes used here, 48 and 22 come out bold and 13 regular.
  format.bold = size > 20;
  format.color = kInk;
  field->setFormat(format);
  field->setText(text);
  field->setFieldSize(width, size * 2);
  field->setPosition(x, y);
  field->setMouseEnabled(false);
  parent.addChild(field);
  out.texts.push_back({text, {x, y, width, size * 1.6}});
}

}  // namespace

Showcase addShowcase(Container& parent) {
  Showcase out;

  // SVG art with the hover glow.
  auto button = std::make_shared<Container>();
  button->addChild(std::make_shared<Shape>("shell/play_btn"));
  button->setName("glowItem");
  button->setPosition(110, 190);
  button->setScale(0.5);
  button->setRotation(10);
  button->setFilters({hoverGlow()});
  parent.addChild(button);
  out.glowItem = button;
  addText(parent, out, "Let's bake!", "caption", 48, 200, 150, 370);

  // A sample line per script, at two sizes.
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"Let's bake cookies!", "caption"}, {"Испечём печенье!", "caption"},
      {"هيا نخبز الكعك!", "caption"},     {"आओ स्वादिष्ट कुकीज़ बनाएँ", "caption"},
      {"มาอบคุกกี้กันเถอะ", "caption"},       {"我们来烤饼干吧", "caption"},
      {"クッキーを焼こう", "caption"},    {"쿠키를 굽자", "caption"},
  };
  // Eight rows, 34 units apart, run from y = 46 to y = 284. The large column ends at x = 1000 and
  // the small one spans 1010 to 1270, so they do not overlap and stay within the stage's 1280.
  double y = 46;
  for (const auto& [text, font] : lines) {
    addText(parent, out, text, font, 22, 580, y, 420);
    addText(parent, out, text, font, 13, 1010, y + 6, 260);
    y += 34;
  }

  // A privacy page: HTML in a field far taller than the stage, scrolled up; only the band in
  // its window is drawn.
  std::string html = "<html><head><script>alert(1)</script></head><body>";
  for (int i = 0; i < 300; ++i)
    html += "<p>Paragraph " + std::to_string(i) +
            " of the page, <b>bold</b> and a <a href='https://example.org/" + std::to_string(i) +
            "'>link</a>.</p>";
  auto page = std::make_shared<TextField>();
  TextFormat pageFormat;
  pageFormat.font = "sans";
  pageFormat.size = 18;
  pageFormat.color = kInk;
  page->setFormat(pageFormat);
  page->setMultiline(true);
  page->setWordWrap(true);
  page->setFieldSize(330, 15000);
  page->setStyleSheet("a { font-weight: bold; color: #00C26F; }");
  page->setHtmlText(html);
  // The page's top lies at y = -2500, so the window from 500 to 760 shows page units 3000 to 3260.
  page->setPosition(20, 500 - 3000);
  page->setMouseEnabled(false);
  auto window = std::make_shared<Container>();
  window->addChild(page);
  auto windowMask = std::make_shared<Shape>();
  // The window container stays at the origin, so the mask can use the same numbers as out.page.
  windowMask->fillRect({20, 500, 330, 260}, 0xFFFFFFFF);
  window->setMask(windowMask);
  window->setMouseChildren(false);  // the page lies far beyond its window
  window->setMouseEnabled(false);
  parent.addChild(window);
  out.page = {20, 500, 330, 260};

  // A bitmap with a hole erased: what lies under it shows through.
  auto bitmap = std::make_shared<Bitmap>(200, 150, 0xFFE0C040);
  bitmap->eraseCircle(100, 75, 40);
  bitmap->setPosition(370, 540);
  bitmap->setMouseEnabled(false);
  parent.addChild(bitmap);
  out.bitmap = {370, 540, 200, 150};
  // A 40 x 40 square centred on the erased circle at (470, 615). Its corners are about 28 units
  // from the centre, within the circle's 40, so the whole square is erased.
  out.hole = {370 + 100 - 20, 540 + 75 - 20, 40, 40};

  // Iris: a panel masked by a circle.
  auto iris = std::make_shared<Container>();
  auto fill = std::make_shared<Shape>();
  fill->fillRect({0, 0, 300, 200}, 0xFF20C040);
  iris->addChild(fill);
  iris->setPosition(590, 520);
  iris->setMouseChildren(false);
  iris->setMouseEnabled(false);
  auto circle = std::make_shared<Shape>();
  // Given in the panel's own units: the circle's centre is (150, 100) there, which is (740, 620)
  // in the parent.
  circle->fillEllipse({75, 25, 150, 150}, 0xFFFFFFFF);
  iris->setMask(circle);
  parent.addChild(iris);
  out.iris = iris;
  // Centred on the circle at (740, 620). The outside sample covers panel units 10 to 40 both ways;
  // its nearest corner is about 125 units from the circle's centre, beyond the radius of 75.
  out.irisInside = {590 + 135, 520 + 85, 30, 30};
  out.irisOutside = {590 + 10, 520 + 10, 30, 30};

  // Bite-to-eat: the food masked by an erasable bitmap's alpha.
  auto food = std::make_shared<Container>();
  auto dough = std::make_shared<Shape>();
  dough->fillEllipse({930, 560, 250, 180}, 0xFFC06020);
  dough->fillEllipse({960, 600, 24, 24}, 0xFF5A3418);
  dough->fillEllipse({1010, 690, 20, 20}, 0xFF5A3418);
  food->addChild(dough);
  food->setMouseChildren(false);
  food->setMouseEnabled(false);
  // As large as the stage and left at the origin, so the mask's pixels line up with the
  // coordinates the food is drawn at. The erased point (1055, 650) is the centre of the large
  // ellipse.
  auto biteMask = std::make_shared<Bitmap>(1280, 768, 0xFFFFFFFF);
  biteMask->eraseCircle(1055, 650, 40);
  biteMask->setMouseEnabled(false);
  auto plate = std::make_shared<Container>();
  plate->setMouseEnabled(false);
  plate->addChild(food);
  plate->addChild(biteMask);  // in the tree, yet used as a mask it is not drawn
  food->setMask(biteMask);
  parent.addChild(plate);
  out.bite = {1055 - 20, 650 - 20, 40, 40};
  // Starts 60 units right of the bite's centre, past its radius of 40 and well inside the dough,
  // which reaches 125 units to that side.
  out.bitten = {1055 + 60, 650 - 10, 20, 20};
  return out;
}

namespace {

// A cookie centred on its registration point.
class Item : public Container {
 public:
  Item() { addChild(std::make_shared<Shape>("cookie/cookie_baked")); }
};
class Panel : public Container {
 public:
  Panel() {
    auto s = std::make_shared<Shape>();
    s->fillRect({0, 0, Stage::kWidth, Stage::kHeight}, 0xFFB8DDF0);
    addChild(s);
    setMouseChildren(false);
  }
};

// The scene: plays its intro, then waits for item1 to be dropped on the target; a miss sends the
// item home in 1 s; a hit moves it onto the target and plays the finish.
class Scene : public Clip {
 public:
  // The constructor makes neither item1 nor target, so the handlers look them up by name each time
  // and return early when one is absent.
  Scene() : Clip("demo.scene") {
    setCallback("introDone", [this] { introDone(); });
    setCallback("finished", [this] { finished(); });
    status_ = std::make_shared<TextField>();
    status_->setName("status");
    status_->setFieldSize(600, 40);
    status_->setPosition(20, 20);
    status_->setText("intro");
    addChild(status_);
    auto showcase = std::make_shared<Container>();
    showcase->setName("showcase");
    showcase->setMouseEnabled(false);  // only the glowing button takes input
    // parts_ has to be filled before the listeners are attached, because the glow handlers and
    // openIris work on the objects it holds.
    parts_ = addShowcase(*showcase);
    // Index 1 leaves one child beneath the showcase and moves the later ones above it. The status
    // field was added first, so the index is valid.
    addChildAt(showcase, 1);
    // The glow follows the pointer.
    parts_.glowItem->setFilters({});
    parts_.glowItem->setHandCursor(true);
    parts_.glowItem->addEventListener(events::MOUSE_OVER, this, &Scene::glowOn);
    parts_.glowItem->addEventListener(events::MOUSE_OUT, this, &Scene::glowOff);
  }

 private:
  // Reads the home position before any drag can move the item; a miss tweens back to these
  // numbers. Without item1 it returns before openIris, so neither the iris nor the "armed" event
  // starts.
  void introDone() {
    status_->setText("drag the cookie");
    auto item = getChildByName("item1");
    if (!item) return;
    homeX_ = item->x();
    homeY_ = item->y();
    arm(*item);
    openIris();
    engine::log::event("demo", {{"state", "armed"}});
  }

  void glowOn(events::PointerEvent&) { parts_.glowItem->setFilters({hoverGlow()}); }
  void glowOff(events::PointerEvent&) { parts_.glowItem->setFilters({}); }

  // The iris opens and closes in turn, a second each way.
  void openIris() {
    // Each completion flips irisOpen_ and starts the opposite transition, In first, for as long as
    // the scene lives. The callback holds only a weak reference, so it does not keep the scene
    // alive, and expired() must be tested before a member is touched through this.
    engine::time::iris(engine::Runtime::current(), parts_.iris,
                       irisOpen_ ? engine::time::Direction::Out : engine::time::Direction::In,
                       {.onDone = [weak = weak_from_this(), this] {
                         if (weak.expired()) return;
                         irisOpen_ = !irisOpen_;
                         openIris();
                       }});
  }

  // Prepares the item for one press: itemDown removes the listener again, so each further attempt
  // needs another call.
  void arm(DisplayObject& item) {
    item.setHandCursor(true);
    item.addEventListener(events::MOUSE_DOWN, this, &Scene::itemDown);
  }

  // Swaps the press listener for a release listener, so a second press during the drag or the trip
  // home finds no handler.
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
    // Overlap is judged where the item was released, before either tween moves it.
    if (item->hitTestObject(*target)) {
      engine::log::event("demo", {{"state", "hit"}});
      item->setHandCursor(false);
      // The finish plays only once the item has arrived. The item is not armed again, so a hit is
      // final.
      tweens.to(item, 0.5, {{Prop::X, target->x()}, {Prop::Y, target->y()}},
                {.onComplete = [this] { gotoAndPlay("done"); }, .guard = guard()});
    } else {
      engine::log::event("demo", {{"state", "miss"}});
      // Arming waits for the end of the tween; earlier, a new drag and the tween would both be
      // setting the item's position.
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
  Showcase parts_;
  // Direction of the next transition: false runs In, true runs Out. It changes only when a
  // transition completes.
  bool irisOpen_ = false;
  double homeX_ = 0, homeY_ = 0;
};

}  // namespace

// Item and Panel are registered beside the scene because Scene never constructs them; it only
// finds children by name.
void registerClasses(assets::ClassRegistry& registry) {
  registry.add<Scene>("demo.Scene");
  registry.add<Item>("demo.Item");
  registry.add<Panel>("demo.Panel");
}

}  // namespace engine::backend::demo
