// CPU images shared by the text renderer, the SVG rasterizer, the filters and the backends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::media {

/// A 32-bit image in straight (not premultiplied) alpha, bytes R, G, B, A, rows top to bottom.
/// originX/originY place the image's top-left pixel in its owner's local units (SVG symbols and
/// filtered images extend to negative coordinates); scale is pixels per local unit.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  float originX = 0;
  float originY = 0;
  float scale = 1;

  Image() = default;
  /// A transparent image of w x h pixels.
  Image(int w, int h) : width(w), height(h), pixels(size_t(w > 0 ? w : 0) * (h > 0 ? h : 0) * 4) {}

  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * width + x) * 4; }
  const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * width + x) * 4; }
  uint8_t alphaAt(int x, int y) const { return at(x, y)[3]; }
  /// Sets every pixel to one ARGB colour.
  void fill(uint32_t argb);
};

/// Draws `src` over `dst` (source-over, straight alpha) with its top-left pixel at (dx, dy).
void compositeOver(Image& dst, const Image& src, int dx, int dy, float opacity = 1);

/// Number of pixels whose alpha is above `threshold`.
int countOpaque(const Image& image, uint8_t threshold = 0);

}  // namespace engine::media
