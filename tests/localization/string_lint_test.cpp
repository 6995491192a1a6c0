// The lint CI runs over every string file of assets/strings, and the lint's own faults on small
// damaged files.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/localization/localization_dictionary.h"
#include "game/localization/string_file_lint.h"
#include "game/promotion/localization/loc_zenlark_entries.h"
#include "tests/engine/case_name.h"

namespace game::localization {
namespace {

namespace fs = std::filesystem;

// The keys that each LocZENLARK_ file must hold. They are linted without a list of extra keys, so
// any other key in such a file is a fault.
constexpr std::array<std::string_view, 3> kPromotionKeys = {
    promotion::LocZenlarkIds::IDS_TR_MORE_GAMES, promotion::LocZenlarkIds::IDS_TR_NEW,
    promotion::LocZenlarkIds::IDS_TR_INSTALL};

// Reads in binary mode, so the byte-order mark and the CR LF ends reach the lint unchanged. A file
// that cannot be opened gives an empty string, which the lint reports as an empty file.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every file of the folder, so that a file added later is linted too; each table's files must
// hold every key of that table.
TEST(StringFileLint, EveryFileOfTheBuildKeepsTheForm) {
  const fs::path dir = fs::path(COOKING_SOURCE_DIR) / "assets" / "strings";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The name goes in without its extension, because the lint builds "strings/<name>.txt" for its
    // messages itself.
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // Ends the whole test at the first foreign file or subfolder, so the files after it are not
    // linted in that run.
    ASSERT_EQ(entry.path().extension(), ".txt") << "only string files belong here";
    std::vector<std::string> faults;
    const std::string bytes = readFile(entry.path());
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The prefix decides which table's keys apply.
    if (name.rfind("TranslateClass_", 0) == 0) {
      faults = lintStringFile(name, bytes, kTextIds, kExtraFileKeys);
    } else if (name.rfind("LocZENLARK_", 0) == 0) {
      faults = lintStringFile(name, bytes, kPromotionKeys);
    } else {
      ADD_FAILURE() << "a string file of no table: " << name;
    }
    for (const auto& fault : faults) ADD_FAILURE() << fault;
    ++files;
  }
  // The loop sees only files that exist, so an entry whose file is absent shows up here, as a
  // count that is too low.
  EXPECT_EQ(files, int(kLanguageEntries.size() + promotion::kLocZenlarkEntries.size()));
  // These two checks start from the tables' entries instead of the folder, and give nullopt when
  // there is nothing to report.
  EXPECT_EQ(checkBuiltInStringFiles("TranslateClass_", kLanguageEntries, kTextIds, kExtraFileKeys),
            std::nullopt);
  EXPECT_EQ(checkBuiltInStringFiles("LocZENLARK_", promotion::kLocZenlarkEntries, kPromotionKeys),
            std::nullopt);
}

struct LintCase {
  const char* name;
  std::string bytes;
  // Holds only what follows the file name, as the test puts "strings/TranslateClass_XX.txt" in
  // front of it.
  std::string fault;  // the first fault, "" for none
  friend void PrintTo(const LintCase& c, std::ostream* os) { *os << c.name; }
};

class Lint : public ::testing::TestWithParam<LintCase> {};

constexpr std::array<std::string_view, 2> kKeys = {"IDS_A", "IDS_B"};
const std::string kBom = "\xEF\xBB\xBF";
// Taken from kClosingLine, so the damaged files stay right in their last line if that text
// changes.
const std::string kEnd = std::string(kClosingLine);

// Compares only the first fault, since one damage may lead to several. The message with
// faults.front() is evaluated only when the check fails, that is when there is a fault to show.
TEST_P(Lint, NamesTheFileAndTheFault) {
  const LintCase& c = GetParam();
  const auto faults = lintStringFile("TranslateClass_XX", c.bytes, kKeys);
  if (c.fault.empty()) {
    EXPECT_TRUE(faults.empty()) << faults.front();
  } else {
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front(), "strings/TranslateClass_XX.txt" + c.fault);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Lint,
    ::testing::Values(
        LintCase{"good", kBom + "IDS_A=one\r\nIDS_B=two\r\n" + kEnd, ""},
        LintCase{"good with CR LF after the closing line",
                 kBom + "// head\r\nIDS_A=one\r\nIDS_B=two\r\n" + kEnd + "\r\n", ""},
        LintCase{"empty", "", ": empty file"},
        LintCase{"no byte-order mark", "IDS_A=one\r\nIDS_B=two\r\n" + kEnd, ": no byte-order mark"},
        LintCase{"bare line feed", kBom + "IDS_A=one\nIDS_B=two\r\n" + kEnd,
                 " line 1: does not end in CR LF"},
        LintCase{"no closing line", kBom + "IDS_A=one\r\nIDS_B=two\r\n",
                 ": the last line is not \"" + kEnd + "\""},
        LintCase{"key missing", kBom + "IDS_A=one\r\n" + kEnd, ": key IDS_B missing"},
        LintCase{"unknown key", kBom + "IDS_A=one\r\nIDS_B=two\r\nIDS_C=x\r\n" + kEnd,
                 " line 3: unknown key IDS_C"},
        LintCase{"repeated key", kBom + "IDS_A=one\r\nIDS_A=two\r\nIDS_B=x\r\n" + kEnd,
                 " line 2: repeated key IDS_A"},
        LintCase{"line without '='", kBom + "IDS_A=one\r\nIDS_B two\r\n" + kEnd, " line 2: no '='"},
        LintCase{"not UTF-8", kBom + "IDS_A=caf\xE9\r\nIDS_B=two\r\n" + kEnd, ": not UTF-8"}),
    cooking::test::CaseName{});

}  // namespace
}  // namespace game::localization
