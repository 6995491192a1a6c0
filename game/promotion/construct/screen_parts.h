// Small builders shared by the promotion banners and the more-games panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/shape.h"
#include "engine/display/text_field.h"

namespace game::promotion {

/// A vector symbol with its known bounds.
std::shared_ptr<engine::display::Shape> art(const char* symbol, engine::display::Rect bounds);

/// A bold, input-less text field at (x, y) of the given size, as the promotion screens use them.
std::shared_ptr<engine::display::TextField> boldField(
    std::string name, double x, double y, double w, double h, float size, uint32_t color,
    engine::display::TextAlign align = engine::display::TextAlign::Center);

}  // namespace game::promotion
