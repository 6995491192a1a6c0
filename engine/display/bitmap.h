// Bitmap: a leaf holding RGBA pixels (straight alpha, one byte per channel, rows top to bottom),
// drawn at 1 pixel per stage unit. Erasing lowers the alpha under a brush, as drawing with erase
// blending does; a bitmap used as a mask lets its alpha through.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/display_object.h"

namespace engine::display {

class Bitmap : public DisplayObject {
 public:
  Bitmap() : DisplayObject(Kind::Bitmap) {}
  /// A width x height bitmap filled with one ARGB colour.
  Bitmap(int width, int height, uint32_t argb = 0xFFFFFFFF);
  /// Takes pixels of width*height*4 bytes (RGBA); a wrong size gives a transparent bitmap.
  Bitmap(int width, int height, std::vector<uint8_t> rgba);

  int pixelWidth() const { return w_; }
  int pixelHeight() const { return h_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  /// Counts changes of the pixels, so a renderer knows when to upload them again.
  uint64_t version() const { return version_; }

  uint32_t getPixel32(int px, int py) const;  ///< ARGB; 0 outside
  void setPixel32(int px, int py, uint32_t argb);
  void fill(uint32_t argb);
  /// Erases a disc (pixel coordinates): alpha under it goes to 0, with a one-pixel soft edge.
  void eraseCircle(double cx, double cy, double radius);
  /// Erases with a brush: each pixel's alpha is multiplied by (1 - brush alpha) where the brush,
  /// placed with its top-left at (px, py), covers it.
  void eraseWith(const Bitmap& brush, int px, int py);
  /// Share of pixels with alpha above `threshold` (0..1).
  double opaqueFraction(uint8_t threshold = 0) const;

  Rect localBounds() const override { return {0, 0, double(w_), double(h_)}; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> rgba_;
  uint64_t version_ = 0;
};

}  // namespace engine::display
