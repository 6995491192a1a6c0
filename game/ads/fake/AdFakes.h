// Scripted fakes of the two ad networks and the rating extension, for tests and headless runs
// (--ads fake:<script>). Each fake answers by its script, on the runtime's timers, and can also
// be driven by hand (receive, present, dismiss, ...).
//
// Interstitial tokens, one per load request (the last one repeats):
//   ready        received after kLoadMs; when shown: presented, dismissed after kDismissMs
//   failed       a receive failure after kLoadMs
//   refused      the load request is refused at once
//   slow         received only after kSlowMs, then as ready
//   unpresented  received; when shown never presented
//   undismissed  received; when shown presented and never dismissed
//   clicked      as ready, with a leave-application after kClickMs
//   manual       nothing happens by itself
// The second network takes ready, failed, clicked and manual per cache request; the rating
// extension takes met, unmet or rated.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/lifetime.h"
#include "game/ads/AdMobExtension.h"
#include "game/ads/Chartboost.h"
#include "game/ads/RatingExtension.h"

namespace game::ads {

/// A parsed fake script: "admob=ready,failed;chartboost=ready;rating=met" (every part optional).
struct FakeScript {
  std::vector<std::string> admob{"ready"};
  std::vector<std::string> chartboost{"ready"};
  std::string rating = "unmet";
  /// nullopt-like failure: `error` is set and the defaults stay.
  static FakeScript parse(std::string_view text, std::string* error);
};

/// Steps through a token list; the last token repeats.
class TokenQueue {
 public:
  explicit TokenQueue(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}
  std::string next();
  void setTokens(std::vector<std::string> tokens) {
    tokens_ = std::move(tokens);
    used_ = 0;
  }

 private:
  std::vector<std::string> tokens_;
  size_t used_ = 0;
};

class AdMobFake : public AdMobExtension {
 public:
  static constexpr double kLoadMs = 100;
  static constexpr double kSlowMs = 10000;
  static constexpr double kDismissMs = 1000;
  static constexpr double kClickMs = 300;

  explicit AdMobFake(std::vector<std::string> tokens = {"ready"});

  bool isSupported() const override { return supported; }
  void init(const std::string& androidBannerId, const std::string& iosBannerId) override;
  void setChildDirected(bool childDirected) override { this->childDirected = childDirected; }
  bool loadInterstitial(const std::string& androidId, bool autoShow,
                        const std::string& iosId) override;
  bool isInterstitialReady() const override { return ready; }
  void showInterstitial() override;
  bool setVisibility(bool visible) override;

  // --- by hand
  void receive();
  void failReceive(const std::string& reason = "No fill");
  void present();
  void dismiss();
  void leave();
  void setTokens(std::vector<std::string> tokens) { queue_.setTokens(std::move(tokens)); }

  // --- what happened
  bool supported = true;
  bool ready = false;
  bool childDirected = false;
  bool bannerRefused = true;
  int inits = 0;
  int loads = 0;
  int shows = 0;
  std::string lastAndroidId;
  bool lastAutoShow = false;

 private:
  void later(double ms, void (AdMobFake::*step)());
  TokenQueue queue_;
  std::string readyToken_;
  engine::events::Lifetime lifetime_;
};

class ChartboostFake : public ChartboostNetwork {
 public:
  static constexpr double kCacheMs = 100;
  static constexpr double kCloseMs = 1000;
  static constexpr double kClickMs = 300;

  explicit ChartboostFake(std::vector<std::string> tokens = {"ready"});

  bool isSupported() const override { return true; }
  void startWith(engine::display::Stage* stage, std::string appId, std::string signature) override;
  void cacheInterstitial(std::string_view location) override;
  void setAutoCacheAds(bool autoCache) override { this->autoCache = autoCache; }
  bool hasInterstitial(std::string_view location) const override;
  void showInterstitial(std::string_view location) override;

  // --- by hand
  void cached(const std::string& location);
  void failToLoad(const std::string& location, const std::string& error = "No ad");
  /// "closed" then "dismissed".
  void close(const std::string& location);
  /// "clicked" only: the player is on the store page, the interstitial still up.
  void click(const std::string& location);
  void dismiss(const std::string& location);

  int starts = 0;
  int cacheRequests = 0;
  int shows = 0;
  bool autoCache = false;
  std::string appId, signature;
  std::vector<std::string> cachedLocations;

 private:
  void notify(const char* type, const std::string& location, const std::string& error = "");
  TokenQueue queue_;
  std::string shownToken_;
  engine::events::Lifetime lifetime_;
};

class RatingFake : public RatingExtension {
 public:
  explicit RatingFake(std::string script = "unmet");

  bool isSupported() const override { return supported; }
  void create(const std::string& appId, const RatingTexts& defaults,
              const RatingConditions& conditions) override;
  void setAutoPrompt(bool automatic) override { autoPrompt = automatic; }
  void reportLaunch() override { ++launches; }
  void useAmazonStore() override { amazon = true; }
  void setInlineStoreView(bool on) override { inlineStoreView = on; }
  bool areConditionsMet() const override { return conditionsMet; }
  void incrementEventCount() override { ++events; }
  void showPrompt(const RatingTexts& texts) override;
  bool didRateCurrentVersion() const override { return rated; }
  /// Sends an outcome notification (USER_RATED, ...).
  void answer(const char* outcome);

  bool supported = true;
  bool conditionsMet = false;
  bool rated = false;
  bool autoPrompt = true;
  bool amazon = false;
  bool inlineStoreView = false;
  int creates = 0;
  int launches = 0;
  int events = 0;
  std::string createdAppId;
  RatingTexts createdTexts;
  RatingConditions createdConditions;
  std::vector<RatingTexts> shown;
};

}  // namespace game::ads
