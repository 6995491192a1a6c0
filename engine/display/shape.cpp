/*
 * Collects what a leaf draws, a named symbol plus fills kept in call order, and derives its bounds
 * from both.
 */
#include "engine/display/shape.h"

#include "engine/display/display_context.h"
#include "engine/log/log.h"

namespace engine::display {

Shape::Shape(std::string symbol, Rect bounds)
    : DisplayObject(Kind::Shape), symbol_(std::move(symbol)), symbolBounds_(bounds) {}

// The bounds are looked up once, here; without a current context or a known symbol they stay
// empty, though the name is kept.
Shape::Shape(std::string symbol) : DisplayObject(Kind::Shape), symbol_(std::move(symbol)) {
  auto* c = DisplayContext::current();
  std::optional<Rect> bounds = c ? c->symbolBounds(symbol_) : std::nullopt;
  if (bounds)
    symbolBounds_ = *bounds;
  else
    engine::log::debug("[Shape] unknown symbol " + symbol_);
}

void Shape::fillRect(const Rect& r, uint32_t argb) {
  fills_.push_back({ShapeFill::Form::Rect, r, argb});
}
void Shape::fillEllipse(const Rect& r, uint32_t argb) {
  fills_.push_back({ShapeFill::Form::Ellipse, r, argb});
}
// Centre (50, 40) with radius 10 becomes the rectangle (40, 30, 20, 20).
void Shape::fillCircle(double cx, double cy, double radius, uint32_t argb) {
  fillEllipse({cx - radius, cy - radius, 2 * radius, 2 * radius}, argb);
}
void Shape::clear() {
  fills_.clear();
  symbol_.clear();
  symbolBounds_ = {};
}

// united() skips empty rectangles, so a symbol without bounds adds nothing.
Rect Shape::localBounds() const {
  Rect r = symbolBounds_;
  for (const auto& f : fills_) r = r.united(f.rect);
  return r;
}

}  // namespace engine::display
