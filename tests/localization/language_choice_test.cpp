#include "game/localization/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/translate_table.h"
#include "game/localization/utf8.h"
#include "tests/engine/case_name.h"

namespace game::localization {
namespace {

std::vector<LocLanguage> gameLanguages() {
  std::vector<LocLanguage> out;
  for (const LanguageEntry& e : kLanguageEntries) {
    out.emplace_back("", std::string(e.iconLabel), std::string(e.code), std::string(e.name),
                     std::string(e.suffix));
  }
  return out;
}

struct ChoiceCase {
  std::string storedCode;
  std::string storedEntry;
  std::string device;
  std::string expectedSuffix;
  // "code DE entry AR device en", leaving out what is empty.
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) {
    if (!c.storedCode.empty()) *os << "code " << c.storedCode << " ";
    if (!c.storedEntry.empty()) *os << "entry " << c.storedEntry << " ";
    *os << "device " << (c.device.empty() ? "none" : c.device);
  }
};

class ChooseLanguage : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseLanguage, GameTable) {
  const ChoiceCase& c = GetParam();
  const auto langs = gameLanguages();
  std::vector<const LocLanguage*> pointers;
  for (const LocLanguage& l : langs) pointers.push_back(&l);
  const auto index = chooseLanguage(pointers, {c.storedCode, c.storedEntry}, c.device);
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(langs[*index].entry, c.expectedSuffix)
      << "stored " << c.storedCode << "/" << c.storedEntry << ", device " << c.device;
}

INSTANTIATE_TEST_SUITE_P(
    Resolution, ChooseLanguage,
    ::testing::Values(
        // Nothing stored: the device language, the later of two entries of one code.
        ChoiceCase{"", "", "en", "UK"}, ChoiceCase{"", "", "en-US", "UK"},
        ChoiceCase{"", "", "ar", "ARA"}, ChoiceCase{"", "", "es", "ES"},
        ChoiceCase{"", "", "es-AR", "ES"}, ChoiceCase{"", "", "pt", "PT"},
        ChoiceCase{"", "", "zh-TW", "ZH"}, ChoiceCase{"", "", "zh-CN", "ZH"},
        ChoiceCase{"", "", "cs", "EN"}, ChoiceCase{"", "", "", "EN"},
        ChoiceCase{"", "", "sv-SE", "SV"}, ChoiceCase{"", "", "hi", "HI"},
        // A stored code wins over the device language.
        ChoiceCase{"DE", "", "fr", "DE"}, ChoiceCase{"MX", "", "en", "MX"},
        ChoiceCase{"BR", "", "pt", "BR"}, ChoiceCase{"de", "", "fr", "DE"},
        // Without an entry a shared code still gives the later entry.
        ChoiceCase{"EN", "", "de", "UK"}, ChoiceCase{"AR", "", "de", "ARA"},
        // With the entry stored beside its code, the chosen entry comes back.
        ChoiceCase{"EN", "EN", "de", "EN"}, ChoiceCase{"EN", "UK", "de", "UK"},
        ChoiceCase{"AR", "AR", "en", "AR"}, ChoiceCase{"AR", "ARA", "en", "ARA"},
        ChoiceCase{"MX", "MX", "en", "MX"},
        // An entry that does not belong to the stored code is stale: the code decides.
        ChoiceCase{"DE", "AR", "en", "DE"}, ChoiceCase{"EN", "ARA", "en", "UK"},
        // An entry stored without a code is ignored.
        ChoiceCase{"", "AR", "ar", "ARA"},
        // Unknown stored code: the first entry.
        ChoiceCase{"XX", "", "de", "EN"}),
    cooking::test::CaseName{});

TEST(ChooseLanguage, NoLanguagesGivesNothing) {
  EXPECT_FALSE(chooseLanguage({}, {}, "en").has_value());
}

TEST(ChooseLanguage, NormalizesOnlyTheFirstTwoCharacters) {
  EXPECT_EQ(normalizeLanguageCode("zh-TW"), "ZH");
  EXPECT_EQ(normalizeLanguageCode("e"), "E");
  EXPECT_EQ(normalizeLanguageCode(""), "");
}

TEST(LanguageEntries, DisplayNamesAreInTheirOwnScript) {
  // Russian is written in Cyrillic from its first letter; no Latin look-alikes.
  const auto ru = utf8::codePoints(kLanguageEntries[15].name);
  for (char32_t cp : ru) EXPECT_TRUE(cp >= 0x400 && cp <= 0x4FF) << std::hex << uint32_t(cp);
  EXPECT_EQ(kLanguageEntries[16].name, "Svenska");
  EXPECT_EQ(kLanguageEntries[9].name, "Język polski");
}

}  // namespace
}  // namespace game::localization
