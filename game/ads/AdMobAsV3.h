// The interstitial wrapper of the game. The shell makes one at start-up and asks it for an
// interstitial before play and at each recipe's break; the end screens and the dialogs only ask
// whether the ad extension is supported and show or hide its banner.
//
// This build has no ad extension: the wrapper reports "not supported", and a request that is
// made anyway ends at once in FAILED_LOAD, so nobody waits on it.
#pragma once

#include <string>

#include "engine/events/event_dispatcher.h"
#include "engine/events/lifetime.h"

namespace engine::display {
class Stage;
}

namespace game::ads {

/// Event types dispatched on the wrapper; plain events, each equal to its own name. Every show
/// request ends in exactly one of SCREEN_DISMISSED or FAILED_LOAD.
class AdMobAsV3 : public engine::events::EventDispatcher {
 public:
  static constexpr const char* SCREEN_DISMISSED = "SCREEN_DISMISSED";
  static constexpr const char* FAILED_LOAD = "FAILED_LOAD";
  static constexpr const char* SCREEN_PRESENTED = "SCREEN_PRESENTED";
  static constexpr const char* LEAVE_APPLICATION = "LEAVE_APPLICATION";
  static constexpr const char* TIMER_ENDED = "TIMER_ENDED";
  static constexpr const char* DESTROY_BANNER = "DESTROY_BANNER";

  /// Interstitials shown in this process, and the limit after which none is loaded.
  static int interstialShowedUp;
  static constexpr int interstialShowedUpMax = 7;

  /// Starts the extension and preloads one interstitial when it is supported; otherwise only logs
  /// that it is not. The ad unit ids are never logged.
  AdMobAsV3(engine::display::Stage* stage, std::string androidBannerId = "",
            std::string androidInterstitialId = "", std::string iosBannerId = "",
            std::string iosInterstitialId = "", int stageWidth = 700, int stageHeight = 500,
            bool isChildDirected = false, bool testEnabled = false, bool preloadInterstital = true);
  ~AdMobAsV3() override;

  /// Whether the interstitial ad extension works on this device.
  virtual bool isSupported() const;
  /// The loading screen, then an interstitial if one may be shown; ends in SCREEN_DISMISSED or
  /// FAILED_LOAD.
  virtual void showInterstitialAd(bool displayLoadMc);
  /// As showInterstitialAd with the break's loading screen.
  virtual void showInterstitialAd3(bool displayLoadMc);
  /// Shows or hides the extension's banner and remembers the value.
  virtual void setVisibility(bool visibility);
  /// Removes the extension's banner.
  virtual void destroyAd();

  /// True while the app is in the background.
  bool appActivationMode = false;
  /// False while the app is in the background: nothing is loaded or shown then.
  bool showAds = true;

  bool bannerVisible() const { return bannerVisible_; }
  engine::events::Guard guard() const { return lifetime_.guard(); }

 protected:
  /// Ends a request that cannot show anything.
  void failRequest(const char* why);

  engine::display::Stage* stage_ = nullptr;
  bool bannerVisible_ = true;
  engine::events::Lifetime lifetime_;

 private:
  std::string androidInterstitialId_;
  std::string iosInterstitialId_;
};

}  // namespace game::ads
