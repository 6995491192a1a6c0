/*
 * Walks the pages of an OGG file from the first byte and returns the first fault as text.
 * checkOggFile handles the file system side and loads the bytes; checkOggBytes does the checking,
 * with pageCrc for the checksum. No audio is decoded.
 */
#include "engine/media/sound/ogg_check.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine::media {
namespace {

// The fixed part of a page header; its last byte, 26, gives the number of segment sizes that
// follow.
constexpr size_t kPageHeaderBytes = 27;
constexpr uint8_t kEndOfStream = 0x04;
// The largest sound file looked at: far beyond any effect or loop of the game.
constexpr std::uintmax_t kMaxOggBytes = std::uintmax_t(64) << 20;

// The page checksum of the OGG container: CRC-32, polynomial 0x04C11DB7, no reflection, initial
// value and final xor 0.
const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

uint32_t pageCrc(std::span<const unsigned char> page) {
  const auto& table = crcTable();
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    // The checksum field itself (bytes 22 to 25) counts as zero.
    const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
    // Takes the highest byte first, matching the table, which is built by left shifts.
    crc = (crc << 8) ^ table[((crc >> 24) & 0xFF) ^ byte];
  }
  return crc;
}

uint32_t littleEndian32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

// Each length is tested before the bytes it covers are read, so a cut file is reported without
// reading past the end. pos never exceeds the size, so the subtractions cannot wrap.
std::optional<std::string> checkOggBytes(std::span<const unsigned char> bytes) {
  if (bytes.empty()) return "empty file";
  size_t pos = 0;
  int pages = 0;
  bool ended = false;
  while (pos < bytes.size()) {
    const std::string where = "page " + std::to_string(pages + 1) + ": ";
    if (bytes.size() - pos < kPageHeaderBytes) return where + "cut off (truncated file)";
    const unsigned char* header = bytes.data() + pos;
    if (std::memcmp(header, "OggS", 4) != 0) {
      return pages == 0 ? std::string("not an OGG file") : where + "no page where one belongs";
    }
    if (header[4] != 0) return where + "unknown OGG version";
    const size_t segments = header[26];
    if (bytes.size() - pos < kPageHeaderBytes + segments) return where + "cut off (truncated file)";
    size_t body = 0;
    // The body length is the sum of the segment sizes: two segments of 255 and 10 give a body of
    // 265 and a page of 27 + 2 + 265 = 294 bytes.
    for (size_t i = 0; i < segments; ++i) body += header[kPageHeaderBytes + i];
    const size_t pageBytes = kPageHeaderBytes + segments + body;
    if (bytes.size() - pos < pageBytes) return where + "cut off (truncated file)";
    const auto page = bytes.subspan(pos, pageBytes);
    if (pageCrc(page) != littleEndian32(header + 22)) return where + "checksum wrong (damaged)";
    if (pages == 0) {
      const unsigned char* packet = header + kPageHeaderBytes + segments;
      // The first packet must open with type byte 1 and "vorbis", seven bytes in all; the size
      // test comes first so that they can be read.
      if (body < 7 || packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0) {
        return "not a Vorbis sound";
      }
    }
    // A chained file starts another stream after an end; what counts is how the file ends.
    ended = (header[5] & kEndOfStream) != 0;
    pos += pageBytes;
    ++pages;
  }
  if (!ended) return "no end of the stream (truncated file)";
  return std::nullopt;
}

std::optional<std::string> checkOggFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return "missing";
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return "cannot be read";
  // Checked before loading, as the whole file is held in memory.
  if (size > kMaxOggBytes) return "too large";
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  // A failed open leaves the fail bit set and no bytes; without this test it would be reported as
  // an empty file.
  if (!in.eof() && in.fail()) return "cannot be read";
  return checkOggBytes(bytes);
}

}  // namespace engine::media
