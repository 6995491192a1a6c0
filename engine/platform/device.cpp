/*
 * Builds a description of the device by asking SDL and then laying stored overrides on top. The
 * override functions write into one process-wide record, and deviceInfo() detects afresh before
 * applying it, so an override shows from the next call on. isIos() reads the overridden platform,
 * not the detected one.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <tuple>

#include "engine/platform/ascii.h"

namespace engine::platform {
namespace {

// An empty optional leaves the detected value alone, so an override to an empty string still
// counts as one.
struct Overrides {
  std::optional<std::string> languageTag;
  std::optional<std::string> platform;
  std::optional<std::pair<int, int>> screenSize;
  std::optional<std::string> contentFileName;
};

Overrides& overrides() {
  static Overrides value;
  return value;
}

constexpr int kStageWidth = 1280;
constexpr int kStageHeight = 768;
constexpr const char* kContentFileName = "cooking";

std::string systemLanguageTag() {
  std::string tag;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      // With language "en" and country "US" the tag becomes "en-US"; without a country it stays
      // "en".
      tag = locales[0].language;
      if (locales[0].country && locales[0].country[0] != '\0') {
        tag += '-';
        tag += locales[0].country;
      }
    }
    // SDL hands over the locale list as one allocation, so a single free after copying the strings
    // releases it.
    SDL_free(locales);
  }
  // The C and POSIX locales name no language.
  if (tag.size() < 2 || tag == "C" || tag.rfind("C-", 0) == 0 || tag.rfind("POSIX", 0) == 0) {
    return "en";
  }
  return tag;
}

}  // namespace

std::string DeviceInfo::language() const {
  return ascii::lower(std::string_view(languageTag).substr(0, 2));
}

DeviceInfo detectDeviceInfo() {
  DeviceInfo info;
  info.languageTag = systemLanguageTag();
  info.platform = SDL_GetPlatform();
  info.screenWidth = kStageWidth;
  info.screenHeight = kStageHeight;
  SDL_DisplayMode mode{};
  // The display is asked only once SDL video is running; otherwise, or on a failed or empty
  // answer, the stage size set above stays.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 &&
      mode.h > 0) {
    info.screenWidth = mode.w;
    info.screenHeight = mode.h;
  }
  info.contentFileName = kContentFileName;
  return info;
}

DeviceInfo deviceInfo() {
  DeviceInfo info = detectDeviceInfo();
  const Overrides& o = overrides();
  if (o.languageTag) info.languageTag = *o.languageTag;
  if (o.platform) info.platform = *o.platform;
  if (o.screenSize) std::tie(info.screenWidth, info.screenHeight) = *o.screenSize;
  if (o.contentFileName) info.contentFileName = *o.contentFileName;
  return info;
}

void overrideLanguage(std::string tag) {
  overrides().languageTag = std::move(tag);
}
void overridePlatform(std::string platform) {
  overrides().platform = std::move(platform);
}
void overrideScreenSize(int width, int height) {
  overrides().screenSize = {width, height};
}
void overrideContentFileName(std::string name) {
  overrides().contentFileName = std::move(name);
}
void resetDeviceOverrides() {
  overrides() = Overrides{};
}

bool isIos() {
  return deviceInfo().platform.find("iOS") != std::string::npos;
}

}  // namespace engine::platform
