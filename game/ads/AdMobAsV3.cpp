#include "game/ads/AdMobAsV3.h"

#include <utility>

#include "engine/log/log.h"

namespace game::ads {

int AdMobAsV3::interstialShowedUp = 0;

AdMobAsV3::AdMobAsV3(engine::display::Stage* stage, std::string androidBannerId,
                     std::string androidInterstitialId, std::string iosBannerId,
                     std::string iosInterstitialId, int stageWidth, int stageHeight,
                     bool isChildDirected, bool testEnabled, bool preloadInterstital)
    : stage_(stage),
      androidInterstitialId_(std::move(androidInterstitialId)),
      iosInterstitialId_(std::move(iosInterstitialId)) {
  engine::log::debug("[AdMob] extension not supported");
}

AdMobAsV3::~AdMobAsV3() = default;

bool AdMobAsV3::isSupported() const {
  return false;
}

void AdMobAsV3::failRequest(const char* why) {
  engine::log::debug(std::string("[AdMob] ") + why);
  engine::log::event("ad", {{"call", "failed"}, {"why", why}});
  engine::events::Event failed(FAILED_LOAD);
  dispatchEvent(failed);
}

void AdMobAsV3::showInterstitialAd(bool displayLoadMc) {
  failRequest("not supported");
}

void AdMobAsV3::showInterstitialAd3(bool displayLoadMc) {
  failRequest("not supported");
}

void AdMobAsV3::setVisibility(bool visibility) {
  engine::log::debug("[AdMob] Toggle visibility.");
  if (!isSupported()) {
    engine::log::debug("[AdMob] cant change visibility - do you have an ad loaded?");
    return;
  }
  bannerVisible_ = visibility;
}

void AdMobAsV3::destroyAd() {}

}  // namespace game::ads
