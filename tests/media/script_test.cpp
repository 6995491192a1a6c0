/*
 * Checks how text is cut into runs of one script for shaping, how single UTF-8 characters are
 * decoded, and which four-letter tag a run gets. Runs are byte ranges into the original string.
 */
#include "engine/media/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::media {
namespace {

struct RunCase {
  std::string text;
  std::vector<std::pair<std::string, Script>> runs;
};

// Characters of no script join the run before them, or the following one at the start: "(" opens
// the Arabic run and ") " closes it. Digits after Arabic form a Latin run of their own.
TEST(ScriptRuns, SplitsMixedScriptsAndAttachesCommonCharacters) {
  const std::vector<RunCase> cases = {
      {"Hello, world!", {{"Hello, world!", Script::Latin}}},
      {"Привет мир", {{"Привет мир", Script::Cyrillic}}},
      {"Hi Привет", {{"Hi ", Script::Latin}, {"Привет", Script::Cyrillic}}},
      {"(مرحبا) 12", {{"(مرحبا) ", Script::Arabic}, {"12", Script::Latin}}},
      {"ok ไทย", {{"ok ", Script::Latin}, {"ไทย", Script::Thai}}},
      {"नमस्ते!", {{"नमस्ते!", Script::Devanagari}}},
      {"日本語のテキスト", {{"日本語のテキスト", Script::Cjk}}},
      {"...", {{"...", Script::Latin}}},
      {"", {}},
  };
  for (const RunCase& c : cases) {
    const auto runs = splitScriptRuns(c.text);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(c.text.substr(runs[i].begin, runs[i].end - runs[i].begin), c.runs[i].first)
          << c.text;
      EXPECT_EQ(runs[i].script, c.runs[i].second) << c.text;
    }
  }
}

TEST(ScriptRuns, MalformedUtf8NeitherLoopsNorCrashes) {
  const std::string bad = "a\xC3\xFF\xE2\x82";
  size_t i = 0;
  int count = 0;
  while (i < bad.size()) {
    decodeUtf8(bad, i);
    ++count;
  }
  // Each bad byte is consumed alone, so five bytes take five calls.
  EXPECT_EQ(count, 5);
  const auto runs = splitScriptRuns(bad);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().end, bad.size());
}

TEST(ScriptRuns, TagsForShaping) {
  EXPECT_STREQ(scriptTag(Script::Arabic, "سلام"), "Arab");
  // Script::Cjk covers both Hangul and Han, so the tag depends on the text too.
  EXPECT_STREQ(scriptTag(Script::Cjk, "한국어"), "Hang");
  EXPECT_STREQ(scriptTag(Script::Cjk, "中文"), "Hani");
  EXPECT_STREQ(scriptTag(Script::Devanagari, "क"), "Deva");
}

}  // namespace
}  // namespace engine::media
