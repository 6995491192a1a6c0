// The store detector: the platform string first, then the main content file's name.
#include "game/ads/Market.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "tests/engine/case_name.h"

namespace game::ads {
namespace {

// Checks which store name Market picks from a platform and a content file name. Each row goes
// through detect, which takes both as arguments, and through the shared instance, which reads the
// overridden device facts. The instance keeps its first answer, so the overrides are set before
// resetForTests, and both are reset after each test.
struct StoreCase {
  const char* platform;
  const char* content;
  const char* store;
  friend void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.platform;
    if (*c.content) *os << ' ' << c.content;
  }
};

class MarketStores : public ::testing::TestWithParam<StoreCase> {
 protected:
  void TearDown() override {
    engine::platform::resetDeviceOverrides();
    Market::resetForTests();
  }
};

TEST_P(MarketStores, ChoosesTheStore) {
  const StoreCase& c = GetParam();
  EXPECT_EQ(Market::detect(c.platform, c.content), c.store);
  engine::platform::overridePlatform(c.platform);
  engine::platform::overrideContentFileName(c.content);
  Market::resetForTests();
  EXPECT_EQ(Market::getInstance().getCurrentMarket(), c.store) << "from the device facts";
}

// On Android the file name is matched without regard to case, and amazon wins over samsung:
// "cooking_samsung_Amazon.swf" gives amazon. On iOS the file name changes nothing, and Linux with
// no file name gets playstore.
INSTANTIATE_TEST_SUITE_P(
    Devices, MarketStores,
    ::testing::Values(StoreCase{"Android", "CookingGame.swf", "playstore"},
                      StoreCase{"Android", "CookingGame_SAMSUNG.swf", "samsung"},
                      StoreCase{"Android", "cooking_amazon.swf", "amazon"},
                      StoreCase{"Android", "cooking_samsung_Amazon.swf", "amazon"},
                      StoreCase{"iOS", "cooking_amazon.swf", "appstore"},
                      StoreCase{"Linux", "", "playstore"}),
    cooking::test::CaseName{});

TEST(Market, FixedForTheProcess) {
  engine::platform::overridePlatform("Android");
  engine::platform::overrideContentFileName("x_amazon.swf");
  Market::resetForTests();
  const std::string first = Market::getInstance().getCurrentMarket();
  // The new name alone would give playstore, so an unchanged amazon answer shows that the facts
  // are not read again.
  engine::platform::overrideContentFileName("x.swf");
  EXPECT_EQ(Market::getInstance().getCurrentMarket(), first);
  engine::platform::resetDeviceOverrides();
  Market::resetForTests();
}

}  // namespace
}  // namespace game::ads
