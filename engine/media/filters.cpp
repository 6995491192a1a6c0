/*
 * Works on pixels stored as red, green, blue and alpha bytes. The glow is built from the source's
 * alpha alone, blurred in a padded float plane, tinted, and then covered by the source. Painting
 * and erasing discs share one coverage routine, while the erase and mask functions change only the
 * alpha byte and leave colour in place.
 */
#include "engine/media/filters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::media {

namespace {

// Box width in pixels for a blur in stage units; a width of 1 or less does nothing.
int boxWidth(float blur, float scale) {
  return std::max(1, int(std::lround(blur * scale)));
}

// One box-blur pass along rows (step 1) or columns (step = width) of a float plane.
void boxBlur(std::vector<float>& plane, int width, int height, int box, bool horizontal) {
  // Running sums make the cost per pixel independent of the box width: sums[b] - sums[a] is the
  // total of pixels a to b - 1. An even box leans one pixel forward, so a box of 4 covers i - 1 to
  // i + 2. The division uses the full box even at the ends, which treats pixels beyond the plane
  // as transparent.
  if (box <= 1) return;
  const int n = horizontal ? width : height, lines = horizontal ? height : width;
  const int before = (box - 1) / 2, after = box - 1 - before;
  std::vector<float> line(n), sums(n + 1);
  for (int l = 0; l < lines; ++l) {
    auto index = [&](int i) { return horizontal ? size_t(l) * width + i : size_t(i) * width + l; };
    sums[0] = 0;
    for (int i = 0; i < n; ++i) sums[i + 1] = sums[i] + plane[index(i)];
    for (int i = 0; i < n; ++i) {
      const int a = std::max(0, i - before), b = std::min(n, i + after + 1);
      line[i] = (sums[b] - sums[a]) / float(box);
    }
    for (int i = 0; i < n; ++i) plane[index(i)] = line[i];
  }
}

}  // namespace

int glowPadding(const display::GlowFilter& params, float scale) {
  const int bx = boxWidth(params.blurX, scale), by = boxWidth(params.blurY, scale);
  // One pass spreads alpha by at most box / 2 pixels, and one spare pixel is added per pass. Blur
  // 6 at scale 2 with quality 2 gives a box of 12 and a padding of (6 + 1) * 2 = 14.
  return (std::max(bx, by) / 2 + 1) * std::max(1, params.quality);
}

Image applyGlow(const Image& source, const display::GlowFilter& params) {
  const int pad = glowPadding(params, source.scale);
  const int w = source.width + 2 * pad, h = source.height + 2 * pad;
  std::vector<float> alpha(size_t(w) * h, 0.0f);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      const float a = source.alphaAt(x, y) / 255.0f;
      alpha[size_t(y + pad) * w + x + pad] = a;
    }
  const int bx = boxWidth(params.blurX, source.scale), by = boxWidth(params.blurY, source.scale);
  for (int pass = 0; pass < std::max(1, params.quality); ++pass) {
    boxBlur(alpha, w, h, bx, true);
    boxBlur(alpha, w, h, by, false);
  }

  Image out(w, h);
  out.scale = source.scale;
  // The padding is in pixels and the origin in stage units, hence the division; it keeps the
  // source at its old place on the stage. The scale must not be zero.
  out.originX = source.originX - pad / source.scale;
  out.originY = source.originY - pad / source.scale;
  const uint8_t r = params.color >> 16, g = params.color >> 8, b = params.color;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Strength applies before the clamp and the filter's alpha after it, so a strong glow
      // saturates but never exceeds that alpha: 0.4 * 3 clamps to 1, and alpha 0.5 then gives byte
      // 128. The alpha must lie in 0 to 1 to fit the byte.
      const float glow = std::clamp(alpha[size_t(y) * w + x] * float(params.strength), 0.0f, 1.0f) *
                         float(params.alpha);
      uint8_t* d = out.at(x, y);
      d[0] = r, d[1] = g, d[2] = b, d[3] = uint8_t(glow * 255 + 0.5f);
    }
  compositeOver(out, source, pad, pad);
  return out;
}

namespace {

// Calls fn(pixel, coverage) for every pixel a disc covers, with an anti-aliased edge.
template <class Fn>
void forDisc(Image& image, float cx, float cy, float radius, Fn fn) {
  const int x0 = std::max(0, int(std::floor(cx - radius - 1)));
  const int y0 = std::max(0, int(std::floor(cy - radius - 1)));
  const int x1 = std::min(image.width, int(std::ceil(cx + radius + 1)));
  const int y1 = std::min(image.height, int(std::ceil(cy + radius + 1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Measured from the pixel's centre: with radius 5, a distance of 4.5 gives full coverage, 5
      // gives half and 5.5 gives none.
      const float coverage =
          std::clamp(radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f);
      if (coverage > 0) fn(x, y, coverage);
    }
}

}  // namespace

void fillCircle(Image& image, float cx, float cy, float radius, uint32_t argb) {
  Image dot(1, 1);
  forDisc(image, cx, cy, radius, [&](int x, int y, float coverage) {
    dot.pixels = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb),
                  uint8_t(float(argb >> 24) * coverage + 0.5f)};
    compositeOver(image, dot, x, y);
  });
}

void eraseWith(Image& dst, const Image& src, int dx, int dy) {
  // Only the overlap is visited. A 40 pixel wide source at dx = -10 touches columns 0 to 29, read
  // from its own columns 10 to 39.
  const int x0 = std::max(0, dx), y0 = std::max(0, dy);
  const int x1 = std::min(dst.width, dx + src.width), y1 = std::min(dst.height, dy + src.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint8_t* d = dst.at(x, y);
      d[3] = uint8_t(d[3] * (255 - src.alphaAt(x - dx, y - dy)) / 255);
    }
}

void eraseCircle(Image& image, float cx, float cy, float radius) {
  forDisc(image, cx, cy, radius, [&](int x, int y, float coverage) {
    uint8_t* p = image.at(x, y);
    p[3] = uint8_t(p[3] * (1 - coverage) + 0.5f);
  });
}

void applyAlphaMask(Image& content, const Image& mask, int mx, int my) {
  // Walks the whole content, not just the overlap, because pixels outside the mask must be cleared
  // too.
  for (int y = 0; y < content.height; ++y)
    for (int x = 0; x < content.width; ++x) {
      const int sx = x - mx, sy = y - my;
      const int m =
          sx >= 0 && sy >= 0 && sx < mask.width && sy < mask.height ? mask.alphaAt(sx, sy) : 0;
      uint8_t* p = content.at(x, y);
      p[3] = uint8_t(p[3] * m / 255);
    }
}

}  // namespace engine::media
