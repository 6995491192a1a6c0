// Which registered language is chosen at start-up, and where the choice is remembered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/localization_dictionary.h"

namespace game::localization {

/// Key-value object of local storage that holds the language in effect.
inline constexpr std::string_view kStorageObject = "localization";
/// Key of the two-letter code in effect (read by the promotion service too).
inline constexpr std::string_view kCodeKey = "loc";
/// Key of the entry in effect (its string file's suffix), so that entries sharing a code (Spanish
/// of Argentina and Arabic are both "AR") come back as chosen.
inline constexpr std::string_view kEntryKey = "locEntry";

/// What storage holds about the last choice; empty strings when nothing is stored.
struct StoredLanguage {
  std::string code;
  std::string entry;
};

/// The first two characters of a language code, upper-cased ("zh-TW" gives "ZH").
std::string normalizeLanguageCode(std::string_view code);

/// Index of the language to use: the stored entry when it is registered under the stored code;
/// else the last registered language whose code equals the stored code, or with none stored the
/// device language's; else the first. Nothing when no language is registered.
std::optional<size_t> chooseLanguage(const std::vector<const LocLanguage*>& languages,
                                     const StoredLanguage& stored, std::string_view deviceLanguage);

}  // namespace game::localization
