// The desktop stand-in of the interstitial ad extension: loads "arrive" after a moment, and a
// shown interstitial is the house advertisement. Closing it dismisses the interstitial; tapping
// it leaves the application (logged: the desktop opens no store) and then dismisses it.
#pragma once

#include <memory>

#include "engine/events/lifetime.h"
#include "game/ads/AdMobExtension.h"

namespace game::ads {

class HouseAd;

class AdMobStandIn : public AdMobExtension {
 public:
  static constexpr double kLoadMs = 400;

  bool isSupported() const override { return true; }
  bool loadInterstitial(const std::string& androidId, bool autoShow,
                        const std::string& iosId) override;
  bool isInterstitialReady() const override { return ready_; }
  void showInterstitial() override;
  std::shared_ptr<HouseAd> ad() const { return ad_.lock(); }

 private:
  void notify(const char* type, std::string text = "");
  bool ready_ = false;
  bool loading_ = false;
  std::weak_ptr<HouseAd> ad_;
  engine::events::Lifetime lifetime_;
};

}  // namespace game::ads
