// The interstitial ad extension the wrapper talks to. This build has three: the plain one here,
// which is not supported (a desktop build), the desktop stand-in with our house advertisement
// (AdMobStandIn) and the scripted fake of the tests (AdMobFake).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"

namespace game::ads {

/// A notification of the extension; `text` holds the reason of a receive failure or the
/// dimensions of a received ad.
class AdMobExtensionEvent : public engine::events::Event {
 public:
  AdMobExtensionEvent(std::string_view type, std::string text = "")
      : Event(type), text(std::move(text)) {}
  std::string text;
};

class AdMobExtension : public engine::events::EventDispatcher {
 public:
  /// The five notifications (AdMobExtensionEvent).
  static constexpr const char* FAILED_TO_RECEIVE_AD = "failedToReceiveAd";
  static constexpr const char* RECEIVED_AD = "receivedAd";
  static constexpr const char* SCREEN_PRESENTED = "interstitialPresented";
  static constexpr const char* SCREEN_DISMISSED = "interstitialDismissed";
  static constexpr const char* LEAVE_APPLICATION = "leaveApplication";

  AdMobExtension() = default;
  ~AdMobExtension() override = default;

  virtual bool isSupported() const { return false; }
  virtual void init(const std::string& androidBannerId, const std::string& iosBannerId) {}
  virtual void setChildDirected(bool childDirected) {}
  virtual std::vector<std::string> testDeviceIds() const { return {}; }
  virtual void enableTestDeviceIds(const std::vector<std::string>& ids) {}
  /// Asks for an interstitial; false when the extension refuses the request at once. A load
  /// that fails later arrives as FAILED_TO_RECEIVE_AD.
  virtual bool loadInterstitial(const std::string& androidId, bool autoShow,
                                const std::string& iosId) {
    return false;
  }
  virtual bool isInterstitialReady() const { return false; }
  /// Shows the ready interstitial; SCREEN_PRESENTED follows when it is on the screen.
  virtual void showInterstitial() {}
  /// Shows or hides the banner; false when the extension refuses (there is no banner).
  virtual bool setVisibility(bool visible) { return false; }
  virtual void destroyBanner() {}
};

}  // namespace game::ads
