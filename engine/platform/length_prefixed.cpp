/*
 * Stores text as a two-byte big-endian length followed by the text's bytes, in memory or in a
 * storage file. The file functions go through the same encode and decode pair, so both sides agree
 * on the format, and text that does not fit is refused before storage is touched.
 */
#include "engine/platform/length_prefixed.h"

#include "engine/log/log.h"

namespace engine::platform {

std::optional<std::vector<uint8_t>> encodeLengthPrefixed(std::string_view text) {
  if (text.size() > kMaxLengthPrefixedBytes) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() + 2);
  // The high byte goes first: 300 bytes of text start with 1 and 44.
  bytes.push_back(uint8_t(text.size() >> 8));
  bytes.push_back(uint8_t(text.size() & 0xFF));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

std::optional<std::string> decodeLengthPrefixed(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const size_t length = (size_t(bytes[0]) << 8) | bytes[1];
  // The check above keeps the subtraction from wrapping. Bytes beyond the stated length are
  // ignored.
  if (bytes.size() - 2 < length) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes.data() + 2), length);
}

std::optional<std::string> readLengthPrefixedFile(StoragePlace place, std::string_view relative) {
  const FileRead file = readStorageFile(place, relative);
  switch (file.status) {
    case ReadStatus::Missing:
      // A missing file counts as empty text, while a failed read or a short file gives nullopt, so
      // callers can tell them apart.
      return std::string();
    case ReadStatus::Ok:
      break;
    default:
      return std::nullopt;
  }
  auto text = decodeLengthPrefixed(file.bytes);
  if (!text) engine::log::debug("[Storage] short length-prefixed file read as no text");
  return text;
}

bool writeLengthPrefixedFile(StoragePlace place, std::string_view relative, std::string_view text) {
  const auto bytes = encodeLengthPrefixed(text);
  if (!bytes) {
    engine::log::debug("[Storage] text over 65535 bytes not written; the old file is kept");
    return false;
  }
  return writeStorageFile(place, relative, *bytes);
}

}  // namespace engine::platform
