// The second ad network's interstitial plugin. The end screens show its interstitial; the shell
// starts it on the phone platforms and hears its events. Chartboost is what the shell holds: it
// passes every call to the network chosen for this process (AdSetup) and sends on its events.
// The plain ChartboostNetwork is the network where none exists: "not supported", and it never
// sends its start event, so the shell's handle stays empty. ChartboostStandIn (desktop) and
// ChartboostFake (tests) are the working ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// The operations and events of the network; this base is the network where none exists.
class ChartboostNetwork : public engine::events::EventDispatcher {
 public:
  /// The network's default location, the only one the game uses.
  static constexpr const char* DEFAULT_LOCATION = "Default";
  /// Event types (ChartboostEvent).
  static constexpr const char* DID_INITIALIZE = "didInitialize";
  static constexpr const char* DID_DISMISS_INTERSTITIAL = "didDismissInterstitial";
  static constexpr const char* DID_CLOSE_INTERSTITIAL = "didCloseInterstitial";
  static constexpr const char* DID_CLICK_INTERSTITIAL = "didClickInterstitial";
  static constexpr const char* DID_FAIL_TO_LOAD_INTERSTITIAL = "didFailToLoadInterstitial";

  ChartboostNetwork() = default;
  ~ChartboostNetwork() override = default;

  virtual bool isSupported() const;
  /// Starts the network; DID_INITIALIZE follows when it has started. The ids are never logged.
  virtual void startWith(engine::display::Stage* stage, std::string appId, std::string signature);
  virtual void cacheInterstitial(std::string_view location) {}
  virtual void setAutoCacheAds(bool autoCache) {}
  virtual bool hasInterstitial(std::string_view location) const { return false; }
  virtual void showInterstitial(std::string_view location);
};

class Chartboost : public ChartboostNetwork {
 public:
  /// With the network chosen for this process.
  Chartboost();
  /// With a given network (the stand-in, a fake).
  explicit Chartboost(std::shared_ptr<ChartboostNetwork> network);
  ~Chartboost() override;

  bool isSupported() const override { return network_->isSupported(); }
  void startWith(engine::display::Stage* stage, std::string appId, std::string signature) override {
    network_->startWith(stage, std::move(appId), std::move(signature));
  }
  void cacheInterstitial(std::string_view location) override {
    network_->cacheInterstitial(location);
  }
  void setAutoCacheAds(bool autoCache) override { network_->setAutoCacheAds(autoCache); }
  bool hasInterstitial(std::string_view location) const override {
    return network_->hasInterstitial(location);
  }
  void showInterstitial(std::string_view location) override {
    network_->showInterstitial(location);
  }
  const std::shared_ptr<ChartboostNetwork>& network() const { return network_; }

 private:
  std::shared_ptr<ChartboostNetwork> network_;
  std::vector<engine::events::Connection> forward_;
};

}  // namespace game::ads
