// Caption outlines are stroked by the font engine. The pictures must match what growing the
// text's alpha by a disc of the outline's radius gives (the way outlines were drawn before), within
// a small tolerance, for a few captions, sizes and scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/text_field.h"
#include "engine/media/text_engine.h"

namespace engine::media {
namespace {

TextEngine& engine() {
  static TextEngine e(COOKING_ASSET_DIR "/fonts");
  return e;
}

// The text's own pixels, padded by `pad` pixels on every side.
Image padded(const Image& text, int pad) {
  Image out(text.width + 2 * pad, text.height + 2 * pad);
  compositeOver(out, text, pad, pad);
  return out;
}

// Reference: the outline as the text's alpha dilated by a disc of `radius` pixels, under the text.
Image dilatedOutline(const Image& layer, uint32_t argb, int radius) {
  Image ring(layer.width, layer.height);
  for (int y = 0; y < ring.height; ++y)
    for (int x = 0; x < ring.width; ++x) {
      int best = 0;
      for (int ky = -radius; ky <= radius && best < 255; ++ky)
        for (int kx = -radius; kx <= radius; ++kx) {
          if (kx * kx + ky * ky > radius * radius + radius) continue;
          const int sx = x + kx, sy = y + ky;
          if (sx < 0 || sy < 0 || sx >= layer.width || sy >= layer.height) continue;
          best = std::max(best, int(layer.alphaAt(sx, sy)));
        }
      uint8_t* d = ring.at(x, y);
      d[0] = uint8_t(argb >> 16), d[1] = uint8_t(argb >> 8), d[2] = uint8_t(argb);
      d[3] = uint8_t(best * float(argb >> 24) / 255.0f);
    }
  Image result(layer.width, layer.height);
  compositeOver(result, ring, 0, 0);
  compositeOver(result, layer, 0, 0);
  return result;
}

struct Caption {
  std::string text;
  float size;
  float scale;
};

class TextOutline : public ::testing::TestWithParam<Caption> {};

TEST_P(TextOutline, StrokedOutlineMatchesTheDilatedAlpha) {
  const Caption& c = GetParam();
  display::TextFormat f;
  f.font = "caption";
  f.size = c.size;
  f.bold = true;
  f.color = 0xFFFFD040;
  const RichLayout laid = engine().layoutPlain(c.text, f, 0);
  const float width = std::max(2.0f, c.size / 14);
  TextRenderOptions plain;
  const Image text = engine().render(laid, c.scale, plain);
  TextRenderOptions outlined;
  outlined.outlineColor = 0xFF402010;
  outlined.outlineWidth = width;
  const Image stroked = engine().render(laid, c.scale, outlined);

  const int pad = int(std::ceil(width * c.scale));
  const Image reference =
      dilatedOutline(padded(text, pad), 0xFF402010, int(std::lround(width * c.scale)));
  ASSERT_EQ(stroked.width, reference.width);
  ASSERT_EQ(stroked.height, reference.height);
  // Mean difference over the channels of the pixels either picture inks, and the share of
  // pixels that differ clearly (a different shape, not an edge's anti-aliasing).
  double sum = 0;
  int inked = 0, far = 0;
  for (int y = 0; y < reference.height; ++y)
    for (int x = 0; x < reference.width; ++x) {
      const uint8_t* a = stroked.at(x, y);
      const uint8_t* b = reference.at(x, y);
      if (a[3] == 0 && b[3] == 0) continue;
      ++inked;
      int worst = 0;
      for (int k = 0; k < 4; ++k) {
        // Colour counts as much as it shows.
        const int d = k == 3 ? std::abs(a[3] - b[3]) : std::abs(a[k] * a[3] - b[k] * b[3]) / 255;
        sum += d;
        worst = std::max(worst, d);
      }
      far += worst > 128;
    }
  ASSERT_GT(inked, 0);
  const double mean = sum / (4.0 * inked);
  EXPECT_LT(mean, 6) << c.text;
  EXPECT_LT(double(far) / inked, 0.02) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Captions, TextOutline,
                         ::testing::Values(Caption{"3", 60, 1}, Caption{"Cookies!", 40, 1},
                                           Caption{"Cookies!", 40, 2},
                                           Caption{"Печенье 42", 32, 1.5f}),
                         [](const auto& info) { return "Caption" + std::to_string(info.index); });

}  // namespace
}  // namespace engine::media
