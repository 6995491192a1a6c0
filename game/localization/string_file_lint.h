// The form every string file of the build keeps, checked by CI and once at start-up: a byte-order
// mark, valid UTF-8, CR LF after every line, the closing line last, and every key of its table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/translate_table.h"

namespace game::localization {

/// The faults of one string file's bytes, each "strings/NAME.txt line N: what" or
/// "strings/NAME.txt: what"; empty when the file keeps the form. `keys` are the texts it must
/// hold; `extraKeys` may be there too. Any other key, a repeated or empty one is a fault.
std::vector<std::string> lintStringFile(std::string_view name, std::string_view bytes,
                                        std::span<const std::string_view> keys,
                                        std::span<const std::string_view> extraKeys = {});

/// The first fault of the built-in string files `prefix` + suffix of every entry (a missing file
/// included), or nullopt when all keep the form.
std::optional<std::string> checkBuiltInStringFiles(
    std::string_view prefix, std::span<const LanguageEntry> entries,
    std::span<const std::string_view> keys, std::span<const std::string_view> extraKeys = {});

}  // namespace game::localization
