// The second ad network's interstitial plugin. The end screens show its interstitial; the shell
// starts it on the phone platforms and hears its events. This class is the plugin where the
// network does not exist: it reports "not supported" and never sends its start event, so the
// shell's handle stays empty. ChartboostStandIn (desktop) and ChartboostFake (tests) are the
// working ones; AdSetup chooses.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/events/event_dispatcher.h"

namespace engine::display {
class Stage;
}

namespace game::ads {

/// An event of the network about one location (and an error text for a failed load).
class ChartboostEvent : public engine::events::Event {
 public:
  ChartboostEvent(std::string_view type, std::string location, std::string error = "")
      : Event(type), location(std::move(location)), error(std::move(error)) {}
  std::string location;
  std::string error;
};

class Chartboost : public engine::events::EventDispatcher {
 public:
  /// The network's default location, the only one the game uses.
  static constexpr const char* DEFAULT_LOCATION = "Default";
  /// Event types (ChartboostEvent).
  static constexpr const char* DID_INITIALIZE = "didInitialize";
  static constexpr const char* DID_DISMISS_INTERSTITIAL = "didDismissInterstitial";
  static constexpr const char* DID_CLOSE_INTERSTITIAL = "didCloseInterstitial";
  static constexpr const char* DID_CLICK_INTERSTITIAL = "didClickInterstitial";
  static constexpr const char* DID_FAIL_TO_LOAD_INTERSTITIAL = "didFailToLoadInterstitial";

  Chartboost();
  ~Chartboost() override;

  virtual bool isSupported() const;
  /// Starts the network; DID_INITIALIZE follows when it has started. The ids are never logged.
  virtual void startWith(engine::display::Stage* stage, std::string appId, std::string signature);
  virtual void cacheInterstitial(std::string_view location);
  virtual void setAutoCacheAds(bool autoCache);
  virtual bool hasInterstitial(std::string_view location) const;
  virtual void showInterstitial(std::string_view location);
};

}  // namespace game::ads
