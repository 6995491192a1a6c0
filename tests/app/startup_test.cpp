// Damaged assets stop the start with one line naming the file and exit status 2, never with an
// abort; the healthy folder plays mode 1 to its end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/case_name.h"

namespace {

namespace fs = std::filesystem;

// Runs the real executable on a damaged copy of the asset folder and judges it from outside, by
// exit status and stderr. Each AssetCase names a path, a kind of damage and the text expected in
// the message; mirror() builds the copy from links, so the real assets are never written to. The
// test then starts the program through the shell, reads the captured stderr and compares. The
// healthy case takes the same way through a linked copy, which shows that the links alone do no
// harm.
enum class Damage { None, Remove, Truncate, Garbage, Folder };

struct AssetCase {
  const char* name;
  const char* path;  // relative to the asset folder ("" for the folder itself)
  Damage damage;
  const char* named;  // what the stderr line must name ("" for a healthy run)
  // Found by GoogleTest through the argument's type; failures then show the case's name instead of
  // its raw bytes.
  friend void PrintTo(const AssetCase& c, std::ostream* os) { *os << c.name; }
};

// `dst` mirrors `src`: real folders, symbolic links to the files, except `damaged` (relative to
// `src`), which gets the damage.
void mirror(const fs::path& src, const fs::path& dst, const fs::path& damaged, Damage damage) {
  fs::create_directories(dst);
  // An empty path has no first part to read; the empty head then matches no entry.
  const std::string head = damaged.empty() ? "" : damaged.begin()->string();
  for (const auto& entry : fs::directory_iterator(src)) {
    const std::string name = entry.path().filename().string();
    const fs::path target = dst / name;
    fs::path rest;
    if (name == head) {
      for (auto it = std::next(damaged.begin()); it != damaged.end(); ++it) rest /= *it;
    }
    // True for entries off the damaged path and for folders on the way to it. The former recurse
    // with an empty rest, so nothing below them is damaged.
    if (name != head || !rest.empty()) {
      if (entry.is_directory()) {
        mirror(entry.path(), target, rest, damage);
      } else {
        // A link's target is resolved from the link's own folder, so the source path has to be
        // absolute.
        fs::create_symlink(entry.path(), target);
      }
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string all = bytes.str();
    switch (damage) {
      case Damage::None:
      // Nothing is created at the target. This also serves whole folders such as "sounds", whose
      // contents are then never visited.
      case Damage::Remove:
        break;
      case Damage::Truncate:
        // No link was made for this entry, so the write creates a new file. Half is rounded down:
        // 101 bytes leave 50.
        std::ofstream(target, std::ios::binary) << all.substr(0, all.size() / 2);
        break;
      case Damage::Garbage:
        // The 64 keeps the garbage from being empty even for an empty file; 300 bytes become 164.
        std::ofstream(target, std::ios::binary) << std::string(all.size() / 3 + 64, '\x5A');
        break;
      case Damage::Folder:
        fs::create_directories(target / "inside");
        break;
    }
  }
}

class DamagedAssets : public ::testing::TestWithParam<AssetCase> {};

TEST_P(DamagedAssets, StopTheStartWithOneLineNamingTheFile) {
  const AssetCase& c = GetParam();
  const fs::path root = fs::path(::testing::TempDir()) / ("assets-" + std::to_string(::getpid()) +
                                                          "-" + cooking::test::caseName(c.name));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::path assets = root / "assets";
  // mirror() can only damage something inside the folder, so a missing root is a path that was
  // never created.
  if (std::string(c.path).empty() && c.damage == Damage::Remove) {
    assets = root / "no-such-folder";
  } else {
    mirror(COOKING_ASSET_DIR, assets, c.path, c.damage);
  }
  const fs::path err = root / "stderr.txt";
  // The SDL variables let the program run without a screen or sound device. The single quotes
  // allow spaces in the paths, but not a single quote.
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                              COOKING_EXE + "' --headless --autoplay 1 --assets '" +
                              assets.string() + "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << status;
  std::ifstream in(err);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (c.damage == Damage::None) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(lines.empty()) << lines.front();
  } else {
    // If the shell itself reports a signal, it does so as 128 plus its number, 134 for an abort,
    // which fails here.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // The message is built only on failure, when there are no lines or at least two, so lines[1]
    // exists where it is used.
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "nothing on stderr" : lines[1]);
    // Searching backwards from position 0 tests for a prefix.
    EXPECT_EQ(lines[0].rfind("cooking: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
  }
  fs::remove_all(root);
}

// The last text of each case is a piece of the program's own message, so rewording a message means
// changing it here as well.
INSTANTIATE_TEST_SUITE_P(
    Assets, DamagedAssets,
    ::testing::Values(
        AssetCase{"healthy", "", Damage::None, ""},
        AssetCase{"asset folder missing", "", Damage::Remove, "the asset folder is missing"},
        AssetCase{"fonts folder missing", "fonts", Damage::Remove, "fonts: the font folder"},
        AssetCase{"caption face missing", "fonts/Comfortaa-Bold.ttf", Damage::Remove,
                  "Comfortaa-Bold.ttf: caption face (bold): missing"},
        AssetCase{"caption face garbage", "fonts/Comfortaa-Regular.ttf", Damage::Garbage,
                  "Comfortaa-Regular.ttf: caption face (regular)"},
        AssetCase{"script face truncated", "fonts/NotoSansThai-Regular.ttf", Damage::Truncate,
                  "NotoSansThai-Regular.ttf: Thai face"},
        AssetCase{"CJK face a folder", "fonts/NotoSansCJKsc-Regular.subset.otf", Damage::Folder,
                  "NotoSansCJKsc-Regular.subset.otf: Chinese (CJK) face"},
        AssetCase{"step clip file missing", "clips/cookie/level5.clip.json", Damage::Remove,
                  "clip cookie.level5: missing"},
        AssetCase{"clip file garbage", "clips/cookie/level6.clip.json", Damage::Garbage,
                  "level6.clip.json: not valid JSON"},
        AssetCase{"symbol manifest missing", "symbols.json", Damage::Remove, "symbols.json"},
        AssetCase{"SVG truncated", "art/ads/rate_btn_never.svg", Damage::Truncate,
                  "rate_btn_never.svg: symbol ads/rate_btn_never: cut off"},
        AssetCase{"SVG missing", "art/ads/house_ad.svg", Damage::Remove,
                  "house_ad.svg: symbol ads/house_ad: missing"},
        AssetCase{"OGG truncated", "sounds/click.ogg", Damage::Truncate, "click.ogg: page"},
        AssetCase{"OGG missing", "sounds/yesobj.ogg", Damage::Remove,
                  "yesobj.ogg: missing (listed in sounds.tsv)"},
        AssetCase{"sound folder missing", "sounds", Damage::Remove, "sounds: the sound folder"}),
    cooking::test::CaseName{});

}  // namespace
