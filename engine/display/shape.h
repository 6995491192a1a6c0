// Shape: a leaf that draws a named vector symbol of the art library, or simple filled geometry
// (rectangles and ellipses, e.g. the iris mask or a full-stage blocker). Shapes take no pointer
// input themselves: a hit on a shape targets its nearest container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace engine::display {

struct ShapeFill {
  enum class Form { Rect, Ellipse };
  Form form = Form::Rect;
  Rect rect;                    ///< in the shape's space; an ellipse fills this rectangle
  uint32_t color = 0xFF000000;  ///< ARGB
};

class Shape : public DisplayObject {
 public:
  Shape() : DisplayObject(Kind::Shape) {}
  /// Draws `symbol` whose bounds in its own space are `bounds` (registration point at 0,0).
  Shape(std::string symbol, Rect bounds);
  /// Draws `symbol` with the bounds the current runtime's symbol library knows (empty bounds and a
  /// debug line for an unknown symbol).
  explicit Shape(std::string symbol);

  const std::string& symbol() const { return symbol_; }
  const std::vector<ShapeFill>& fills() const { return fills_; }
  void fillRect(const Rect& r, uint32_t argb);
  void fillEllipse(const Rect& r, uint32_t argb);
  void fillCircle(double cx, double cy, double radius, uint32_t argb);
  void clear();

  Rect localBounds() const override;

 private:
  std::string symbol_;
  Rect symbolBounds_;
  std::vector<ShapeFill> fills_;
};

}  // namespace engine::display
