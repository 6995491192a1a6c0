// Path checking for everything the game stores: file and object names come from fixed names and
// checked parts only, so no outside text can point a read or a write out of its folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::platform {

/// True when `name` is one safe path component: not empty, at most 255 bytes, well-formed UTF-8,
/// not "." or "..", and free of '/', '\\', ':', NUL and other control characters.
bool checkedName(std::string_view name);

/// `base` joined with `relative`, a path of checked components separated by '/'
/// ("zenlarkmoreApps/5/17/info.jsn"). Refuses (nullopt) an empty or absolute path, empty
/// components ("a//b", a trailing '/') and any component that checkedName refuses.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& base,
                                              std::string_view relative);

}  // namespace engine::platform
