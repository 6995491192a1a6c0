// The language entries of the SDK's string table, in registration order (Czech last), in the
// game table's record: file suffix ("LocZENLARK_" + suffix), flag label, stored code, name.
#pragma once

#include <array>
#include <string_view>

#include "game/localization/translate_table.h"

namespace game::promotion {

inline constexpr std::array<localization::LanguageEntry, 27> kLocZenlarkEntries = {{
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polsk"},  {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
}};

/// The text ids of the SDK; each constant's value is its own name.
struct LocZenlarkIds {
  static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
  static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
  static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";
};

}  // namespace game::promotion
