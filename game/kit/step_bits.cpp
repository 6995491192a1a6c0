#include "game/kit/step_bits.h"

#include "engine/assets/class_registry.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/events/event.h"
#include "game/shell/Mainclass.h"

namespace game::kit {

using engine::display::Container;
using engine::display::DisplayObject;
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

void registerStepBits(engine::assets::ClassRegistry& registry) {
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
