#include "engine/media/filters.h"

#include <gtest/gtest.h>

namespace engine::media {
namespace {

Image square(int size, int inset, uint32_t argb) {
  Image image(size, size);
  Image block(size - 2 * inset, size - 2 * inset);
  block.fill(argb);
  compositeOver(image, block, inset, inset);
  return image;
}

TEST(Glow, WhiteGlowAroundTheShapeAndTheShapeUnchanged) {
  const Image source = square(40, 10, 0xFFC03020);
  for (float scale : {1.0f, 2.0f}) {
    Image scaled = source;
    scaled.scale = scale;
    display::GlowFilter
        params;  // the hover glow: white, alpha 1, blur 5 x 5, strength 4, quality 4
    params.color = 0xFFFFFF;
    params.blurX = params.blurY = 5;
    params.strength = 4;
    params.quality = 4;
    const Image glow = applyGlow(scaled, params);
    const int pad = glowPadding(params, scale);
    EXPECT_EQ(glow.width, 40 + 2 * pad);
    EXPECT_FLOAT_EQ(glow.originX, -pad / scale);
    // Inside the shape: the source's colour.
    const uint8_t* centre = glow.at(pad + 20, pad + 20);
    EXPECT_EQ(centre[0], 0xC0);
    EXPECT_EQ(centre[3], 255);
    // Just outside the edge: strong white glow; far away: nothing.
    const uint8_t* edge = glow.at(pad + 8, pad + 20);
    EXPECT_EQ(edge[0], 255);
    EXPECT_GT(edge[3], 200);
    EXPECT_EQ(glow.alphaAt(0, 0), 0);
  }
}

TEST(Erase, DiscsBecomeTransparentAndTheRestStays) {
  Image mask(200, 100);
  mask.fill(0xFFFFFFFF);
  Image discs(200, 100);
  fillCircle(discs, 50, 50, 20, 0xFF000000);
  fillCircle(discs, 150, 50, 20, 0xFF000000);
  eraseWith(mask, discs, 0, 0);
  EXPECT_EQ(mask.alphaAt(50, 50), 0);
  EXPECT_EQ(mask.alphaAt(150, 50), 0);
  EXPECT_EQ(mask.alphaAt(50, 67), 0);
  EXPECT_EQ(mask.alphaAt(100, 50), 255);
  EXPECT_EQ(mask.alphaAt(50, 75), 255);
  Image direct(200, 100);
  direct.fill(0xFFFFFFFF);
  eraseCircle(direct, 50, 50, 20);
  EXPECT_EQ(direct.alphaAt(50, 50), 0);
  EXPECT_EQ(direct.alphaAt(100, 50), 255);
  EXPECT_GT(countOpaque(direct, 254), countOpaque(mask, 254));  // one hole against two
}

TEST(AlphaMask, ContentShowsOnlyWhereTheMaskIsOpaque) {
  Image content(20, 20);
  content.fill(0xFF00FF00);
  Image mask(10, 20);
  mask.fill(0xFFFFFFFF);
  eraseCircle(mask, 5, 5, 2);
  applyAlphaMask(content, mask, 5, 0);
  EXPECT_EQ(content.alphaAt(2, 10), 0);    // left of the mask
  EXPECT_EQ(content.alphaAt(8, 10), 255);  // under the mask
  EXPECT_EQ(content.alphaAt(10, 5), 0);    // under an erased hole
  EXPECT_EQ(content.alphaAt(17, 10), 0);   // right of the mask
}

}  // namespace
}  // namespace engine::media
