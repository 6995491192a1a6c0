/*
 * Fills images with one colour, blends one over another and counts pixels by alpha, working
 * directly on the R, G, B, A bytes.
 */
#include "engine/media/image.h"

#include <algorithm>

namespace engine::media {

void Image::fill(uint32_t argb) {
  const uint8_t a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = a;
  }
}

void compositeOver(Image& dst, const Image& src, int dx, int dy, float opacity) {
  // Clips the source rectangle to the destination, so negative offsets are fine and a source
  // wholly outside draws nothing.
  const int x0 = std::max(0, dx), y0 = std::max(0, dy);
  const int x1 = std::min(dst.width, dx + src.width), y1 = std::min(dst.height, dy + src.height);
  const int op = int(std::clamp(opacity, 0.0f, 1.0f) * 255 + 0.5f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* s = src.at(x - dx, y - dy);
      const int sa = s[3] * op / 255;
      if (sa == 0) continue;
      uint8_t* d = dst.at(x, y);
      if (sa == 255) {
        d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
        continue;
      }
      // The destination counts only where the source lets it through. With sa 128 over an opaque
      // pixel, da is 127 and oa 255, so 200 over 100 gives 150. oa cannot be zero, since sa is
      // above zero here.
      const int da = d[3] * (255 - sa) / 255;
      const int oa = sa + da;
      for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * sa + d[c] * da) / oa);
      d[3] = uint8_t(oa);
    }
  }
}

int countOpaque(const Image& image, uint8_t threshold) {
  int n = 0;
  for (size_t i = 3; i < image.pixels.size(); i += 4) n += image.pixels[i] > threshold;
  return n;
}

}  // namespace engine::media
