// The committed id list and the committed files agree, and the library matches ids by exact case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "engine/media/sound/ogg_check.h"
#include "engine/media/sound/sound_library.h"
#include "sound_test_support.h"
#include "tests/engine/case_name.h"

namespace {

using engine::media::SoundLibrary;

TEST(SoundList, EveryListedIdHasAFileAndEveryFileIsListed) {
  const auto rows = sound_test::listedSounds();
  ASSERT_FALSE(rows.empty());
  std::set<std::string> listed;
  for (const auto& row : rows) {
    // insert() reports false in second when the id is already in the set, which is how a duplicate
    // row shows up.
    EXPECT_TRUE(listed.insert(row.id).second) << "listed twice: " << row.id;
    EXPECT_TRUE(row.kind == "oneshot" || row.kind == "loop" || row.kind == "music")
        << row.id << " has kind " << row.kind;
    EXPECT_FALSE(row.sound.empty()) << row.id;
    EXPECT_FALSE(row.used.empty()) << row.id;
  }
  SoundLibrary library(sound_test::soundFolder());
  const auto files = library.ids();
  // Comparing whole sets catches both directions at once: a listed id without a file and a file
  // without a row.
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), listed);
}

TEST(SoundList, MusicLoopsAreTheThreeBackgroundTracks) {
  std::set<std::string> music;
  for (const auto& row : sound_test::listedSounds()) {
    if (row.kind == "music") music.insert(row.id);
  }
  EXPECT_EQ(music, (std::set<std::string>{"soundbg1", "soundbg2", "soundbg3"}));
}

TEST(SoundLibrary, MatchesIdsByExactCase) {
  SoundLibrary library(sound_test::soundFolder());
  for (const char* id : {"mixer", "Mixer", "mixx"}) EXPECT_TRUE(library.has(id)) << id;
  // Two ids that differ only in case must lead to two different files.
  EXPECT_NE(*library.find("mixer"), *library.find("Mixer"));
  EXPECT_FALSE(library.has("MIXER"));
  EXPECT_FALSE(library.has("milk"));  // the pour is "Milk"
  EXPECT_FALSE(library.has(""));
}

TEST(SoundLibrary, TakesOnlyOggFilesOfItsFolder) {
  const auto folder = std::filesystem::path(testing::TempDir()) /
                      ("sound_library_fixture-" + std::to_string(::getpid()));
  // Clears what an aborted run with the same process id may have left, since an extra file would
  // change the id list.
  std::filesystem::remove_all(folder);
  // A directory with the right extension must not be taken for a sound.
  std::filesystem::create_directories(folder / "nested.ogg");
  for (const char* name : {"tap.ogg", "Tap.ogg", "notes.txt", "old.wav"}) {
    std::ofstream(folder / name) << "x";
  }
  SoundLibrary library(folder);
  // The ids are sorted by byte value, so the capital "Tap" comes first. The files hold only "x",
  // so broken content does not hide an id. Both names can exist side by side only on a
  // case-sensitive file system.
  EXPECT_EQ(library.ids(), (std::vector<std::string>{"Tap", "tap"}));
  std::filesystem::remove_all(folder);
}

TEST(SoundLibrary, MissingFolderGivesAnEmptyLibrary) {
  // The sink must exist before the library, because the line is logged during construction.
  sound_test::CaptureSink sink;
  SoundLibrary library(std::filesystem::path(testing::TempDir()) / "no_such_sound_folder");
  EXPECT_EQ(library.size(), 0u);
  EXPECT_FALSE(library.has("click"));
  ASSERT_EQ(sink.debug.size(), 1u);
  EXPECT_NE(sink.debug[0].find("no sound folder"), std::string::npos);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Gives an empty vector when the file cannot be opened; the size check in the test below then
// stops it.
std::vector<unsigned char> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// damage edits the bytes of a good file in place before they are checked.
struct OggCase {
  const char* name;
  std::function<void(std::vector<unsigned char>&)> damage;
  std::string fault;  // part of the fault, "" for none
  friend void PrintTo(const OggCase& c, std::ostream* os) { *os << c.name; }
};

class OggCheck : public ::testing::TestWithParam<OggCase> {};

TEST_P(OggCheck, FindsDamageWithoutDecoding) {
  const OggCase& c = GetParam();
  auto bytes = readBytes(fs::path(COOKING_SOURCE_DIR) / "assets/sounds/click.ogg");
  // Makes sure that the cases can cut and index the bytes without running past the ends.
  ASSERT_GT(bytes.size(), 200u);
  c.damage(bytes);
  const auto fault = engine::media::checkOggBytes(bytes);
  if (c.fault.empty()) {
    // The message is evaluated only when the expectation fails, and then fault holds a value to
    // dereference.
    EXPECT_EQ(fault, std::nullopt) << *fault;
  } else {
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
}

// Each OGG page carries a checksum, so one flipped bit in the middle is found without decoding the
// audio. Changing the first byte breaks the "OggS" mark that every page starts with.
INSTANTIATE_TEST_SUITE_P(
    Damage, OggCheck,
    ::testing::Values(
        OggCase{"whole file", [](auto&) {}, ""},
        OggCase{"cut in the last page", [](auto& b) { b.resize(b.size() - 10); }, "truncated"},
        OggCase{"cut in half", [](auto& b) { b.resize(b.size() / 2); }, "truncated"},
        OggCase{"empty", [](auto& b) { b.clear(); }, "empty"},
        OggCase{"a flipped byte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "damaged"},
        OggCase{"not OGG", [](auto& b) { b[0] = 'X'; }, "not an OGG file"}),
    cooking::test::CaseName{});

TEST(SoundLibrary, ReportsDamagedAndListedButMissingSoundsWhenItLoads) {
  const auto folder =
      fs::path(testing::TempDir()) / ("sound_library_faults-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto good = readBytes(fs::path(COOKING_SOURCE_DIR) / "assets/sounds/click.ogg");
  // Writes only the first size bytes of the good file, so a smaller size gives a cut one.
  auto write = [&](const char* name, size_t size) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), std::streamsize(size));
  };
  write("click.ogg", good.size());
  write("cut.ogg", good.size() - 100);
  // "click" is listed and whole, "gone" is listed without a file, and "cut" has a damaged file but
  // no row. Exactly two faults are expected, so neither the header line nor the missing row for
  // "cut" counts as one.
  std::ofstream(folder / "sounds.tsv") << "id\tkind\tsound\tused\nclick\ta\tb\tc\ngone\ta\tb\tc\n";
  sound_test::CaptureSink sink;
  SoundLibrary library(folder);
  ASSERT_EQ(library.faults().size(), 2u);
  // Missing files are reported ahead of damaged ones.
  EXPECT_NE(library.faults()[0].find("gone.ogg: missing"), std::string::npos);
  EXPECT_NE(library.faults()[1].find("cut.ogg: "), std::string::npos);
  // A damaged file is reported but keeps its id.
  EXPECT_TRUE(library.has("cut"));
  // The shipped sound folder itself must load without any fault.
  EXPECT_EQ(SoundLibrary(fs::path(COOKING_SOURCE_DIR) / "assets/sounds").faults(),
            std::vector<std::string>{});
  fs::remove_all(folder);
}

}  // namespace
