// The installed-games registry, the SDK's stored device id and the SDK's string table.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/length_prefixed.h"
#include "engine/platform/storage.h"
#include "game/promotion/extension/device_id_extension.h"
#include "game/promotion/localization/loc_zenlark.h"
#include "game/promotion/utils/data.h"
#include "game/promotion/utils/storage_installed_games.h"
#include "promo_test_support.h"
#include "tests/engine/case_name.h"

namespace game::promotion {
namespace {

using engine::platform::KeyValueObject;
using engine::platform::StoragePlace;

// The same relative path is used below each of the three storage places; the fourth copy of the
// list is held in a key-value object.
constexpr const char* kFile = "zenlarkinstalledList/installedGames.str";

// Gives nullopt both when the object cannot be opened and when it has no list. Objects are cached
// in memory, so a test that wants to see the disk must call dropCachedObjects() first.
std::optional<std::string> listValue() {
  auto o = KeyValueObject::open(StorageInstalledGames::DIRECTORY);
  return o ? o->getString("list") : std::nullopt;
}

// The flush writes the object to disk, so that the list survives a dropCachedObjects(). A failing
// ASSERT here ends only this helper, not the calling test.
void setList(const std::string& text) {
  auto o = KeyValueObject::open(StorageInstalledGames::DIRECTORY);
  o->set("list", text);
  ASSERT_TRUE(o->flush());
}

// An unset optional means that the store is not created at all, which is different from one that
// holds an empty text.
struct RegistryCase {
  const char* label;
  std::optional<std::string> app, doc, user, list;
  const char* key;
  const char* expected;
  bool written;  // every place holds the expected text afterwards
};

TEST(StorageInstalledGames, MergesItsStoresInOrder) {
  // Stores are read in the order application storage, documents, user place, key-value object,
  // each from its last item to its first, skipping known items; the game's own key comes last. So
  // "AAA,BBB" gives BBB,AAA, then "BBB,CCC" adds only CCC, then DDD and KKK follow. Stored items
  // under three characters are dropped, but the own key "K" is kept.
  const RegistryCase cases[] = {
      {"first run", {}, {}, {}, {}, "KKK", "KKK", true},
      {"merge order", "AAA,BBB", "BBB,CCC", {}, "DDD", "KKK", "BBB,AAA,CCC,DDD,KKK", true},
      {"user place too", {}, {}, "UUU,VVV", {}, "KKK", "VVV,UUU,KKK", true},
      {"short items dropped", "AAA,,BB,CCCC", {}, {}, {}, "K", "CCCC,AAA,K", true},
      {"known key writes nothing", "AAA,KKK", "ZZZ", "YYY", "LLL", "KKK", "KKK,AAA,ZZZ,YYY,LLL",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    promo_test::TempStorage storage;
    if (c.app)
      engine::platform::writeLengthPrefixedFile(StoragePlace::ApplicationStorage, kFile, *c.app);
    if (c.doc) engine::platform::writeLengthPrefixedFile(StoragePlace::Documents, kFile, *c.doc);
    if (c.user) engine::platform::writeLengthPrefixedFile(StoragePlace::User, kFile, *c.user);
    if (c.list) setList(*c.list);

    // The constructor does all the work: it reads the stores, merges them and writes the result
    // back.
    StorageInstalledGames registry(c.key);
    EXPECT_TRUE(registry.externalWrite());
    EXPECT_EQ(registry.istalledGames(), c.expected);
    // Without this, listValue() would be answered from memory and would not show what reached the
    // disk.
    KeyValueObject::dropCachedObjects();
    auto app = engine::platform::readLengthPrefixedFile(StoragePlace::ApplicationStorage, kFile);
    auto doc = engine::platform::readLengthPrefixedFile(StoragePlace::Documents, kFile);
    auto user = engine::platform::readLengthPrefixedFile(StoragePlace::User, kFile);
    if (c.written) {
      EXPECT_EQ(app, c.expected);
      EXPECT_EQ(doc, c.expected);
      EXPECT_EQ(user, c.expected);
      EXPECT_EQ(listValue(), c.expected);
    } else {
      EXPECT_EQ(app, c.app.value_or(""));
      // The documents file keeps "ZZZ" although it lacks the key: once the key was found in one
      // store, the other readable ones are left as they are. The merged list above exists only in
      // memory.
      EXPECT_EQ(doc, c.doc.value_or(""));
      EXPECT_EQ(listValue(), c.list);
    }
  }
}

TEST(StorageInstalledGames, DamagedFileAddsNothing) {
  promo_test::TempStorage storage;
  // The length field says 10, but only 4 bytes of text follow.
  const uint8_t shortFile[] = {0, 10, 'A', 'A', 'A', ','};
  ASSERT_TRUE(
      engine::platform::writeStorageFile(StoragePlace::ApplicationStorage, kFile, shortFile));
  StorageInstalledGames registry("KKK");
  // Even the complete item AAA in front of the comma is not used: a file shorter than its length
  // field is discarded as a whole.
  EXPECT_EQ(registry.istalledGames(), "KKK");
}

// A store lost after this game's key was added everywhere is written again from the others.
enum class Lost { Missing, Empty, Short, Folder };

struct LostCase {
  const char* name;
  int store;  // 0..2: the file of a place, 3: the key-value object
  Lost how;
  // Lets GoogleTest print the case by its name and not as raw bytes.
  friend void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }
};

class RegistryRepair : public ::testing::TestWithParam<LostCase> {};

TEST_P(RegistryRepair, LostCopyIsWrittenAgainAndTheOthersKeepTheirs) {
  const LostCase& c = GetParam();
  promo_test::TempStorage storage;
  const StoragePlace places[] = {StoragePlace::ApplicationStorage, StoragePlace::Documents,
                                 StoragePlace::User};
  // Each text contains KKK, so no store needs the key added, and each differs from the others, so
  // a store that was overwritten without need would show.
  const char* texts[] = {"AAA,KKK", "KKK,BBB", "KKK", "KKK,CCC"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(engine::platform::writeLengthPrefixedFile(places[i], kFile, texts[i]));
  }
  setList(texts[3]);
  // The object has to leave memory too, or the registry would still find the list there after its
  // file has been damaged.
  KeyValueObject::dropCachedObjects();
  const auto& config = engine::platform::storageConfig();
  const std::filesystem::path where =
      c.store == 3 ? config.keyValueObjects / "zenlarkinstalledList.json"
                   : engine::platform::storageDirectory(places[c.store]) / kFile;
  // The intact file goes first in every case: for Missing that is the whole damage, and for Folder
  // the path must be free before a folder can take it.
  std::filesystem::remove(where);
  switch (c.how) {
    case Lost::Missing:
      break;
    case Lost::Empty: {
      // The temporary stream creates an empty file and closes it at the end of the statement.
      std::ofstream(where, std::ios::binary);
    } break;
    case Lost::Short: {
      // The length 6 is given explicitly because the text starts with a zero byte, where a plain C
      // string would end. As a length-prefixed file it announces 0x0040 = 64 bytes and has only 4;
      // as the object's file it is not valid JSON.
      std::ofstream(where, std::ios::binary) << std::string("\x00\x40{\"li", 6);
    } break;
    case Lost::Folder:
      // The inner folder makes this one non-empty, so a plain remove() or a rename of a file over
      // it would fail. The registry still has to get its file into this place.
      std::filesystem::create_directories(where / "x");
      break;
  }

  StorageInstalledGames registry("KKK");
  const std::string merged = registry.istalledGames();
  KeyValueObject::dropCachedObjects();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto now =
        i == 3 ? listValue() : engine::platform::readLengthPrefixedFile(places[i], kFile);
    // Only the lost store receives the merged list. The other three must keep their exact text,
    // including items that they do not share.
    EXPECT_EQ(now, i == c.store ? merged : std::string(texts[i]));
  }
  EXPECT_NE(merged.find("KKK"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Stores, RegistryRepair,
                         ::testing::Values(LostCase{"app file missing", 0, Lost::Missing},
                                           LostCase{"app file empty", 0, Lost::Empty},
                                           LostCase{"documents file short", 1, Lost::Short},
                                           LostCase{"user file a folder", 2, Lost::Folder},
                                           LostCase{"object missing", 3, Lost::Missing},
                                           LostCase{"object truncated", 3, Lost::Short},
                                           LostCase{"object a folder", 3, Lost::Folder}),
                         cooking::test::CaseName());

TEST(StorageInstalledGames, UnwritableDocumentsLeaveOnlyApplicationStorage) {
  promo_test::TempStorage storage;
  // A plain file where the documents folder should be: nothing can be written below it.
  auto config = engine::platform::storageConfig();
  // The parent must exist for the plain file to be created; otherwise the documents folder would
  // merely be missing and could be made on demand.
  std::filesystem::create_directories(config.documents.parent_path());
  { std::ofstream(config.documents) << "x"; }
  StorageInstalledGames registry("KKK");
  // Reports whether the list could be written outside application storage. The key must still
  // reach application storage and the key-value object, as checked below.
  EXPECT_FALSE(registry.externalWrite());
  EXPECT_EQ(engine::platform::readLengthPrefixedFile(StoragePlace::ApplicationStorage, kFile),
            "KKK");
  EXPECT_EQ(listValue(), "KKK");
}

TEST(DeviceId, StoredOnceAndKeptByTheStandIn) {
  promo_test::TempStorage storage;
  DeviceIdService::setFactory(nullptr);
  auto first = DeviceIdService::service()->uniqueId();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 32u);
  // A new process: the stand-in's own store gives the same id back.
  KeyValueObject::dropCachedObjects();
  // Setting the factory again, with the cached objects dropped, makes the service start over as in
  // a new process, so an equal id must have come from the disk.
  DeviceIdService::setFactory(nullptr);
  EXPECT_EQ(DeviceIdService::service()->uniqueId(), first);

  Data::save(Data::UDID, *first);
  // Dropped so that the id is loaded from the file and not from the object that save() has just
  // filled.
  KeyValueObject::dropCachedObjects();
  EXPECT_EQ(Data::load(Data::UDID), first);
  EXPECT_EQ(Data::load("nothing"), std::nullopt);
}

TEST(DeviceId, TheStandInsLostStoreIsWrittenAgainFromTheSdkCopy) {
  const char* damages[] = {"", "{\"id_vend", "\xFF\xFE garbage"};
  for (const char* bytes : damages) {
    SCOPED_TRACE(bytes);
    promo_test::TempStorage storage;
    ASSERT_TRUE(Data::save(Data::UDID, "0123456789abcdef0123456789abcdef"));
    const auto file = engine::platform::storageConfig().keyValueObjects / "com.zenlark.Plugin.json";
    { std::ofstream(file, std::ios::binary) << bytes; }
    // The order matters: the damaged file is only noticed once the cached object is gone and the
    // service is created anew.
    KeyValueObject::dropCachedObjects();
    DeviceIdService::setFactory(nullptr);
    EXPECT_EQ(DeviceIdService::service()->uniqueId(), "0123456789abcdef0123456789abcdef");
    // Its store holds the id again: it stays when the SDK's copy is lost later.
    KeyValueObject::dropCachedObjects();
    std::filesystem::remove(engine::platform::storageConfig().keyValueObjects /
                            "ZenLark_data.json");
    DeviceIdService::setFactory(nullptr);
    EXPECT_EQ(DeviceIdService::service()->uniqueId(), "0123456789abcdef0123456789abcdef");
  }
  DeviceIdService::setFactory(nullptr);
}

TEST(DeviceId, MissingContextIsRetriedOnNextUse) {
  int made = 0;
  DeviceIdService::setFactory([&]() -> std::unique_ptr<DeviceIdExtension> {
    ++made;
    return nullptr;
  });
  // A null result from the factory is not remembered: each service() call asks again, so two calls
  // make two attempts, and a context that turns up later is still picked up.
  EXPECT_EQ(DeviceIdService::service(), nullptr);
  EXPECT_EQ(DeviceIdService::service(), nullptr);
  EXPECT_EQ(made, 2);
  DeviceIdService::setFactory(
      [] { return std::make_unique<ScriptedDeviceIdExtension>(std::string("abc")); });
  ASSERT_NE(DeviceIdService::service(), nullptr);
  EXPECT_EQ(DeviceIdService::service()->uniqueId(), "abc");
  // The factory is shared by the whole process, so the default is put back for the tests that
  // follow.
  DeviceIdService::setFactory(nullptr);
}

TEST(DeviceId, CommandLineChoices) {
  struct Case {
    const char* option;
    bool accepted;
    bool hasService;
    std::optional<std::string> id;
  };
  promo_test::TempStorage storage;
  // "none" is a valid choice that leaves no service at all, while "fixed:" without an id and
  // unknown words are refused and leave the default service in place.
  const Case cases[] = {
      {"fixed:abc123", true, true, "abc123"}, {"none", true, false, std::nullopt},
      {"desktop", true, true, std::nullopt},  {"fixed:", false, true, std::nullopt},
      {"other", false, true, std::nullopt},
  };
  for (const auto& c : cases) {
    // Starts each round from the default; otherwise a refused option would be judged with the
    // choice of an earlier round still active.
    DeviceIdService::setFactory(nullptr);
    EXPECT_EQ(DeviceIdService::configure(c.option), c.accepted) << c.option;
    DeviceIdService* service = DeviceIdService::service();
    EXPECT_EQ(service != nullptr, c.hasService) << c.option;
    // The desktop id is not known in advance, so the id is compared only for cases that name one.
    if (service && c.id) {
      EXPECT_EQ(service->uniqueId(), c.id) << c.option;
    }
  }
  DeviceIdService::setFactory(nullptr);
}

struct LanguageCase {
  const char* label;
  const char* stored;  // nullptr: nothing stored
  const char* device;
  // Index into kLocZenlarkEntries of the entry whose suffix the chosen language must have.
  size_t entry;
  const char* storedAfter;
  const char* moreGames;
  const char* install;
  const char* badge;
};

TEST(LocZENLARK, FollowsTheStoredLanguage) {
  // A stored language wins over the device's: DE stays German on an en-US device. With nothing
  // stored, the device's language is used and then saved. If that is unknown too, entry 0 is taken
  // but EN is saved, and a stored EN selects entry 1; both give the same English texts.
  const LanguageCase cases[] = {
      {"German", "DE", "en-US", 10, "DE", "mehr Spiele", "installieren", "Neuer"},
      {"English gives the second entry", "EN", "de-DE", 1, "EN", "more games", "Install", "New"},
      {"nothing stored, unknown device language", nullptr, "xx-XX", 0, "EN", "more games",
       "Install", "New"},
      {"nothing stored, device language", nullptr, "fr-FR", 3, "FR", "plus de jeux", "installer",
       "nouveau"},
      {"Czech only when stored", "CS", "en-US", 26, "CS", "více her", "Nainstalujte", "nový"},
      {"AR searched from the end is Arabic", "AR", "en-US", 18, "AR", "المزيد من الألعاب", "تثبيت",
       "جديد"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    promo_test::TempStorage storage;
    engine::platform::overrideLanguage(c.device);
    if (c.stored) {
      auto o = KeyValueObject::open("localization");
      o->set("loc", std::string(c.stored));
      // Flushed before the table is loaded, as if an earlier run had left the choice behind.
      ASSERT_TRUE(o->flush());
    }
    // The table is one shared instance that still holds the language of the previous round, so the
    // load call has to decide everything anew.
    LocZENLARK& table = LocZENLARK::INS();
    table.loadCookiesOrUseOSlangOrSetDefault();
    ASSERT_NE(table.langNow(), nullptr);
    EXPECT_EQ(table.langNow()->entry, kLocZenlarkEntries[c.entry].suffix);
    EXPECT_EQ(KeyValueObject::open("localization")->getString("loc"), c.storedAfter);
    EXPECT_EQ(table.text(LocZENLARK::IDS_TR_MORE_GAMES), c.moreGames);
    EXPECT_EQ(table.text(LocZENLARK::IDS_TR_INSTALL), c.install);
    EXPECT_EQ(table.text(LocZENLARK::IDS_TR_NEW), c.badge);
    // An unknown id does not fail; it comes back wrapped in exclamation marks, which makes a
    // missing text visible on screen.
    EXPECT_EQ(table.text("IDS_TR_NONE"), "!!!IDS_TR_NONE!!!");
  }
  // The language override applies to the whole process and would otherwise reach later tests.
  engine::platform::resetDeviceOverrides();
}

}  // namespace
}  // namespace game::promotion
