// Every sound id that the game's code or clip data names literally is in the sound list.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include "sound_test_support.h"

namespace {

namespace fs = std::filesystem;

// playSound("id") and commonSnd("id") in code; in clip data also a "sound", "playSound" or
// "commonSnd" key or command followed by the id.
const std::regex kCodeCall(R"re(\b(?:playSound|commonSnd)\s*\(\s*"([^"]*)")re");
// A colon matches a JSON key with its value, a comma a command array such as ["playSound",
// "Milk"]. As in the pattern above, group 1 is the id; the raw string needs the "re" delimiter
// because the pattern may hold quotes and brackets.
const std::regex kDataKey(R"re("(?:sound|playSound|commonSnd)"\s*[:,]\s*"([^"]*)")re");

// A file that cannot be opened gives an empty text, and so no matches.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Appends an (id, file) pair for every match below root, so several calls can share one result. A
// missing root adds nothing, and the error_code overloads end the walk on an error instead of
// throwing.
void collect(const fs::path& root, const std::set<std::string>& extensions,
             const std::vector<const std::regex*>& patterns,
             std::vector<std::pair<std::string, fs::path>>& found) {
  std::error_code error;
  if (!fs::is_directory(root, error)) return;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    // An empty extension set means that files of every kind are read.
    if (!extensions.empty() && !extensions.count(it->path().extension().string())) continue;
    const std::string text = readFile(it->path());
    for (const std::regex* pattern : patterns) {
      // The iterator points into text, which must therefore stay a named variable for the whole
      // loop.
      for (std::sregex_iterator m(text.begin(), text.end(), *pattern), end; m != end; ++m) {
        found.emplace_back((*m)[1].str(), it->path());
      }
    }
  }
}

TEST(GameSoundIds, EveryLiteralIdIsListed) {
  std::set<std::string> listed;
  for (const auto& row : sound_test::listedSounds()) listed.insert(row.id);
  const fs::path source(COOKING_SOURCE_DIR);
  std::vector<std::pair<std::string, fs::path>> found;
  collect(source / "game", {".cpp", ".h"}, {&kCodeCall}, found);
  collect(source / "assets" / "clips", {}, {&kDataKey, &kCodeCall}, found);
  // This walk also enters assets/clips, so an id in a .json file there can be found twice; that
  // only raises the printed count.
  collect(source / "assets", {".json"}, {&kDataKey}, found);
  for (const auto& [id, file] : found) {
    EXPECT_TRUE(listed.count(id)) << "\"" << id << "\" in " << file.string()
                                  << " is not in assets/sounds/sounds.tsv";
  }
  std::cout << found.size() << " literal sound ids in game code and clip data\n";
}

TEST(GameSoundIds, ThePatternsFindTheCallForms) {
  const std::string code = R"(root.playSound("eggt"); root->commonSnd ( "Mixer" );)";
  const std::string data = R"({"frame": 71, "sound": "eggt"} ["playSound", "Milk"])";
  std::vector<std::string> ids;
  for (std::sregex_iterator m(code.begin(), code.end(), kCodeCall), end; m != end; ++m) {
    ids.push_back((*m)[1]);
  }
  for (std::sregex_iterator m(data.begin(), data.end(), kDataKey), end; m != end; ++m) {
    ids.push_back((*m)[1]);
  }
  // The order is that of the matches: the two calls in code, then the key form and the command
  // form in data.
  EXPECT_EQ(ids, (std::vector<std::string>{"eggt", "Mixer", "eggt", "Milk"}));
}

}  // namespace
