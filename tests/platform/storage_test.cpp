/*
 * Checks saved data from path rules up to key-value objects, using real files below a temporary
 * root. Files are written through the storage functions or planted directly with writeRaw(), then
 * read back and compared, often with a look at what else lies in the folder. A hook just before
 * the rename simulates a crash in the middle of a write; it stays set until cleared, so tests
 * clear it before the next write that should succeed. Key-value objects are cached by name, so a
 * restart is simulated by dropping that cache before opening again.
 */
#include "engine/platform/storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/key_value_object.h"
#include "engine/platform/length_prefixed.h"
#include "engine/platform/paths.h"
#include "temp_storage.h"
#include "tests/engine/case_name.h"

namespace {
namespace fs = std::filesystem;
using namespace engine::platform;
using cooking::test::TempStorage;

std::string asText(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// Goes around the storage functions, so tests can plant content these would not produce. The
// stream is a temporary and closes at the end of the statement, so the bytes are written out
// before the next step.
void writeRaw(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Files left beside `dir`'s entries by abandoned writes.
int temporaryFiles(const fs::path& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    count += entry.path().filename().string().find(".tmp-") != std::string::npos;
  }
  return count;
}

// The two flags differ for paths with folders: a name is a single segment, while a path may have
// several. "tirv/privacy.ptx" is therefore refused as a name and accepted as a path.
struct PathCase {
  const char* name;
  std::string text;
  bool asName;  // checkedName accepts it
  bool asPath;  // safeJoin accepts it
  friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class PathCheck : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCheck, RefusesNamesThatLeaveTheirFolder) {
  const PathCase& c = GetParam();
  EXPECT_EQ(checkedName(c.text), c.asName) << c.text;
  const auto joined = safeJoin("/base", c.text);
  EXPECT_EQ(joined.has_value(), c.asPath) << c.text;
  if (joined) {
    // Normalising resolves any dot segments first, so the prefix shows where the path really ends
    // up.
    EXPECT_EQ(joined->lexically_normal().string().rfind("/base/", 0), 0u) << joined->string();
  }
}

// The NUL row passes its length of 3, as the literal would otherwise end at the NUL. C0 AF is an
// overlong encoding of '/', which could slip past a check for the plain character. The length
// limit counts bytes, not characters: 255 pass and 256 do not. Backslashes and drive letters are
// refused whatever the platform.
INSTANTIATE_TEST_SUITE_P(
    Names, PathCheck,
    ::testing::Values(
        PathCase{"file name", "privacy.ptx", true, true},
        PathCase{"in a folder", "tirv/privacy.ptx", false, true},
        PathCase{"in nested folders", "zenlarkmoreApps/5/17/info.jsn", false, true},
        PathCase{"UTF-8 name", "\xE4\xB8\xAD\xE6\x96\x87.txt", true, true},
        PathCase{"empty", "", false, false}, PathCase{"dot", ".", false, false},
        PathCase{"dot dot", "..", false, false}, PathCase{"dot dot inside", "a/../b", false, false},
        PathCase{"dot dot first", "../privacy.ptx", false, false},
        PathCase{"absolute", "/etc/passwd", false, false},
        PathCase{"empty segment", "a//b", false, false},
        PathCase{"trailing slash", "a/", false, false}, PathCase{"backslash", "a\\b", false, false},
        PathCase{"backslash dot dot", "..\\x", false, false},
        PathCase{"drive letter", "C:x", false, false},
        PathCase{"NUL byte", std::string("a\0b", 3), false, false},
        PathCase{"tab", "tab\tname", false, false}, PathCase{"DEL", "del\x7F", false, false},
        PathCase{"not UTF-8", "\xFF\xFE", false, false},
        PathCase{"overlong slash", "\xC0\xAF", false, false},
        PathCase{"255 bytes", std::string(255, 'a'), true, true},
        PathCase{"256 bytes", std::string(256, 'a'), false, false}),
    cooking::test::CaseName{});

// No folder is created beforehand, so the first write in each place has to make it.
TEST(Storage, WritesCreateFoldersInEachPlaceAndReadBack) {
  TempStorage storage;
  for (StoragePlace place :
       {StoragePlace::ApplicationStorage, StoragePlace::Documents, StoragePlace::User}) {
    ASSERT_TRUE(writeStorageFile(place, "zenlarkinstalledList/installedGames.str", "A,B"));
    const FileRead read = readStorageFile(place, "zenlarkinstalledList/installedGames.str");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(asText(read.bytes), "A,B");
  }
  EXPECT_TRUE(fs::exists(storage.root() / "documents/zenlarkinstalledList/installedGames.str"));
}

TEST(Storage, ReadStatusTellsMissingFromUnreadableAndRefused) {
  TempStorage storage;
  EXPECT_EQ(readStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx").status,
            ReadStatus::Missing);
  fs::create_directories(storage.root() / "app/tirv/privacy.ptx");  // a folder in its place
  EXPECT_EQ(readStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx").status,
            ReadStatus::Unreadable);
  // The path is refused by its text, before it matters whether a file exists there.
  EXPECT_EQ(readStorageFile(StoragePlace::ApplicationStorage, "../outside").status,
            ReadStatus::Refused);
  EXPECT_FALSE(writeStorageFile(StoragePlace::ApplicationStorage, "../outside", "x"));
  // This is where the path would have landed had it been followed out of the app folder.
  EXPECT_FALSE(fs::exists(storage.root() / "outside"));
}

// New content goes to a temporary file that replaces the old one by a rename, so a stop before the
// rename leaves the old file whole.
TEST(Storage, WriteInterruptedBeforeRenameLeavesTheOldFile) {
  TempStorage storage;
  ASSERT_TRUE(writeStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx", "old"));
  // Returning false makes the write stop at this point, as a crash would.
  setBeforeRenameHook([](const fs::path&) { return false; });
  EXPECT_FALSE(writeStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx", "new"));
  EXPECT_EQ(asText(readStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx").bytes),
            "old");
  EXPECT_EQ(temporaryFiles(storage.root() / "app/tirv"), 1) << "the crash leaves its temp file";
  setBeforeRenameHook(nullptr);
  EXPECT_TRUE(writeStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx", "newer"));
  EXPECT_EQ(asText(readStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx").bytes),
            "newer");
  EXPECT_EQ(temporaryFiles(storage.root() / "app/tirv"), 0) << "a good write clears it away";
}

TEST(Storage, WriteFailsCleanlyWhereAFolderCannotBeMade) {
  TempStorage storage;
  writeRaw(storage.root() / "app/blocked", "a file where a folder should be");
  EXPECT_FALSE(writeStorageFile(StoragePlace::ApplicationStorage, "blocked/file", "x"));
}

TEST(KeyValueObject, ValuesSurviveARestart) {
  // The object must be flushed and its handle released before the cache is dropped, so that the
  // values below can come only from the file.
  TempStorage storage;
  {
    auto object = KeyValueObject::open("localization");
    ASSERT_TRUE(object);
    object->set("loc", std::string("ZH"));
    object->set("count", 3.5);
    object->set("flag", true);
    object->set("list", std::vector<std::string>{"A", "\xE4\xB8\xAD"});
    ASSERT_TRUE(object->flush());
  }
  // Without this, open() could return the cached object and the test would prove nothing about the
  // file.
  KeyValueObject::dropCachedObjects();
  auto object = KeyValueObject::open("localization");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->getString("loc"), "ZH");
  EXPECT_EQ(object->getNumber("count"), 3.5);
  EXPECT_EQ(object->getBool("flag"), true);
  EXPECT_EQ(object->getStringList("list"), (std::vector<std::string>{"A", "\xE4\xB8\xAD"}));
  EXPECT_EQ(object->getString("count"), std::nullopt) << "typed reads do not convert";
  EXPECT_FALSE(object->has("UDID"));
}

// A change through one handle shows in the other at once, with no flush between them.
TEST(KeyValueObject, HandlesOnOneNameShareTheirData) {
  TempStorage storage;
  auto first = KeyValueObject::open("ZenLark_data");
  auto second = KeyValueObject::open("ZenLark_data");
  ASSERT_TRUE(first && second);
  first->set("UDID", std::string("device-1"));
  EXPECT_EQ(second->getString("UDID"), "device-1");
  second->remove("UDID");
  EXPECT_FALSE(first->has("UDID"));
}

TEST(KeyValueObject, DamagedFilesReadAsEmptyAndUnsafeNamesAreRefused) {
  TempStorage storage;
  const fs::path dir = storage.root() / "objects";
  writeRaw(dir / "garbage.json", "\x01\x02{not json");
  writeRaw(dir / "array.json", "[1,2,3]");
  // Only "ok" survives: null and objects are not supported values, and a list with one element
  // that is not a string is dropped whole.
  writeRaw(dir / "mixed.json", R"({"ok":"yes","bad":null,"obj":{},"list":["a",1]})");
  // A damaged file still yields an object, just an empty one. An unsafe name yields none, so the
  // two cases need different handling by the caller.
  EXPECT_TRUE(KeyValueObject::open("garbage")->keys().empty());
  EXPECT_TRUE(KeyValueObject::open("array")->keys().empty());
  EXPECT_EQ(KeyValueObject::open("mixed")->keys(), std::vector<std::string>{"ok"});
  EXPECT_FALSE(KeyValueObject::open("../escape"));
  EXPECT_FALSE(KeyValueObject::open("a/b"));
  EXPECT_FALSE(KeyValueObject::open(""));
}

TEST(KeyValueObject, InterruptedFlushKeepsTheLastWrittenValue) {
  TempStorage storage;
  auto object = KeyValueObject::open("localization");
  object->set("loc", std::string("EN"));
  ASSERT_TRUE(object->flush());
  object->set("loc", std::string("FR"));
  setBeforeRenameHook([](const fs::path&) { return false; });
  // The failed flush leaves "FR" in memory only. After the cache is dropped, open() reads the file
  // again and finds "EN".
  EXPECT_FALSE(object->flush());
  setBeforeRenameHook(nullptr);
  KeyValueObject::dropCachedObjects();
  EXPECT_EQ(KeyValueObject::open("localization")->getString("loc"), "EN");
}

// JSON text has to be valid UTF-8, so these bytes cannot be written as they are. The flush must
// still succeed; what the value reads as later is not checked.
TEST(KeyValueObject, InvalidUtf8IsWrittenWithoutFailing) {
  TempStorage storage;
  auto object = KeyValueObject::open("localization");
  object->set("loc", std::string("\xFF\xFE"));
  EXPECT_TRUE(object->flush());
}

// How a saved file can be found damaged at start-up.
enum class Damage { Empty, Truncated, Garbage, Huge, Folder };

void damage(const fs::path& file, Damage kind, const std::string& good) {
  // Clears the name first, whether a file or a folder holds it, as a folder could not be created
  // over a file.
  fs::remove_all(file);
  switch (kind) {
    case Damage::Empty:
      writeRaw(file, "");
      break;
    case Damage::Truncated:
      // For the 28 bytes used below this keeps 14, ending inside the second key. The first pair is
      // complete by then, yet the test expects no keys: a damaged file is not read in part.
      writeRaw(file, good.substr(0, good.size() / 2));
      break;
    case Damage::Garbage:
      // The length of 11 is given because the text contains a NUL byte.
      writeRaw(file, std::string("\xFF\x00\x13garbage\x80", 11));
      break;
    case Damage::Huge:
      // Well-formed, but far over the cap: a 2 MB text under the key.
      writeRaw(file, R"({"loc":")" + std::string(2u << 20, 'x') + R"("})");
      break;
    case Damage::Folder:
      fs::create_directories(file / "inside");
      writeRaw(file / "inside" / "kept.txt", "a file of the folder");
      break;
  }
}

struct DamageCase {
  const char* name;
  Damage kind;
  bool setAside;  // the damaged file is kept as "<name>.aside"
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class KeyValueDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(KeyValueDamage, StartsEmptyAndSavesAgain) {
  const DamageCase& c = GetParam();
  TempStorage storage;
  const fs::path file = storage.root() / "objects" / "localization.json";
  damage(file, c.kind, R"({"loc":"FR","locEntry":"FR"})");

  auto object = KeyValueObject::open("localization");
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->keys().empty());
  object->set("loc", std::string("DE"));
  EXPECT_TRUE(object->flush());
  KeyValueObject::dropCachedObjects();
  EXPECT_EQ(KeyValueObject::open("localization")->getString("loc"), "DE");
  // The saved file holds just the new key, so none of the oversized content was carried over.
  EXPECT_LT(fs::file_size(file), 100u);

  fs::path aside = file;
  aside += ".aside";
  // Small damaged files are simply overwritten. An oversized file or a folder may hold something
  // worth keeping, so it is moved out of the way with its contents.
  EXPECT_EQ(fs::exists(aside), c.setAside);
  if (c.kind == Damage::Folder) {
    EXPECT_TRUE(fs::exists(aside / "inside" / "kept.txt"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, KeyValueDamage,
                         ::testing::Values(DamageCase{"Empty", Damage::Empty, false},
                                           DamageCase{"Truncated", Damage::Truncated, false},
                                           DamageCase{"Garbage", Damage::Garbage, false},
                                           DamageCase{"Huge", Damage::Huge, true},
                                           DamageCase{"Folder", Damage::Folder, true}),
                         cooking::test::CaseName());

// The name ending in ".aside" is already taken, so the folder goes to ".aside-2" and the earlier
// file is left untouched.
TEST(Storage, AFolderInPlaceOfAFileIsMovedAsideNextToEarlierOnes) {
  TempStorage storage;
  const fs::path file = storage.root() / "app" / "tirv" / "privacy.ptx";
  fs::create_directories(file);
  writeRaw(storage.root() / "app" / "tirv" / "privacy.ptx.aside", "from an earlier run");
  EXPECT_TRUE(writeStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx", "page"));
  EXPECT_EQ(asText(readStorageFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx").bytes),
            "page");
  EXPECT_TRUE(fs::is_regular_file(storage.root() / "app" / "tirv" / "privacy.ptx.aside"));
  EXPECT_TRUE(fs::is_directory(storage.root() / "app" / "tirv" / "privacy.ptx.aside-2"));
}

// No text and an empty text are different results: two zero bytes state a length of 0 and give "",
// while fewer than two bytes give nothing.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::optional<std::string> text;
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class LengthPrefixedDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(LengthPrefixedDecode, FollowsTheReadingRules) {
  const std::string& b = GetParam().bytes;
  const std::vector<uint8_t> bytes(b.begin(), b.end());
  EXPECT_EQ(decodeLengthPrefixed(bytes), GetParam().text);
}

// The length is two bytes, high byte first, so 01 00 means 256. The byte strings pass their sizes
// because they contain NULs. "\x0a" is split from "abcd" because a hex escape would take those
// letters as further digits.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LengthPrefixedDecode,
    ::testing::Values(DecodeCase{"empty file", "", std::nullopt},
                      DecodeCase{"half a length", std::string(1, '\0'), std::nullopt},
                      DecodeCase{"an empty text", std::string(2, '\0'), ""},
                      DecodeCase{"a text", std::string("\0\3abc", 5), "abc"},
                      DecodeCase{"extra bytes ignored", std::string("\0\3abcdef", 8), "abc"},
                      DecodeCase{"says 10 has 4",
                                 std::string("\0\x0a"
                                             "abcd",
                                             6),
                                 std::nullopt},
                      DecodeCase{"big-endian length",
                                 std::string("\1\0", 2) + std::string(256, 'x'),
                                 std::string(256, 'x')}),
    cooking::test::CaseName{});

TEST(LengthPrefixedFile, MissingIsEmptyAndShortIsNoText) {
  TempStorage storage;
  // A missing file reads as an empty text, the normal state before the first save. A file that
  // exists but is too short gives no text, so the caller can tell damage from a fresh start.
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::Documents, "zenlarkmoreApps/list_k.jsn"), "");
  ASSERT_TRUE(
      writeLengthPrefixedFile(StoragePlace::Documents, "zenlarkmoreApps/list_k.jsn", "5_17,5_18"));
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::Documents, "zenlarkmoreApps/list_k.jsn"),
            "5_17,5_18");
  const fs::path file = storage.root() / "documents/zenlarkmoreApps/list_k.jsn";
  // The file has 11 bytes, two of length and nine of text. After the cut it still states 9 but
  // holds 8.
  fs::resize_file(file, fs::file_size(file) - 1);  // a truncated file
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::Documents, "zenlarkmoreApps/list_k.jsn"),
            std::nullopt);
  // An empty file exists but lacks even its length, so it counts as damaged, not as missing.
  writeRaw(file, "");
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::Documents, "zenlarkmoreApps/list_k.jsn"),
            std::nullopt);
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::Documents, "../list_k.jsn"), std::nullopt);
}

TEST(LengthPrefixedFile, TextOverTheLimitIsRefusedAndTheOldFileKept) {
  TempStorage storage;
  // 65535 is the largest length two bytes can state.
  const std::string longest(65535, 'a');
  ASSERT_TRUE(
      writeLengthPrefixedFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx", longest));
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx"), longest);
  // 65534 bytes and a two-byte character: over the limit, so nothing is cut and written.
  const std::string over = std::string(65534, 'b') + "\xC3\xA9";
  EXPECT_FALSE(writeLengthPrefixedFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx", over));
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::ApplicationStorage, "tirv/privacy.ptx"), longest);
}

// The length-prefixed writer goes through the same temporary file and rename, so it gives the same
// protection as a plain storage write.
TEST(LengthPrefixedFile, InterruptedWriteKeepsTheOldText) {
  TempStorage storage;
  ASSERT_TRUE(writeLengthPrefixedFile(StoragePlace::User, "zenlarkinstalledList/installedGames.str",
                                      "A,B"));
  setBeforeRenameHook([](const fs::path&) { return false; });
  EXPECT_FALSE(writeLengthPrefixedFile(StoragePlace::User,
                                       "zenlarkinstalledList/installedGames.str", "A,B,C"));
  setBeforeRenameHook(nullptr);
  EXPECT_EQ(readLengthPrefixedFile(StoragePlace::User, "zenlarkinstalledList/installedGames.str"),
            "A,B");
}

}  // namespace
