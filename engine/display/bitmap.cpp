/*
 * Keeps a mutable image as straight RGBA bytes, row by row, with pixel access, erasing and a
 * measure of how much is still opaque. Colours pass in and out packed as ARGB. Erasing lowers
 * alpha only and leaves the colour bytes alone. Edits raise version_, by which a holder of a copy,
 * such as a texture, can tell that the pixels changed.
 */
#include "engine/display/bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine::display {

Bitmap::Bitmap(int width, int height, uint32_t argb)
    : DisplayObject(Kind::Bitmap), w_(std::max(0, width)), h_(std::max(0, height)) {
  rgba_.resize(size_t(w_) * h_ * 4);
  fill(argb);
}

// The buffer must hold exactly width * height * 4 bytes, 16 for a 2 x 2 bitmap; any other size
// yields a fully transparent bitmap instead of an error.
Bitmap::Bitmap(int width, int height, std::vector<uint8_t> rgba)
    : DisplayObject(Kind::Bitmap), w_(std::max(0, width)), h_(std::max(0, height)) {
  if (rgba.size() == size_t(w_) * h_ * 4)
    rgba_ = std::move(rgba);
  else
    rgba_.assign(size_t(w_) * h_ * 4, 0);
}

// Outside the bitmap this reads 0, the same as a transparent black pixel.
uint32_t Bitmap::getPixel32(int px, int py) const {
  if (px < 0 || py < 0 || px >= w_ || py >= h_) return 0;
  const uint8_t* p = &rgba_[(size_t(py) * w_ + px) * 4];
  return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

void Bitmap::setPixel32(int px, int py, uint32_t argb) {
  if (px < 0 || py < 0 || px >= w_ || py >= h_) return;
  uint8_t* p = &rgba_[(size_t(py) * w_ + px) * 4];
  p[0] = (argb >> 16) & 0xFF;
  p[1] = (argb >> 8) & 0xFF;
  p[2] = argb & 0xFF;
  p[3] = argb >> 24;
  ++version_;
}

void Bitmap::fill(uint32_t argb) {
  for (size_t i = 0; i + 3 < rgba_.size(); i += 4) {
    rgba_[i] = (argb >> 16) & 0xFF;
    rgba_[i + 1] = (argb >> 8) & 0xFF;
    rgba_[i + 2] = argb & 0xFF;
    rgba_[i + 3] = argb >> 24;
  }
  ++version_;
}

void Bitmap::eraseCircle(double cx, double cy, double radius) {
  if (radius <= 0) return;
  // The box reaches a pixel past the radius to take in the soft edge, and is clipped to the
  // bitmap; a circle wholly outside leaves the loops empty.
  int x0 = std::max(0, int(std::floor(cx - radius - 1)));
  int x1 = std::min(w_ - 1, int(std::ceil(cx + radius + 1)));
  int y0 = std::max(0, int(std::floor(cy - radius - 1)));
  int y1 = std::min(h_ - 1, int(std::ceil(cy + radius + 1)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Measured from the pixel's centre. With radius 5 and distance 5.2, cover is 0.3, so alpha
      // 200 drops to 140.
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);  // soft one-pixel edge
      if (cover <= 0) continue;
      uint8_t& a = rgba_[(size_t(y) * w_ + x) * 4 + 3];
      a = uint8_t(std::lround(a * (1 - cover)));
    }
  }
  ++version_;
}

void Bitmap::eraseWith(const Bitmap& brush, int px, int py) {
  for (int by = 0; by < brush.h_; ++by) {
    int y = py + by;
    if (y < 0 || y >= h_) continue;
    for (int bx = 0; bx < brush.w_; ++bx) {
      int x = px + bx;
      if (x < 0 || x >= w_) continue;
      int ba = brush.rgba_[(size_t(by) * brush.w_ + bx) * 4 + 3];
      uint8_t& a = rgba_[(size_t(y) * w_ + x) * 4 + 3];
      // Adding 127 rounds to nearest: alpha 200 under brush alpha 128 becomes 25527 / 255 = 100.
      // Brush alpha 0 changes nothing, and 255 clears the pixel.
      a = uint8_t((a * (255 - ba) + 127) / 255);
    }
  }
  ++version_;
}

// The comparison is strict, so a pixel exactly at the threshold does not count. An empty bitmap
// gives 0 rather than dividing by zero.
double Bitmap::opaqueFraction(uint8_t threshold) const {
  if (w_ == 0 || h_ == 0) return 0;
  size_t n = 0;
  for (size_t i = 3; i < rgba_.size(); i += 4)
    if (rgba_[i] > threshold) ++n;
  return double(n) / (double(w_) * h_);
}

}  // namespace engine::display
