// The interstitial wrapper of the game. The shell makes one at start-up and asks it for an
// interstitial before play (showInterstitialAd) and at each recipe's break (showInterstitialAd3);
// the end screens and the dialogs only ask whether the ad extension is supported and show or hide
// its banner.
//
// A request puts a loading screen over the stage, fills its bar over three seconds' worth of frame
// ticks (counted only while the app is active) and then shows the preloaded interstitial when the
// gate passes: one is ready, the app is active and more than 5000 ms have passed since the last
// activation. At most 7 interstitials are shown per process. Every request ends in exactly one of
// SCREEN_DISMISSED or FAILED_LOAD: at once while the app is in the background, and through
// watchdogs when the extension never presents or never dismisses what it was asked to show.
// Outcomes that arrive when no request waits are logged, never dispatched.
#pragma once

#include <memory>
#include <string>

#include "engine/events/event_dispatcher.h"
#include "engine/events/lifetime.h"
#include "engine/time/timers.h"
#include "game/ads/AdMobExtension.h"

namespace engine::display {
class Stage;
class Shape;
}  // namespace engine::display

namespace game::ads {

class LoadingScreen;

/// Event types dispatched on the wrapper; plain events, each equal to its own name.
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

  /// How long the gate waits after an activation, and the watchdogs: an interstitial asked to
  /// show that is not presented while the app is active, one presented that is not dismissed while
  /// the app stays active, and one not dismissed after the app came back to the foreground.
  static constexpr double kActivationGateMs = 5000;
  static constexpr double kPresentWatchdogMs = 5000;
  static constexpr double kCoveredWatchdogMs = 60000;
  static constexpr double kReturnWatchdogMs = 5000;
  /// The black cover's fade after an interstitial, in seconds.
  static constexpr double kCoverFadeSeconds = 1.5;

  /// Where a request stands.
  enum class State { Idle, LoadingBar, Shown, Covered };

  /// Starts the extension chosen for this process (AdSetup; "not supported" by default) and
  /// preloads one interstitial when it is supported; otherwise only logs that it is not. The ad
  /// unit ids are never logged.
  AdMobAsV3(engine::display::Stage* stage, std::string androidBannerId = "",
            std::string androidInterstitialId = "", std::string iosBannerId = "",
            std::string iosInterstitialId = "", int stageWidth = 700, int stageHeight = 500,
            bool isChildDirected = false, bool testEnabled = false, bool preloadInterstital = true);
  /// The same with a given extension (the stand-in, a fake).
  AdMobAsV3(std::shared_ptr<AdMobExtension> extension, engine::display::Stage* stage,
            std::string androidBannerId = "", std::string androidInterstitialId = "",
            std::string iosBannerId = "", std::string iosInterstitialId = "", int stageWidth = 700,
            int stageHeight = 500, bool isChildDirected = false, bool testEnabled = false,
            bool preloadInterstital = true);
  ~AdMobAsV3() override;

  /// Whether the interstitial ad extension works on this device.
  virtual bool isSupported() const;
  /// The loading screen LoadingMc, then an interstitial if the gate passes; ends in
  /// SCREEN_DISMISSED or FAILED_LOAD. Without the loading screen the gate is applied at once.
  /// A request made while one is under way joins it and ends with it.
  virtual void showInterstitialAd(bool displayLoadMc = false);
  /// As showInterstitialAd with the break's loading screen LoadingMc3.
  virtual void showInterstitialAd3(bool displayLoadMc = false);
  /// Shows or hides the extension's banner and remembers the value.
  virtual void setVisibility(bool visibility);
  /// Removes the extension's banner.
  virtual void destroyAd();

  /// True while the app is in the background: the loading bar stands still.
  bool appActivationMode = false;
  /// False while the app is in the background: nothing is loaded or shown then.
  bool showAds = true;

  bool bannerVisible() const { return bannerVisible_; }
  State state() const { return state_; }
  /// Whether a request waits for its outcome.
  bool requestOpen() const { return requestOpen_; }
  /// The loading screen that is up, if any, and the black cover of the last interstitial.
  std::shared_ptr<LoadingScreen> loadingScreen() const { return loading_.lock(); }
  std::shared_ptr<engine::display::Shape> blackCover() const { return cover_; }
  const std::shared_ptr<AdMobExtension>& extension() const { return ext_; }
  engine::events::Guard guard() const { return lifetime_.guard(); }

 protected:
  /// Ends the open request with FAILED_LOAD.
  void failRequest(const char* why);

  engine::display::Stage* stage_ = nullptr;
  bool bannerVisible_ = true;
  engine::events::Lifetime lifetime_;

 private:
  enum class Screen { Play, Break };
  void start(bool isChildDirected, bool testEnabled);
  void request(Screen screen, bool displayLoadMc);
  void preload();
  void preloadFailed(const char* why);
  void loadingTick();
  void barFull();
  bool gatePasses() const;
  void showReady();
  /// Delivers the outcome of the open request; without one only logs it.
  void finish(const char* outcome, const std::string& why);
  void closeLoadingScreen(const std::shared_ptr<LoadingScreen>& screen);
  void fadeCover();
  void endShownRequest(const char* why);
  void armWatchdog(double ms, const char* why);
  void disarmWatchdog();

  void onReceiveFailed(engine::events::Event& e);
  void onReceived(engine::events::Event& e);
  void onPresented(engine::events::Event& e);
  void onDismissed(engine::events::Event& e);
  void onLeaveApplication(engine::events::Event& e);
  void onDeactivate();
  void onActivate();

  std::shared_ptr<AdMobExtension> ext_;
  std::string androidInterstitialId_;
  std::string iosInterstitialId_;
  bool preloadInterstitial_ = true;
  double activationTime_ = 0;
  double framesCounted_ = 0;
  double fraction_ = 0;
  double stageWidth_ = 1280, stageHeight_ = 768;
  State state_ = State::Idle;
  bool requestOpen_ = false;
  bool loadPending_ = false;
  std::weak_ptr<LoadingScreen> loading_;
  std::shared_ptr<engine::display::Shape> cover_;
  engine::events::Connection barTick_;
  engine::events::Connection activate_, deactivate_;
  engine::time::TimerId watchdog_ = 0;
  double watchdogMs_ = 0;
  const char* watchdogWhy_ = "";
};

}  // namespace game::ads
