// Facts about the device the game runs on, each overridable from the command line or a test.
#pragma once

#include <optional>
#include <string>

namespace engine::platform {

struct DeviceInfo {
  /// The system language as a tag with '-' ("en-US", "zh-TW"); "en" when none is known.
  std::string languageTag;
  /// The platform or manufacturer string ("Linux", "Windows", "Android", "iOS").
  std::string platform;
  /// Screen size in pixels (the stage size 1280 x 768 when no display is known).
  int screenWidth = 0;
  int screenHeight = 0;
  /// The name of the application's main content file.
  std::string contentFileName;

  /// The language's first two letters, lower case ("en", "zh").
  std::string language() const;
};

/// Reads the facts from SDL (locales, platform, desktop display mode) without overrides.
DeviceInfo detectDeviceInfo();

/// The facts in use: detected once, then with the overrides below applied.
DeviceInfo deviceInfo();

/// Overrides (the harness, tests, the command line); each stays until resetDeviceOverrides().
void overrideLanguage(std::string tag);
void overridePlatform(std::string platform);
void overrideScreenSize(int width, int height);
void overrideContentFileName(std::string name);
void resetDeviceOverrides();

/// Whether the platform string contains "iOS".
bool isIos();

}  // namespace engine::platform
