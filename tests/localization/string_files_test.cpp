// Lint of the game's string files: each must parse into exactly the texts its lines hold.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/localization/localization_dictionary.h"
#include "game/localization/translate_table.h"
#include "game/localization/utf8.h"
#include "tests/engine/case_name.h"
#include "tests/engine/log_capture.h"

namespace game::localization {

// Cases print as their string file's suffix ("EN").
void PrintTo(const LanguageEntry& entry, std::ostream* os) {
  *os << entry.suffix;
}

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class StringFile : public ::testing::TestWithParam<LanguageEntry> {};

TEST_P(StringFile, FollowsTheFormatAndHoldsEveryText) {
  const LanguageEntry& entry = GetParam();
  const std::string path = std::string(COOKING_SOURCE_DIR) + "/assets/strings/TranslateClass_" +
                           std::string(entry.suffix) + ".txt";
  const std::string bytes = readFile(path);
  ASSERT_FALSE(bytes.empty()) << "missing " << path;
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << path << ": no byte-order mark";
  const std::string text = bytes.substr(3);
  ASSERT_EQ(utf8::sanitize(text), text) << path << ": invalid UTF-8";

  // Split at LF; every line but the last must end in CR, the last is the closing line.
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ASSERT_GE(lines.size(), 2u);
  if (lines.back().empty()) lines.pop_back();  // a CR LF after the closing line is harmless
  EXPECT_EQ(lines.back(), kClosingLine) << path << ": closing line";

  std::map<std::string, std::string> expected;
  std::set<std::string> allowed(kTextIds.begin(), kTextIds.end());
  allowed.insert(kExtraFileKeys.begin(), kExtraFileKeys.end());
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = path + " line " + std::to_string(i + 1);
    ASSERT_TRUE(!line.empty() && line.back() == '\r') << where << ": no CR LF";
    const std::string body = line.substr(0, line.size() - 1);
    ASSERT_EQ(body.find('\r'), std::string::npos) << where << ": stray CR";
    const size_t eq = body.find('=');
    ASSERT_NE(eq, std::string::npos) << where << ": no '='";
    const std::string key = body.substr(0, eq);
    const std::string value = body.substr(eq + 1);
    EXPECT_TRUE(allowed.count(key)) << where << ": unknown key " << key;
    EXPECT_FALSE(expected.count(key)) << where << ": duplicate key " << key;
    EXPECT_FALSE(value.empty()) << where << ": empty text";
    EXPECT_EQ(value.find('\\'), std::string::npos) << where << ": backslash";
    // The parser skips short lines and lines starting with '/' or a space.
    EXPECT_GT(utf8::utf16Length(line), 4u) << where << ": too short, would be skipped";
    EXPECT_TRUE(key.front() != '/' && key.front() != ' ') << where << ": would be skipped";
    expected[key] = value;
  }
  EXPECT_EQ(expected.size(), allowed.size()) << path << ": keys missing";

  LocalizationDictionary dic;
  cooking::test::LogCapture log;
  dic.parseAndFillDic(decodeStringFile(bytes));
  EXPECT_EQ(dic.size(), expected.size());
  for (const auto& [key, value] : expected) EXPECT_EQ(dic.getTxt(key), value) << path << " " << key;
  EXPECT_TRUE(log.debug.empty()) << path << ": " << log.debug.front();
}

INSTANTIATE_TEST_SUITE_P(Game, StringFile, ::testing::ValuesIn(kLanguageEntries),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace game::localization

namespace game::localization {
namespace {

// Upper-casing is locale-free, so a Turkish "i" would come out as a dotless "I". The Turkish
// texts that are shown upper-cased are worded without one.
TEST(TurkishStrings, TextsShownInCapitalsHaveNoDottedI) {
  const std::string bytes =
      readFile(std::string(COOKING_SOURCE_DIR) + "/assets/strings/TranslateClass_TR.txt");
  LocalizationDictionary dic;
  dic.parseAndFillDic(decodeStringFile(bytes));
  for (std::string_view id :
       {TextIds::IDS_TR_PLAY, TextIds::IDS_TR_MORE_GAMES, TextIds::IDS_TR_NEXT,
        TextIds::IDS_TR_TRY_AGAIN, TextIds::IDS_TR_DONE, TextIds::IDS_TR_PLAY_AGAIN,
        TextIds::IDS_TR_TAP, TextIds::IDS_TR_YES, TextIds::IDS_TR_NO, TextIds::IDS_TR_LOADING}) {
    const auto text = dic.getTxt(id);
    ASSERT_TRUE(text) << id;
    EXPECT_EQ(text->find('i'), std::string::npos) << id << ": " << *text;
  }
  // Texts cased from their first letter do not start with one either.
  for (std::string_view id : {TextIds::IDS_TR_LEAVE_THE_GAME, TextIds::IDS_TR_TAP_HERE_TO_RESUME}) {
    EXPECT_NE(dic.getTxt(id)->front(), 'i') << id;
  }
}

}  // namespace
}  // namespace game::localization
