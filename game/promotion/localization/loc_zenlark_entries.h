// The language entries of the SDK's string table, in registration order (Czech last): the flag
// label, the code that the choice compares and stores, the display name and the file suffix.
#pragma once

#include <array>
#include <string_view>

namespace game::promotion {

struct LocZenlarkEntry {
  std::string_view iconLabel;
  std::string_view code;
  std::string_view name;
  std::string_view fileSuffix;  ///< the string file is "LocZENLARK_" + suffix + ".txt"
};

inline constexpr std::array<LocZenlarkEntry, 27> kLocZenlarkEntries = {{
    {"en_us", "EN", "english", "EN"},   {"en_uk", "EN", "english", "UK"},
    {"ru", "RU", "русский", "RU"},      {"fr", "FR", "français", "FR"},
    {"es_ar", "AR", "español", "AR"},   {"es_mx", "MX", "español", "MX"},
    {"br", "BR", "português", "BR"},    {"pt", "PT", "português", "PT"},
    {"nl", "NL", "nederlands", "NL"},   {"zh", "ZH", "中文", "ZH"},
    {"de", "DE", "deutsch", "DE"},      {"es", "ES", "español", "ES"},
    {"it", "IT", "italiano", "IT"},     {"ja", "JA", "日本語", "JA"},
    {"pl", "PL", "język polsk", "PL"},  {"sv", "SV", "svenska", "SV"},
    {"tr", "TR", "türkçe", "TR"},       {"ko", "KO", "한국어", "KO"},
    {"ar", "AR", "العربية", "ARA"},     {"ms", "MS", "bahasa Melayu", "MS"},
    {"th", "TH", "ไทย", "TH"},          {"da", "DA", "dansk", "DA"},
    {"fi", "FI", "suomi", "FI"},        {"hu", "HU", "magyar", "HU"},
    {"nb", "NB", "norsk bokmål", "NB"}, {"hi", "HI", "हिन्दी, हिंदी", "HI"},
    {"cs", "CS", "čeština", "CS"},
}};

/// The text ids of the SDK; each constant's value is its own name.
struct LocZenlarkIds {
  static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
  static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
  static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";
};

}  // namespace game::promotion
