/*
 * Creates ready-made shapes and bold text fields that the caller still has to add to a container.
 */
#include "game/promotion/construct/screen_parts.h"

namespace game::promotion {

std::shared_ptr<engine::display::Shape> art(const char* symbol, engine::display::Rect bounds) {
  return std::make_shared<engine::display::Shape>(symbol, bounds);
}

std::shared_ptr<engine::display::TextField> boldField(std::string name, double x, double y,
                                                      double w, double h, float size,
                                                      uint32_t color,
                                                      engine::display::TextAlign align) {
  auto tf = std::make_shared<engine::display::TextField>();
  tf->setName(std::move(name));
  tf->setPosition(x, y);
  tf->setFieldSize(w, h);
  // Size, weight, colour and alignment are gathered in one format and applied together; the text
  // itself is left for the caller to set.
  engine::display::TextFormat f;
  f.size = size;
  f.bold = true;
  f.color = color;
  f.align = align;
  tf->setFormat(f);
  // The label takes no mouse input itself.
  tf->setMouseEnabled(false);
  return tf;
}

}  // namespace game::promotion
