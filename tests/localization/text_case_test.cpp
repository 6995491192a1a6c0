/*
 * Checks the casing of texts against tables of inputs and expected outputs. applyCase gets its
 * mode as a string, while upFirstCase gets a flag that chooses between the first letter and all
 * words, and the two treat a line break differently. A last test runs the underlying
 * upperCodePoint and lowerCodePoint against each other over a whole range of code points. The
 * cases share no state, so a new rule needs only a new row.
 */
#include "game/localization/text_case.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/case_name.h"

namespace game::localization {
namespace {

// The mode is spelled out instead of using constants such as CASE_UP, so the table pins the very
// strings that applyCase understands. A misspelled mode leaves the text as it is, which a row
// expecting a change would show.
struct CaseCase {
  const char* name;
  std::string mode;
  std::string in;
  std::string out;
  friend void PrintTo(const CaseCase& c, std::ostream* os) { *os << c.name; }
};

class CaseModes : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseModes, Apply) {
  const CaseCase& c = GetParam();
  EXPECT_EQ(applyCase(c.in, c.mode), c.out) << c.mode << " of \"" << c.in << "\"";
}

// Upper case can change a text's length: "weiß" has four letters and "WEISS" five, so code must
// not assume equal sizes. It can also leave the letter's block, as ÿ becomes Ÿ outside Latin-1.
// caseUpFirst passes over punctuation and spaces to the first letter, so "¿salir" gives "¿Salir",
// but a digit ends the search and "3 eggs" stays. caseUpFirstAll raises ASCII letters only: in
// "élan vital" the é is left alone, and the l after it does not count as a word start.
INSTANTIATE_TEST_SUITE_P(
    Engine, CaseModes,
    ::testing::Values(
        // Upper case over Latin, Latin-1, Latin Extended-A, Cyrillic and Greek.
        CaseCase{"up latin", "caseUp", "play again", "PLAY AGAIN"},
        CaseCase{"up spanish", "caseUp", "¿salir del juego?", "¿SALIR DEL JUEGO?"},
        CaseCase{"up sharp s", "caseUp", "weiß", "WEISS"},
        CaseCase{"up polish", "caseUp", "wróć zażółć gęślą jaźń", "WRÓĆ ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        CaseCase{"up hungarian", "caseUp", "őrült ütő", "ŐRÜLT ÜTŐ"},
        CaseCase{"up turkish", "caseUp", "çok güzel ış", "ÇOK GÜZEL IŞ"},
        CaseCase{"up russian", "caseUp", "ещё раз", "ЕЩЁ РАЗ"},
        CaseCase{"up greek", "caseUp", "γεια", "ΓΕΙΑ"},
        CaseCase{"up vietnamese", "caseUp", "tiếp tục", "TIẾP TỤC"},
        CaseCase{"up latin-1", "caseUp", "ÿ ñ å æ ø þ", "Ÿ Ñ Å Æ Ø Þ"},
        // Scripts without case pass through.
        CaseCase{"up chinese", "caseUp", "再玩一次", "再玩一次"},
        CaseCase{"up thai", "caseUp", "เล่นอีกครั้ง", "เล่นอีกครั้ง"},
        CaseCase{"up arabic", "caseUp", "العب مرة أخرى", "العب مرة أخرى"},
        CaseCase{"up hindi", "caseUp", "फिर से खेलें", "फिर से खेलें"},
        CaseCase{"low latin", "caseLow", "PLEASE WAIT", "please wait"},
        CaseCase{"low mixed scripts", "caseLow", "ПОДОЖДИТЕ ÉCOLE ŁÓDŹ İ",
                 "подождите école łódź i"},
        CaseCase{"low id marker", "caseLow", "!!!IDS_TR_X!!!", "!!!ids_tr_x!!!"},
        // First letter of the text, after leading punctuation, in any script.
        CaseCase{"first plain", "caseUpFirst", "tap here to resume", "Tap here to resume"},
        CaseCase{"first already capital", "caseUpFirst", "Tap here", "Tap here"},
        CaseCase{"first accented", "caseUpFirst", "élan vital", "Élan vital"},
        CaseCase{"first after inverted question mark", "caseUpFirst", "¿salir del juego?",
                 "¿Salir del juego?"},
        CaseCase{"first after guillemet", "caseUpFirst", "«quitter» le jeu", "«Quitter» le jeu"},
        CaseCase{"first after spaces", "caseUpFirst", "  ab", "  Ab"},
        CaseCase{"first cyrillic", "caseUpFirst", "выйти из игры?", "Выйти из игры?"},
        CaseCase{"first lithuanian", "caseUpFirst", "įvykis", "Įvykis"},
        CaseCase{"first umlaut", "caseUpFirst", "ändern", "Ändern"},
        CaseCase{"first japanese", "caseUpFirst", "ゲームを終了しますか？",
                 "ゲームを終了しますか？"},
        CaseCase{"first digit", "caseUpFirst", "3 eggs", "3 eggs"},
        CaseCase{"first empty", "caseUpFirst", "", ""},
        // Every ASCII word start, as before.
        CaseCase{"all words", "caseUpFirstAll", "tap here now", "Tap Here Now"},
        CaseCase{"all after line break", "caseUpFirstAll", "tap\nhere", "Tap\nHere"},
        CaseCase{"all skips accented word start", "caseUpFirstAll", "élan vital", "élan Vital"},
        CaseCase{"no case", "caseNo", "Tap Here", "Tap Here"},
        CaseCase{"unknown mode", "somethingElse", "tap here", "tap here"}),
    cooking::test::CaseName{});

// With firstOnly set only the first letter of the text is raised, otherwise the first letter of
// each word.
struct WordCase {
  const char* name;
  bool firstOnly;
  std::string in;
  std::string out;
  friend void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }
};

class VariantWordCasing : public ::testing::TestWithParam<WordCase> {};

TEST_P(VariantWordCasing, Apply) {
  const WordCase& c = GetParam();
  EXPECT_EQ(upFirstCase(c.in, c.firstOnly), c.out);
}

// Unlike caseUpFirstAll, only a space starts a new word here: "tap\nhere" becomes "Tap\nhere",
// where the mode above gives "Tap\nHere". Two spaces in a row stay two, and the word after them is
// still raised.
INSTANTIATE_TEST_SUITE_P(
    Zenlark, VariantWordCasing,
    ::testing::Values(WordCase{"first already capital", true, "Tap here", "Tap here"},
                      WordCase{"first accented", true, "élan vital", "Élan vital"},
                      WordCase{"first after spaces", true, "  ab", "  Ab"},
                      WordCase{"all keeps double space", false, "tap  here", "Tap  Here"},
                      WordCase{"all not after line break", false, "tap\nhere", "Tap\nhere"},
                      WordCase{"all empty", false, "", ""}),
    cooking::test::CaseName{});

// The range ends at 0x1FFF, which takes in the accented Latin letters of Vietnamese and the
// extended Greek ones besides the basic alphabets.
TEST(CaseMapping, RoundTripsEveryMappedLetter) {
  // Every letter with an upper form maps back to itself, so casing never loses a letter.
  for (char32_t c = 0; c < 0x2000; ++c) {
    const char32_t up = upperCodePoint(c);
    if (up != c && c != 0x131 && c != 0x17F && c != 0xB5 && c != 0x3C2) {
      // Prints the code point as a hexadecimal number, since the letter itself may be hard to tell
      // from its neighbours.
      EXPECT_EQ(lowerCodePoint(up), c) << std::hex << uint32_t(c);
    }
  }
}

}  // namespace
}  // namespace game::localization
