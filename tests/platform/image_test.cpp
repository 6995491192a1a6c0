#include <gtest/gtest.h>

#include "engine/platform/image_codec.h"

namespace {
using namespace engine::platform;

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

TEST(ImageCodec, RefusesOversizeBeforeDecoding) {
  const auto png = encodePng(gradient(40, 30));
  ASSERT_TRUE(png);
  EXPECT_TRUE(decodeImage(*png, 1200).ok());
  const ImageDecode refused = decodeImage(*png, 1199);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("cap"), std::string::npos) << refused.error;
  // A header that claims 100000 x 100000 pixels is refused from the header alone.
  std::vector<uint8_t> huge = *png;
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
  image.pixels.pop_back();
  EXPECT_FALSE(encodePng(image));
  EXPECT_FALSE(encodePng(Image{}));
}

}  // namespace
