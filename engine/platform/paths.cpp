#include "engine/platform/paths.h"

#include <cstdint>

namespace engine::platform {
namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed (overlong forms,
// surrogates and values above U+10FFFF included).
size_t utf8SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return uint8_t(text[k]); };
  const uint8_t lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool checkedName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (size_t i = 0; i < name.size();) {
    const uint8_t c = uint8_t(name[i]);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    const size_t length = utf8SequenceLength(name, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& base,
                                              std::string_view relative) {
  if (relative.empty()) return std::nullopt;
  std::filesystem::path result = base;
  size_t start = 0;
  while (true) {
    const size_t slash = relative.find('/', start);
    const std::string_view part = relative.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!checkedName(part)) return std::nullopt;
    result /= std::filesystem::path(std::u8string(part.begin(), part.end()));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return result;
}

}  // namespace engine::platform
