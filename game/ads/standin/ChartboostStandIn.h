// The desktop stand-in of the second ad network: it starts on the next turn, caches an
// interstitial after a moment, and shows the house advertisement. Closing it reports "closed"
// and "dismissed"; tapping it reports "clicked" (logged: the desktop opens no store) and
// "dismissed". With automatic caching a new interstitial is cached after each one.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/events/lifetime.h"
#include "game/ads/Chartboost.h"

namespace game::ads {

class HouseAd;

class ChartboostStandIn : public ChartboostNetwork {
 public:
  static constexpr double kCacheMs = 400;

  bool isSupported() const override { return true; }
  void startWith(engine::display::Stage* stage, std::string appId, std::string signature) override;
  void cacheInterstitial(std::string_view location) override;
  void setAutoCacheAds(bool autoCache) override { autoCache_ = autoCache; }
  bool hasInterstitial(std::string_view location) const override;
  void showInterstitial(std::string_view location) override;
  std::shared_ptr<HouseAd> ad() const { return ad_.lock(); }

 private:
  void notify(const char* type, const std::string& location);
  void shown(const std::string& location);
  std::set<std::string, std::less<>> cached_;
  std::set<std::string, std::less<>> caching_;
  bool autoCache_ = false;
  std::weak_ptr<HouseAd> ad_;
  engine::events::Lifetime lifetime_;
};

}  // namespace game::ads
