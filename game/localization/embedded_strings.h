// The string files of assets/strings, built into the program.
#pragma once

#include <optional>
#include <string_view>

namespace game::localization {

/// The bytes of the string file `name` (its file name without ".txt", such as
/// "TranslateClass_EN" or "LocZENLARK_ARA"); nothing when the build has no such file.
std::optional<std::string_view> embeddedStringFile(std::string_view name);

}  // namespace game::localization
