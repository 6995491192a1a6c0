/*
 * Checks the image codec and the scaler on small images built in memory, so that no sample files
 * are needed. PNG data comes from the codec's own encoder and is compared byte for byte; JPEG data
 * comes from SDL_image, as an independent source. The size tests place the pixel cap exactly at
 * and just below width times height, and the scaling tests look at single bytes of the result.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/platform/image_codec.h"

namespace {
using namespace engine::platform;

// Each channel follows its own formula and alpha varies too, so swapped channels, swapped axes or
// lost alpha change the bytes. The casts keep the low eight bits: in a 40 wide image x = 39 gives
// 390, stored as 134.
Image gradient(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.insert(image.pixels.end(),
                          {uint8_t(x * 10), uint8_t(y * 20), uint8_t(x + y), uint8_t(255 - x)});
    }
  }
  return image;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
  const Image image = gradient(7, 5);
  const auto png = encodePng(image);
  ASSERT_TRUE(png);
  const ImageDecode decoded = decodeImage(*png);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.image->width, 7);
  EXPECT_EQ(decoded.image->height, 5);
  EXPECT_EQ(decoded.image->pixels, image.pixels);
}

// JPEG bytes of a w x h grey image, made with SDL_image's own encoder.
std::vector<uint8_t> jpegBytes(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 120, 120, 120, 255));
  // A memory stream cannot grow, so the buffer starts at the raw pixel size plus 4096 bytes and is
  // cut to the written length afterwards.
  std::vector<uint8_t> buffer(size_t(width) * height * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
  // The 0 leaves the stream open, since its position is read next to learn how many bytes were
  // written.
  const int status = IMG_SaveJPG_RW(surface, rw, 0, 90);
  const Sint64 size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  if (status != 0 || size <= 0) return {};
  buffer.resize(size_t(size));
  return buffer;
}

TEST(ImageCodec, JpegDecodesAndItsHeaderSizeIsChecked) {
  const auto jpeg = jpegBytes(30, 20);
  ASSERT_FALSE(jpeg.empty()) << IMG_GetError();
  const ImageDecode decoded = decodeImage(jpeg);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.image->width, 30);
  EXPECT_EQ(decoded.image->height, 20);
  // JPEG is lossy, so the grey may be off by a little. It has no alpha channel, so the decoder has
  // to supply 255.
  EXPECT_NEAR(decoded.image->pixels[0], 120, 8);
  EXPECT_EQ(decoded.image->pixels[3], 255);
  // The cap counts pixels and is inclusive: 30 x 20 is 600, which passes at 600 and fails at 599.
  EXPECT_TRUE(decodeImage(jpeg, 600).ok());
  EXPECT_FALSE(decodeImage(jpeg, 599).ok()) << "the frame header gives 30 x 20";
}

TEST(ImageCodec, RefusesOversizeBeforeDecoding) {
  const auto png = encodePng(gradient(40, 30));
  ASSERT_TRUE(png);
  EXPECT_TRUE(decodeImage(*png, 1200).ok());
  const ImageDecode refused = decodeImage(*png, 1199);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("cap"), std::string::npos) << refused.error;
  // A header that claims 100000 x 100000 pixels is refused from the header alone.
  std::vector<uint8_t> huge = *png;
  // In a PNG the width is at byte 16 and the height at byte 20, both big-endian: 00 01 86 A0 is
  // 100000. Their product, 10,000,000,000, does not fit in 32 bits.
  for (int i : {16, 20}) {
    huge[i] = 0x00, huge[i + 1] = 0x01, huge[i + 2] = 0x86, huge[i + 3] = 0xA0;
  }
  EXPECT_FALSE(decodeImage(huge).ok());
}

TEST(ImageCodec, BadBytesGiveAMessage) {
  const auto png = *encodePng(gradient(8, 8));
  const std::vector<std::vector<uint8_t>> cases = {
      {},
      {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},                          // another format
      std::vector<uint8_t>(png.begin(), png.begin() + 40),                 // truncated PNG
      {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10},  // JPEG header only
      {0xFF, 0xD8, 0xFF, 0xD9},                                            // JPEG without a frame
  };
  for (const auto& bytes : cases) {
    const ImageDecode result = decodeImage(bytes);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(ImageCodec, EncodeRefusesInconsistentImages) {
  Image image = gradient(4, 4);
  // Leaves 63 bytes where 4 x 4 pixels need 64, so an encoder that relied on the dimensions would
  // read past the end.
  image.pixels.pop_back();
  EXPECT_FALSE(encodePng(image));
  EXPECT_FALSE(encodePng(Image{}));
}

}  // namespace

namespace {

using engine::platform::Image;
using engine::platform::scaleDownTo;

Image filled(int w, int h, uint8_t r, uint8_t a) {
  Image image;
  image.width = w;
  image.height = h;
  for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), {r, 0, 0, a});
  return image;
}

// The sides are limited separately and proportions are not kept: 4000 x 1000 becomes 208 x 208,
// and 100 x 300 becomes 100 x 208.
TEST(ImageScale, EachSideShrinksToItsBoxAndSmallImagesStay) {
  const Image big = scaleDownTo(filled(4000, 1000, 200, 255), 208, 208);
  EXPECT_EQ(big.width, 208);
  EXPECT_EQ(big.height, 208);
  EXPECT_EQ(big.pixels.size(), 208u * 208u * 4u);
  EXPECT_EQ(big.pixels[0], 200);
  const Image small = scaleDownTo(filled(100, 300, 10, 255), 208, 208);
  EXPECT_EQ(small.width, 100);
  EXPECT_EQ(small.height, 208);
  const Image same = scaleDownTo(filled(20, 20, 10, 255), 208, 208);
  EXPECT_EQ(same.pixels, filled(20, 20, 10, 255).pixels);
}

TEST(ImageScale, TransparentPixelsDoNotDarkenTheColour) {
  // Left half opaque red, right half transparent black: one pixel of red at half alpha.
  Image image = filled(2, 1, 255, 255);
  // Bytes 4 and 7 are the red and alpha of the second pixel. Colour has to be weighted by alpha:
  // (255*255 + 0*0) / 255 keeps red at 255, where a plain average would halve it. Alpha itself
  // averages to 127.5 and rounds to 128.
  image.pixels[4] = 0;
  image.pixels[7] = 0;
  const Image one = scaleDownTo(image, 1, 1);
  ASSERT_EQ(one.pixels.size(), 4u);
  EXPECT_EQ(one.pixels[0], 255);
  EXPECT_EQ(one.pixels[3], 128);
}

}  // namespace
