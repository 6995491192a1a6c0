/*
 * Checks how a string file of KEY=text lines becomes a lookup table, and what is logged when a
 * line or a text is bad. Raw bytes pass through decodeStringFile, which drops a byte-order mark;
 * parseAndFillDic then replaces the whole content of the dictionary, and getTxt answers from it or
 * from an optional reserve dictionary. The table-driven cases hold the rules for single lines. The
 * separate tests look at the diagnostics, which a LogCapture collects, at refilling and at
 * malformed input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/localization/localization_dictionary.h"
#include "tests/engine/case_name.h"
#include "tests/engine/log_capture.h"

namespace game::localization {
namespace {

using cooking::test::LogCapture;
using namespace std::string_literals;

constexpr char kBom[] = "\xEF\xBB\xBF";

struct ParseCase {
  const char* name;
  std::string file;  // raw bytes of a string file
  std::string key;
  std::optional<std::string> expected;  // nullopt: the key is absent
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, Lookup) {
  const ParseCase& c = GetParam();
  LocalizationDictionary dic;
  LogCapture log;
  dic.parseAndFillDic(decodeStringFile(c.file));
  EXPECT_EQ(dic.getTxt(c.key), c.expected) << c.name;
}

// A line is split at its first '=' and needs at least five UTF-16 units, its CR included: "ab=c"
// plus CR makes five and is stored, "a=b" plus CR makes four and is skipped. One CR is taken off
// the end just when there is one, so a line ended by a bare line feed keeps its last letter.
INSTANTIATE_TEST_SUITE_P(
    StringFile, ParseTable,
    ::testing::Values(
        ParseCase{"second equals sign", "IDS_X=a=b\r\n", "IDS_X", "a=b"},
        ParseCase{"five characters parsed", "ab=c\r\n", "ab", "c"},
        ParseCase{"four characters skipped", "a=b\r\n", "a", std::nullopt},
        ParseCase{"leading space skips the line", " IDS_X=text\r\n", " IDS_X", std::nullopt},
        ParseCase{"comment line skipped", "/IDS_X=text\r\n", "/IDS_X", std::nullopt},
        ParseCase{"backslash is a line break", "IDS_X=Tap\\here\r\n", "IDS_X", "Tap\nhere"},
        ParseCase{"empty text stored as empty", "IDS_X=\r\n", "IDS_X", ""},
        ParseCase{"later line wins", "IDS_X=one\r\nIDS_X=two\r\n", "IDS_X", "two"},
        ParseCase{"key is untrimmed", "IDS X=text\r\n", "IDS_X", std::nullopt},
        ParseCase{"space inside the key kept", "IDS X=text\r\n", "IDS X", "text"},
        ParseCase{"spaces of the text kept", "IDS_X= a b \r\n", "IDS_X", " a b "},
        ParseCase{"byte-order mark dropped", std::string(kBom) + "IDS_X=hi\r\n", "IDS_X", "hi"},
        ParseCase{"no byte-order mark", "IDS_X=hi\r\n", "IDS_X", "hi"},
        ParseCase{"bare line feed keeps the last letter", "IDS_X=hello\n", "IDS_X", "hello"},
        ParseCase{"last line without CR LF keeps its last letter", "A=1\r\nIDS_X=hello", "IDS_X",
                  "hello"},
        ParseCase{"bare line feed keeps a multi-byte last letter", "IDS_X=ab\xC3\xA9\n", "IDS_X",
                  "ab\xC3\xA9"},
        ParseCase{"mixed line ends drop only real CRs", "IDS_A=one\nIDS_X=two\r\n", "IDS_X", "two"},
        ParseCase{"only the line's own CR is dropped", "IDS_X=two\r\r\n", "IDS_X", "two\r"},
        ParseCase{"closing line keeps the last text whole",
                  "IDS_X=hello\r\n// end of document DO NOT REMOVE THAT LINE", "IDS_X", "hello"},
        ParseCase{"multi-byte text", "IDS_X=\xE4\xB8\xAD\xE6\x96\x87\r\n", "IDS_X",
                  "\xE4\xB8\xAD\xE6\x96\x87"},
        // Two CJK characters and CR make 3 UTF-16 units after "K=": 5 in all, so it is parsed.
        ParseCase{"length counts UTF-16 units", "K=\xE4\xB8\xAD\xE6\x96\x87\r\n", "K",
                  "\xE4\xB8\xAD\xE6\x96\x87"},
        ParseCase{"empty key", "=text\r\n", "", "text"}),
    cooking::test::CaseName{});

TEST(LocalizationDictionary, MissingEqualsSignReportsItsLineNumber) {
  LocalizationDictionary dic;
  LogCapture log;
  // Comment and blank lines count too: the line without '=' comes after two comments, two entries
  // and two blank lines, so it is number 7.
  dic.parseAndFillDic("// head\r\nA1=x\r\n\r\nB1=y\r\n\r\n/ c\r\nno equals here\r\nC1=z\r\n");
  ASSERT_EQ(log.debug.size(), 1u);
  EXPECT_EQ(log.debug[0], "[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:7");
  EXPECT_EQ(dic.getTxt("C1"), "z");  // parsing goes on after the bad line
}

TEST(LocalizationDictionary, AFileWithoutTextLinesNamesItself) {
  LocalizationDictionary dic;
  LogCapture log;
  // Saved as UTF-16: no byte of it is an '=' line the parser can take.
  dic.parseAndFillDic("\xFF\xFEI\0D\0S\0\nnot a text line\r\n"s, "TranslateClass_DE");
  EXPECT_EQ(dic.size(), 0u);
  ASSERT_FALSE(log.debug.empty());
  // Other messages may come before this summary, so just the last one is compared.
  EXPECT_EQ(log.debug.back(),
            "[!!!LOCALISATION ERROR!!!] no text line (KEY=text) in the string file "
            "TranslateClass_DE");
  log.debug.clear();
  dic.parseAndFillDic("A1=x\r\n", "TranslateClass_DE");
  EXPECT_TRUE(log.debug.empty());
}

TEST(LocalizationDictionary, ReparseLeavesNothingOfTheFirstFile) {
  LocalizationDictionary dic;
  LogCapture log;
  dic.parseAndFillDic("ONLY_FIRST=one\r\nBOTH=first\r\n");
  dic.parseAndFillDic("BOTH=second\r\n");
  EXPECT_EQ(dic.getTxt("BOTH"), "second");
  EXPECT_EQ(dic.getTxt("ONLY_FIRST"), std::nullopt);
  EXPECT_EQ(dic.size(), 1u);
}

TEST(LocalizationDictionary, MissingTextWritesDiagnosticEveryLookup) {
  LocalizationDictionary dic;
  LogCapture log;
  dic.parseAndFillDic("EMPTY=\r\n");
  EXPECT_EQ(dic.getTxt("ABSENT"), std::nullopt);
  // An empty text is returned as empty, not as nullopt, but it is logged as absent like a missing
  // key, and again on the second lookup.
  EXPECT_EQ(dic.getTxt("EMPTY"), "");
  EXPECT_EQ(dic.getTxt("EMPTY"), "");
  ASSERT_EQ(log.debug.size(), 3u);
  EXPECT_EQ(log.debug[0], "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: ABSENT");
  EXPECT_EQ(log.debug[1], "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: EMPTY");
}

TEST(LocalizationDictionary, FallbackAnswersMissingAndEmptyTexts) {
  LocalizationDictionary dic;
  LogCapture log;
  // The reserve text goes in undecoded. If its byte-order mark stayed, the first key would be the
  // mark plus EMPTY and the lookup of EMPTY below would find nothing. The reserve also has to
  // outlive the parse that follows, which refills just the main dictionary.
  dic.setReserveDictionary(std::string(kBom) + "EMPTY=from fallback\r\nABSENT=also\r\n");
  dic.parseAndFillDic("EMPTY=\r\nHERE=own\r\n");
  EXPECT_EQ(dic.getTxt("HERE"), "own");
  EXPECT_EQ(dic.getTxt("EMPTY"), "from fallback");
  EXPECT_EQ(dic.getTxt("ABSENT"), "also");
  log.debug.clear();
  EXPECT_EQ(dic.getTxt("NOWHERE"), std::nullopt);
  EXPECT_EQ(log.debug.size(), 2u);  // one line from each dictionary
}

TEST(LocalizationDictionary, HostileBytesNeverBreakParsing) {
  // Invalid UTF-8, NUL bytes, lone CRs and very long lines parse without a crash.
  std::string junk = "\xFF\xFE=\x80\x80\r\nK\0EY=v\r\n\r\r\r\r\r\n"s;
  // 5000 equals signs make an empty key with the other 4999 as its text; the next line holds UTF-8
  // sequences that are cut short.
  junk += std::string(5000, '=') + "\r\n" + std::string(3, '\xC3') + "=\xE2\x82\r\n";
  LocalizationDictionary dic;
  LogCapture log;
  dic.parseAndFillDic(decodeStringFile(junk));
  for (unsigned seed = 1; seed < 200; ++seed) {
    std::string s;
    unsigned x = seed;
    for (int i = 0; i < 300; ++i) {
      // Unsigned arithmetic wraps, so a seed gives the same 300 bytes in every run and a failure
      // can be repeated.
      x = x * 1103515245u + 12345u;
      const char pool[] = "ab=\\/ \r\n\xC3\xA9\xE4\xB8\xAD\xFF";
      // The higher bits choose the byte, and the - 1 leaves out the literal's closing NUL. Bytes
      // are drawn singly, so multi-byte characters can be torn apart.
      s += pool[(x >> 16) % (sizeof pool - 1)];
    }
    dic.parseAndFillDic(decodeStringFile(s));
  }
  SUCCEED();
}

}  // namespace
}  // namespace game::localization
