/*
 * Turns a relative name into a path under a base folder by checking one component at a time:
 * safeJoin cuts the text at each '/' and appends a part only after checkedName accepts it, so one
 * bad part refuses the whole path.
 */
#include "engine/platform/paths.h"

#include <cstdint>

#include "engine/platform/utf8.h"

namespace engine::platform {

bool checkedName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (size_t i = 0; i < name.size();) {
    const uint8_t c = uint8_t(name[i]);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    const size_t length = utf8::decode(name, i).size;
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
    // Going through a u8string makes the path read the bytes as UTF-8 rather than in the
    // platform's narrow encoding.
    result /= std::filesystem::path(std::u8string(part.begin(), part.end()));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return result;
}

}  // namespace engine::platform
