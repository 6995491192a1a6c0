/*
 * Registers a factory that builds a new text field on each call, centred and bold at size 96 in a
 * 200 by 130 box. The mouse is off so that the digits take no taps meant for what lies beneath.
 */
#include "game/kit/step_bits.h"

#include "engine/assets/class_registry.h"
#include "engine/display/text_field.h"

namespace game::kit {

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
