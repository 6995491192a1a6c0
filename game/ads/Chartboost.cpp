#include "game/ads/Chartboost.h"

#include "engine/log/log.h"

namespace game::ads {

Chartboost::Chartboost() = default;
Chartboost::~Chartboost() = default;

bool Chartboost::isSupported() const {
  return false;
}

void Chartboost::startWith(engine::display::Stage* stage, std::string appId,
                           std::string signature) {
  engine::log::debug("[ChartBoost] not supported");
}

void Chartboost::cacheInterstitial(std::string_view location) {}

void Chartboost::setAutoCacheAds(bool autoCache) {}

bool Chartboost::hasInterstitial(std::string_view location) const {
  return false;
}

void Chartboost::showInterstitial(std::string_view location) {
  engine::log::debug("[ChartBoost] no interstitial cached");
}

}  // namespace game::ads
