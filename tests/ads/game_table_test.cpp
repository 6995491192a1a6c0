// The ad screens with the game's own string table: found by its name while it exists.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads_fixture.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/storage.h"
#include "game/ads/LoadingMc.h"
#include "game/ads/RatePrompt.h"
#include "game/ads/StringTable.h"
#include "game/ads/fake/AdFakes.h"
#include "game/localization/translate_class.h"

namespace game::ads {
namespace {

// Runs the loading screen and the rating prompt against the game's own string table on a device
// set to Danish. The table can be found by its name only while its object lives, so the look-up is
// made before, during and after that lifetime. Storage and language are set before anything is
// built and put back at the end.
TEST(GameStringTable, DanishDeviceGivesDanishScreens) {
  const auto dir = std::filesystem::temp_directory_path() / "ads_game_table_test";
  std::filesystem::remove_all(dir);
  engine::platform::setStorageConfig(engine::platform::storageConfigUnder(dir));
  // Dropped after the storage has moved, so that values cached by an earlier test are not used in
  // place of the empty directory.
  engine::platform::KeyValueObject::dropCachedObjects();
  engine::platform::overrideLanguage("da-DK");
  {
    testing::LogCapture log;
    engine::Runtime rt;
    testing::loadAdClips(rt);
    EXPECT_EQ(findStringTable(kTranslateClassName), nullptr) << "no table before the game's";
    auto table = std::make_unique<localization::TranslateClass>();
    ASSERT_NE(findStringTable(kTranslateClassName), nullptr);

    // Made after the table, because the lines are filled when the screen joins the stage.
    auto screen = std::make_shared<LoadingMc>();
    rt.stage().addChild(screen);
    EXPECT_EQ(screen->childAs<engine::display::TextField>("loading_txt")->text(), "INDLÆSER");
    EXPECT_EQ(screen->childAs<engine::display::TextField>("wait_txt")->text(), "vent venligst");

    auto fake = std::make_shared<RatingFake>("met");
    RatePrompt prompt(fake);
    EXPECT_EQ(prompt.Title, "bedøm os");
    EXPECT_EQ(prompt.NeverAskAgain, "spørg ikke igen");
    table.reset();
    EXPECT_EQ(findStringTable(kTranslateClassName), nullptr);
  }
  // Runs after the inner block has ended, when the runtime, screen and prompt are already
  // destroyed.
  engine::platform::resetDeviceOverrides();
  engine::platform::KeyValueObject::dropCachedObjects();
  engine::platform::setStorageConfig(engine::platform::defaultStorageConfig());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::ads
