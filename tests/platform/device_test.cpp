/*
 * Checks that detected device facts can be overridden and restored, and that openUrl hands on only
 * the links it accepts. Both tests change process-wide state and reset it at the end, so later
 * tests do not inherit it.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/url_opener.h"

namespace {
using namespace engine::platform;

TEST(Device, OverridesReplaceDetectedFacts) {
  overrideLanguage("zh-TW");
  overridePlatform("iOS");
  overrideScreenSize(2048, 1536);
  overrideContentFileName("CookingSamsung.bin");
  const DeviceInfo info = deviceInfo();
  EXPECT_EQ(info.languageTag, "zh-TW");
  // Only the part before the region is kept: "zh-TW" gives "zh".
  EXPECT_EQ(info.language(), "zh");
  EXPECT_TRUE(isIos());
  EXPECT_EQ(info.screenWidth, 2048);
  EXPECT_EQ(info.contentFileName, "CookingSamsung.bin");
  resetDeviceOverrides();
  const DeviceInfo detected = deviceInfo();
  EXPECT_EQ(detected.language().size(), 2u);
  EXPECT_FALSE(detected.platform.empty());
  EXPECT_GT(detected.screenWidth, 0);
}

TEST(UrlOpener, OpensWebAndStoreLinksOnly) {
  std::vector<std::string> opened;
  // Records links in place of opening them. It holds a reference to a local, so it must be removed
  // before the test returns.
  setUrlOpenerHook([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"market://details?id=com.example.game", true},
      {"itms-apps://itunes.example.com/app/id1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan#Intent;end", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n", false},
      {"https://", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(openUrl(c.url), c.allowed) << c.url;
  // Only the four allowed links may reach the hook.
  EXPECT_EQ(opened.size(), 4u);
  setUrlOpenerHook(nullptr);
}

}  // namespace
