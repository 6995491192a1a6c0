#include "game/kit/step_bits.h"

#include "engine/assets/class_registry.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/events/event.h"
#include "game/shell/Mainclass.h"

namespace game::kit {

using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Shape;
using game::shell::Mainclass;
namespace ev = engine::events;

Mainclass* rootOf(DisplayObject& object) {
  return Mainclass::of(object);
}

void showHint(Container& screen, double x, double y) {
  auto hand = screen.getChildByName("hand_mc");
  if (!hand) return;
  hand->setVisible(true);
  screen.raiseToTop(*hand);
  hand->setPosition(x, y);
}

void hideHint(Container& screen) {
  if (auto hand = screen.getChildByName("hand_mc")) hand->setVisible(false);
}

void addGlow(DisplayObject& item) {
  item.setHandCursor(true);
  if (auto* root = rootOf(item)) {
    item.addEventListener(ev::MOUSE_OVER, root, &Mainclass::overFun);
    item.addEventListener(ev::MOUSE_OUT, root, &Mainclass::outFun);
  }
}

void removeGlow(DisplayObject& item) {
  item.setFilters({});
  item.setHandCursor(false);
  if (auto* root = rootOf(item)) {
    item.removeEventListener(ev::MOUSE_OVER, root, &Mainclass::overFun);
    item.removeEventListener(ev::MOUSE_OUT, root, &Mainclass::outFun);
  }
}

namespace {

// Shapes give their hits to their container, so areas that take taps are containers.
std::shared_ptr<Container> areaOf(engine::display::Rect rect, bool input) {
  auto box = std::make_shared<Container>();
  auto fill = std::make_shared<Shape>();
  fill->fillRect(rect, 0x00000000);
  box->addChild(fill);
  box->setMouseEnabled(input);
  return box;
}

}  // namespace

void registerStepBits(engine::assets::ClassRegistry& registry) {
  registry.add<Container>("kit.tap_area", [] { return areaOf({-50, -50, 100, 100}, false); });
  registry.add<Container>("kit.input_blocker", [] {
    return areaOf({0, 0, engine::display::Stage::kWidth, engine::display::Stage::kHeight}, true);
  });
  registry.add<Container>("kit.hint_hand", [] {
    auto box = std::make_shared<Container>();
    box->addChild(std::make_shared<Shape>("shell/hint_hand"));
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
    return box;
  });
  registry.add<Container>("kit.floor_shadow", [] {
    auto box = std::make_shared<Container>();
    auto fill = std::make_shared<Shape>();
    fill->fillEllipse({-170, -22, 340, 44}, 0x473B2A1E);
    box->addChild(fill);
    return box;
  });
  registry.add<Container>("kit.holder", [] { return std::make_shared<Container>(); });
  registry.add<engine::display::TextField>("kit.count_txt", [] {
    auto field = std::make_shared<engine::display::TextField>();
    field->setFieldSize(200, 130);
    engine::display::TextFormat format;
    format.size = 96;
    format.bold = true;
    format.color = 0xFFF2553D;
    format.align = engine::display::TextAlign::Center;
    field->setFormat(format);
    field->setMouseEnabled(false);
    return field;
  });
}

}  // namespace game::kit
