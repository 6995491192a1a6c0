#include "game/localization/text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace game::localization {
namespace {

struct CaseCase {
  std::string mode;
  std::string in;
  std::string out;
};

class CaseModes : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseModes, Apply) {
  const CaseCase& c = GetParam();
  EXPECT_EQ(applyCase(c.in, c.mode), c.out) << c.mode << " of \"" << c.in << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Engine, CaseModes,
    ::testing::Values(
        // Upper case over Latin, Latin-1, Latin Extended-A, Cyrillic and Greek.
        CaseCase{"caseUp", "play again", "PLAY AGAIN"},
        CaseCase{"caseUp", "¿salir del juego?", "¿SALIR DEL JUEGO?"},
        CaseCase{"caseUp", "weiß", "WEISS"},
        CaseCase{"caseUp", "wróć zażółć gęślą jaźń", "WRÓĆ ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        CaseCase{"caseUp", "őrült ütő", "ŐRÜLT ÜTŐ"},
        CaseCase{"caseUp", "çok güzel ış", "ÇOK GÜZEL IŞ"},
        CaseCase{"caseUp", "ещё раз", "ЕЩЁ РАЗ"}, CaseCase{"caseUp", "γεια", "ΓΕΙΑ"},
        CaseCase{"caseUp", "tiếp tục", "TIẾP TỤC"},
        CaseCase{"caseUp", "ÿ ñ å æ ø þ", "Ÿ Ñ Å Æ Ø Þ"},
        // Scripts without case pass through.
        CaseCase{"caseUp", "再玩一次", "再玩一次"}, CaseCase{"caseUp", "เล่นอีกครั้ง", "เล่นอีกครั้ง"},
        CaseCase{"caseUp", "العب مرة أخرى", "العب مرة أخرى"},
        CaseCase{"caseUp", "फिर से खेलें", "फिर से खेलें"},
        CaseCase{"caseLow", "PLEASE WAIT", "please wait"},
        CaseCase{"caseLow", "ПОДОЖДИТЕ ÉCOLE ŁÓDŹ İ", "подождите école łódź i"},
        CaseCase{"caseLow", "!!!IDS_TR_X!!!", "!!!ids_tr_x!!!"},
        // First letter of the text, after leading punctuation, in any script.
        CaseCase{"caseUpFirst", "tap here to resume", "Tap here to resume"},
        CaseCase{"caseUpFirst", "Tap here", "Tap here"},
        CaseCase{"caseUpFirst", "élan vital", "Élan vital"},
        CaseCase{"caseUpFirst", "¿salir del juego?", "¿Salir del juego?"},
        CaseCase{"caseUpFirst", "«quitter» le jeu", "«Quitter» le jeu"},
        CaseCase{"caseUpFirst", "  ab", "  Ab"},
        CaseCase{"caseUpFirst", "выйти из игры?", "Выйти из игры?"},
        CaseCase{"caseUpFirst", "įvykis", "Įvykis"}, CaseCase{"caseUpFirst", "ändern", "Ändern"},
        CaseCase{"caseUpFirst", "ゲームを終了しますか？", "ゲームを終了しますか？"},
        CaseCase{"caseUpFirst", "3 eggs", "3 eggs"}, CaseCase{"caseUpFirst", "", ""},
        // Every ASCII word start, as before.
        CaseCase{"caseUpFirstAll", "tap here now", "Tap Here Now"},
        CaseCase{"caseUpFirstAll", "tap\nhere", "Tap\nHere"},
        CaseCase{"caseUpFirstAll", "élan vital", "élan Vital"},
        CaseCase{"caseNo", "Tap Here", "Tap Here"},
        CaseCase{"somethingElse", "tap here", "tap here"}));

struct WordCase {
  bool firstOnly;
  std::string in;
  std::string out;
};

class VariantWordCasing : public ::testing::TestWithParam<WordCase> {};

TEST_P(VariantWordCasing, Apply) {
  const WordCase& c = GetParam();
  EXPECT_EQ(upFirstCase(c.in, c.firstOnly), c.out);
}

INSTANTIATE_TEST_SUITE_P(Zenlark, VariantWordCasing,
                         ::testing::Values(WordCase{true, "Tap here", "Tap here"},
                                           WordCase{true, "élan vital", "Élan vital"},
                                           WordCase{true, "  ab", "  Ab"},
                                           WordCase{false, "tap  here", "Tap  Here"},
                                           WordCase{false, "tap\nhere", "Tap\nhere"},
                                           WordCase{false, "", ""}));

TEST(CaseMapping, RoundTripsEveryMappedLetter) {
  // Every letter with an upper form maps back to itself, so casing never loses a letter.
  for (char32_t c = 0; c < 0x2000; ++c) {
    const char32_t up = upperCodePoint(c);
    if (up != c && c != 0x131 && c != 0x17F && c != 0xB5 && c != 0x3C2) {
      EXPECT_EQ(lowerCodePoint(up), c) << std::hex << uint32_t(c);
    }
  }
}

}  // namespace
}  // namespace game::localization
