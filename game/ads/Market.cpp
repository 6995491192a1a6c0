/*
 * Turns the device's platform string and content file name into a store name when the process-wide
 * object is first asked for, and keeps it, so changed device facts show only after a reset.
 */
#include "game/ads/Market.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/platform/ascii.h"
#include "engine/platform/device.h"

namespace game::ads {

using engine::platform::ascii::lower;

std::string Market::detect(const std::string& platform, const std::string& contentFileName) {
  if (platform.find("iOS") != std::string::npos) return "appstore";
  std::string market = "playstore";
  const std::string content = lower(contentFileName);
  if (content.find("samsung") != std::string::npos) market = "samsung";
  if (content.find("amazon") != std::string::npos) market = "amazon";
  return market;
}

Market::Market() {
  const engine::platform::DeviceInfo info = engine::platform::deviceInfo();
  market_ = detect(info.platform, info.contentFileName);
}

namespace {
std::unique_ptr<Market>& single() {
  static std::unique_ptr<Market> market;
  return market;
}
}  // namespace

Market& Market::getInstance() {
  if (!single()) single().reset(new Market());
  return *single();
}

void Market::resetForTests() {
  // Destroys the object, so a reference taken from getInstance() or getCurrentMarket() earlier
  // must not be used afterwards.
  single().reset();
}

}  // namespace game::ads
