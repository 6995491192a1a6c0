// The rating-prompt extension RatePrompt talks to: it keeps the rating conditions (counts and
// days) and shows a dialog that asks the player to rate the game in the store. The plain one here
// is not supported; RatingStandIn draws a dialog on the desktop and RatingFake serves the tests.
#pragma once

#include <string>

#include "engine/events/event_dispatcher.h"

namespace game::ads {

/// The five texts of the dialog.
struct RatingTexts {
  std::string title;
  std::string message;
  std::string rateNow;
  std::string askMeLater;
  std::string neverAskAgain;
  bool operator==(const RatingTexts&) const = default;
};

/// The rating conditions, in the order the extension takes them.
struct RatingConditions {
  int numberBeforeRating = 2;             ///< launches before the first prompt
  int numberTimeAfterTriggerEvent = 1;    ///< events counted before the first prompt
  int numberDayBeforeRating = 0;          ///< days after the first launch
  int numberDayBeforeRatingAskAgain = 1;  ///< days after "not now"
  bool operator==(const RatingConditions&) const = default;
};

class RatingExtension : public engine::events::EventDispatcher {
 public:
  /// Outcome notifications (plain events).
  static constexpr const char* USER_RATED = "userRated";
  static constexpr const char* USER_DECLINED = "userDeclinedToRate";
  static constexpr const char* USER_NEVER = "userWillNeverRate";
  static constexpr const char* PROMPT_SHOWN = "promptShown";
  static constexpr const char* PROMPT_NOT_SHOWN = "promptNotShownNoNetwork";

  RatingExtension() = default;
  ~RatingExtension() override = default;

  virtual bool isSupported() const { return false; }
  virtual void create(const std::string& appId, const RatingTexts& defaults,
                      const RatingConditions& conditions) {}
  virtual void setAutoPrompt(bool automatic) {}
  virtual void reportLaunch() {}
  virtual void useAmazonStore() {}
  virtual void setInlineStoreView(bool inline_) {}
  virtual bool areConditionsMet() const { return false; }
  virtual void incrementEventCount() {}
  virtual void showPrompt(const RatingTexts& texts) {}
  virtual bool didRateCurrentVersion() const { return false; }
};

}  // namespace game::ads
