// The committed id list and the committed files agree, and the library matches ids by exact case.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/media/sound/sound_library.h"
#include "sound_test_support.h"

namespace {

using engine::media::SoundLibrary;

TEST(SoundList, EveryListedIdHasAFileAndEveryFileIsListed) {
  const auto rows = sound_test::listedSounds();
  ASSERT_FALSE(rows.empty());
  std::set<std::string> listed;
  for (const auto& row : rows) {
    EXPECT_TRUE(listed.insert(row.id).second) << "listed twice: " << row.id;
    EXPECT_TRUE(row.kind == "oneshot" || row.kind == "loop" || row.kind == "music")
        << row.id << " has kind " << row.kind;
    EXPECT_FALSE(row.sound.empty()) << row.id;
    EXPECT_FALSE(row.used.empty()) << row.id;
  }
  SoundLibrary library(sound_test::soundFolder());
  const auto files = library.ids();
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
  EXPECT_NE(*library.find("mixer"), *library.find("Mixer"));
  EXPECT_FALSE(library.has("MIXER"));
  EXPECT_FALSE(library.has("milk"));  // the pour is "Milk"
  EXPECT_FALSE(library.has(""));
}

TEST(SoundLibrary, TakesOnlyOggFilesOfItsFolder) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "sound_library_fixture";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "nested.ogg");
  for (const char* name : {"tap.ogg", "Tap.ogg", "notes.txt", "old.wav"}) {
    std::ofstream(folder / name) << "x";
  }
  SoundLibrary library(folder);
  EXPECT_EQ(library.ids(), (std::vector<std::string>{"Tap", "tap"}));
  std::filesystem::remove_all(folder);
}

TEST(SoundLibrary, MissingFolderGivesAnEmptyLibrary) {
  sound_test::CaptureSink sink;
  SoundLibrary library(std::filesystem::path(testing::TempDir()) / "no_such_sound_folder");
  EXPECT_EQ(library.size(), 0u);
  EXPECT_FALSE(library.has("click"));
  ASSERT_EQ(sink.debug.size(), 1u);
  EXPECT_NE(sink.debug[0].find("no sound folder"), std::string::npos);
}

}  // namespace
