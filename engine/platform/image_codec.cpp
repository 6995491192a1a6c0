/*
 * Turns PNG and JPEG bytes into RGBA pixels, shrinks pictures by area averaging and writes them
 * back as PNG, using SDL_image for the codecs. Decoding reads format and dimensions straight from
 * the header, applies the size limits, lets the library decode, checks the resulting surface again
 * and copies it out through the same scaler that scaleDownTo uses. Encoding wraps the caller's
 * pixels in a surface and has the library write into a vector through an in-memory SDL_RWops. The
 * library is initialised once, by the first call that gets past its input checks.
 */
#include "engine/platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace engine::platform {
namespace {

enum class Format { Unknown, Png, Jpeg };

struct Header {
  Format format = Format::Unknown;
  uint32_t width = 0;
  uint32_t height = 0;
};

uint32_t bigEndian32(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift: left as a promoted int, a first byte of
  // 0x80 or more would be shifted into the sign bit.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t bigEndian16(const uint8_t* p) {
  return (uint32_t(p[0]) << 8) | p[1];
}

// Reads the dimensions from the header alone, so an oversize image is refused before any pixel
// memory is taken.
Header readHeader(std::span<const uint8_t> bytes) {
  Header header;
  static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the signature, the 4-byte chunk length, the IHDR tag at offset 12 and the two
  // sizes at 16 and 20, so the reads below stay inside the span.
  if (bytes.size() >= 24 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) {
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return header;
    header.format = Format::Png;
    header.width = bigEndian32(bytes.data() + 16);
    header.height = bigEndian32(bytes.data() + 20);
    return header;
  }
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return header;
  size_t i = 2;
  while (i + 4 <= bytes.size()) {
    if (bytes[i] != 0xFF) return header;  // lost the marker chain: not a JPEG we can read
    const uint8_t marker = bytes[i + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, since the 0xFF just seen may itself be the start of the real marker.
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return header;  // end or scan before any frame
    const size_t length = bigEndian16(bytes.data() + i + 2);
    if (length < 2) return header;
    // C0 to CF are the start-of-frame markers, which carry the dimensions, except for C4 (Huffman
    // tables), C8 (reserved) and CC (arithmetic coding conditioning).
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The length counts its own two bytes, one of precision, two of height and two of width, so
      // 7 is the least that holds both sides. With the two marker bytes that makes the 9 bytes
      // needed from i.
      if (i + 9 > bytes.size() || length < 7) return header;
      header.format = Format::Jpeg;
      header.height = bigEndian16(bytes.data() + i + 5);
      header.width = bigEndian16(bytes.data() + i + 7);
      return header;
    }
    // The length includes its own two bytes but not the marker: a segment of length 16 at i = 2
    // puts the next marker at 20.
    i += 2 + length;
  }
  return header;
}

void initImageLibrary() {
  static std::once_flag once;
  // Threads that arrive during the first call wait here until it has finished, so none starts
  // using the library halfway through its setup.
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// An SDL_RWops that appends what is written to a byte vector.
struct VectorSink {
  // Not owned: the vector must outlive the SDL_RWops that points at this sink.
  std::vector<uint8_t>* out;
  // Offset of the next write. A seek may put it past the end, and the next write then fills the
  // gap with zero bytes.
  size_t position = 0;
};

Sint64 sinkSize(SDL_RWops* rw) {
  return Sint64(static_cast<VectorSink*>(rw->hidden.unknown.data1)->out->size());
}
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* sink = static_cast<VectorSink*>(rw->hidden.unknown.data1);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = Sint64(sink->position);
  if (whence == RW_SEEK_END) base = Sint64(sink->out->size());
  const Sint64 target = base + offset;
  // A target before the start fails and leaves the position as it was.
  if (target < 0) return -1;
  sink->position = size_t(target);
  return target;
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<VectorSink*>(rw->hidden.unknown.data1);
  const size_t total = size * count;
  // Grows the vector only by what runs past its end, so a write after a seek back overwrites in
  // place. With 10 bytes held and position 8, writing 4 bytes resizes to 12.
  if (sink->position + total > sink->out->size()) sink->out->resize(sink->position + total);
  std::memcpy(sink->out->data() + sink->position, data, total);
  sink->position += total;
  return count;
}
int sinkClose(SDL_RWops* rw) {
  // Frees the SDL_RWops alone; the sink and its vector belong to encodePng and are still needed
  // there.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

namespace {

// The pixels of a w x h RGBA picture (rows `pitch` bytes apart) within maxWidth x maxHeight, each
// side on its own; a new pixel is the average of those it covers, weighted by their alpha.
Image scaledCopy(const uint8_t* pixels, int w, int h, size_t pitch, int maxWidth, int maxHeight) {
  // The clamp never enlarges, and a maximum of zero or less gives one pixel. It needs w and h of
  // at least 1, or its bounds would be reversed; both callers check that first.
  const int tw = std::clamp(maxWidth, 1, w);
  const int th = std::clamp(maxHeight, 1, h);
  Image out;
  out.width = tw;
  out.height = th;
  out.pixels.assign(size_t(tw) * size_t(th) * 4, 0);
  if (tw == w && th == h) {
    // Copied row by row because the source pitch may exceed w * 4, while the output rows are
    // packed without gaps.
    for (int y = 0; y < h; ++y) {
      std::memcpy(out.pixels.data() + size_t(y) * size_t(w) * 4, pixels + size_t(y) * pitch,
                  size_t(w) * 4);
    }
    return out;
  }
  for (int oy = 0; oy < th; ++oy) {
    // Output row oy averages source rows y0 up to, but not including, y1. With h = 5 and th = 2
    // these are rows 0-1 and 2-4, so the bands meet without a gap or overlap. The product is
    // 64-bit because oy * h can exceed an int.
    const int y0 = int(int64_t(oy) * h / th);
    const int y1 = std::max(y0 + 1, int(int64_t(oy + 1) * h / th));
    for (int ox = 0; ox < tw; ++ox) {
      const int x0 = int(int64_t(ox) * w / tw);
      const int x1 = std::max(x0 + 1, int(int64_t(ox + 1) * w / tw));
      // Colours are averaged premultiplied, so transparent pixels do not darken the edges.
      uint64_t r = 0, g = 0, b = 0, a = 0;
      for (int y = y0; y < y1; ++y) {
        const uint8_t* p = pixels + size_t(y) * pitch + size_t(x0) * 4;
        for (int x = x0; x < x1; ++x, p += 4) {
          r += uint64_t(p[0]) * p[3];
          g += uint64_t(p[1]) * p[3];
          b += uint64_t(p[2]) * p[3];
          a += p[3];
        }
      }
      const uint64_t count = uint64_t(x1 - x0) * uint64_t(y1 - y0);
      uint8_t* q = out.pixels.data() + (size_t(oy) * size_t(tw) + size_t(ox)) * 4;
      // Where all covered pixels are fully transparent, the colour stays at the zeros set by
      // assign and the division by a is avoided.
      if (a > 0) {
        // Adding half the divisor rounds to the nearest value. Red 200 at alpha 255 beside red 0
        // at alpha 0 gives r = 51000 and a = 255, so red stays 200, while alpha becomes (255 + 1)
        // / 2 = 128.
        q[0] = uint8_t((r + a / 2) / a);
        q[1] = uint8_t((g + a / 2) / a);
        q[2] = uint8_t((b + a / 2) / a);
      }
      q[3] = uint8_t((a + count / 2) / count);
    }
  }
  return out;
}

}  // namespace

ImageDecode decodeImage(std::span<const uint8_t> bytes, size_t maxPixels) {
  return decodeImageWithin(bytes, maxPixels, INT32_MAX, INT32_MAX);
}

ImageDecode decodeImageWithin(std::span<const uint8_t> bytes, size_t maxPixels, int maxWidth,
                              int maxHeight) {
  ImageDecode result;
  // SDL_RWFromConstMem takes its length as an int, so a longer span would not survive the cast
  // below.
  if (bytes.size() > size_t(INT32_MAX)) {
    result.error = "image data too large";
    return result;
  }
  const Header header = readHeader(bytes);
  if (header.format == Format::Unknown) {
    result.error = "not a PNG or JPEG image";
    return result;
  }
  if (header.width == 0 || header.height == 0) {
    result.error = "image has no pixels";
    return result;
  }
  if (size_t(header.width) * header.height > maxPixels) {
    result.error = "image of " + std::to_string(header.width) + "x" +
                   std::to_string(header.height) + " exceeds the pixel cap";
    return result;
  }
  initImageLibrary();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) {
    result.error = SDL_GetError();
    return result;
  }
  // The 1 hands rw over to the library, which closes it on success and on failure, so no exit
  // below frees it.
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, header.format == Format::Png ? "PNG" : "JPG");
  if (!loaded) {
    result.error = std::string("cannot decode image: ") + IMG_GetError();
    return result;
  }
  // A PNG with alpha comes in the byte order we keep: no second full-size copy is made then.
  SDL_Surface* rgba = loaded;
  // RGBA32 means R, G, B, A in memory order on either endianness, which is how scaledCopy indexes
  // the bytes. Conversion makes a new surface, so the loaded one is freed here even when the
  // conversion failed and rgba is null.
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  if (!rgba) {
    result.error = std::string("cannot convert image: ") + SDL_GetError();
    return result;
  }
  // The earlier test used the sizes the header declared; this one holds the real surface to the
  // same cap and gives scaledCopy the positive sides it requires.
  if (rgba->w <= 0 || rgba->h <= 0 || size_t(rgba->w) * size_t(rgba->h) > maxPixels) {
    SDL_FreeSurface(rgba);
    result.error = "decoded image exceeds the pixel cap";
    return result;
  }
  SDL_LockSurface(rgba);
  result.image = scaledCopy(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                            size_t(rgba->pitch), maxWidth, maxHeight);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return result;
}

std::optional<std::vector<uint8_t>> encodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != size_t(image.width) * image.height * 4) {
    return std::nullopt;
  }
  initImageLibrary();
  // The surface borrows the image's pixels instead of copying them, so the byte count checked
  // above must match exactly, and the surface must be freed while the image is still alive.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::nullopt;
  std::vector<uint8_t> out;
  VectorSink sink{&out};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = sinkSize;
  rw->seek = sinkSeek;
  rw->read = sinkRead;
  rw->write = sinkWrite;
  rw->close = sinkClose;
  // The 1 has the library close rw when done, which runs sinkClose and frees it; sink must stay in
  // scope until then.
  const int status = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (status != 0 || out.empty()) return std::nullopt;
  return out;
}

}  // namespace engine::platform

namespace engine::platform {

Image scaleDownTo(Image image, int maxWidth, int maxHeight) {
  // An image whose byte count does not match its sides also comes back as it is, because
  // scaledCopy trusts the sides and would read past the pixels.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4 ||
      (image.width <= maxWidth && image.height <= maxHeight)) {
    return image;
  }
  return scaledCopy(image.pixels.data(), image.width, image.height, size_t(image.width) * 4,
                    maxWidth, maxHeight);
}

}  // namespace engine::platform
