// PNG and JPEG bytes to pixels and pixels to PNG bytes, for images that come over the network
// and the icons cached on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::platform {

/// A decoded image: straight-alpha RGBA bytes, rows top to bottom, width * height * 4 bytes.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// The default cap on width * height of a decoded image.
inline constexpr size_t kDefaultMaxImagePixels = size_t(4096) * 4096;

/// Outcome of decoding: an image, or a message saying why not.
struct ImageDecode {
  std::optional<Image> image;
  std::string error;
  bool ok() const { return image.has_value(); }
};

/// Decodes PNG or JPEG bytes (other formats are refused). An image whose header declares more
/// than `maxPixels` pixels is refused before it is decoded. Never throws.
ImageDecode decodeImage(std::span<const uint8_t> bytes, size_t maxPixels = kDefaultMaxImagePixels);

/// The image scaled down so that it is at most `maxWidth` wide and `maxHeight` high, each side on
/// its own (an image is shown stretched to its box anyway), by averaging the pixels each new pixel
/// covers, weighted by their alpha. An image within the box comes back unchanged.
Image scaleDownTo(Image image, int maxWidth, int maxHeight);

/// decodeImage, with the picture scaled down (as scaleDownTo) while it is copied out of the
/// decoder, so that a large picture costs one full-size buffer, not two.
ImageDecode decodeImageWithin(std::span<const uint8_t> bytes, size_t maxPixels, int maxWidth,
                              int maxHeight);

/// Encodes an image as PNG bytes, or nullopt when the image is empty or inconsistent.
std::optional<std::vector<uint8_t>> encodePng(const Image& image);

}  // namespace engine::platform
