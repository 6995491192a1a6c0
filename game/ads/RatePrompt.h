// The rating prompt. The shell makes the one prompt of the process at start-up when the ad
// extension is supported, asks on every title visit whether to show the dialog, and counts one
// event per visit. The dialog's five texts come from the game's string table as it stands at
// construction, each falling back to its English default when it is missing or empty.
#pragma once

#include <memory>
#include <string>

#include "engine/events/event_dispatcher.h"
#include "game/ads/RatingExtension.h"

namespace game::ads {

class RatePrompt {
 public:
  /// English defaults of the five texts.
  static constexpr const char* kTitle = "RATE US";
  static constexpr const char* kMessage = "Rate and/or Comment this game if you like it!";
  static constexpr const char* kRateNow = "Rate Now";
  static constexpr const char* kAskMeLater = "Not Now";
  static constexpr const char* kNeverAskAgain = "Don't ask again";

  /// With the rating extension chosen for this process (AdSetup).
  explicit RatePrompt(std::string appId = "", std::string titleLabel = kTitle,
                      std::string messageCustom = kMessage, std::string labelRateNow = kRateNow,
                      std::string askMeLater = kAskMeLater,
                      std::string neverAskAgain = kNeverAskAgain, int numberBeforeRating = 2,
                      int numberTimeAfterTriggerEvent = 1, int numberDayBeforeRating = 0,
                      int numberDayBeforeRatingAskAgain = 1);
  /// The same with a given extension (the stand-in, a fake).
  RatePrompt(std::shared_ptr<RatingExtension> extension, std::string appId = "",
             std::string titleLabel = kTitle, std::string messageCustom = kMessage,
             std::string labelRateNow = kRateNow, std::string askMeLater = kAskMeLater,
             std::string neverAskAgain = kNeverAskAgain, int numberBeforeRating = 2,
             int numberTimeAfterTriggerEvent = 1, int numberDayBeforeRating = 0,
             int numberDayBeforeRatingAskAgain = 1);
  virtual ~RatePrompt();
  RatePrompt(const RatePrompt&) = delete;
  RatePrompt& operator=(const RatePrompt&) = delete;

  /// The texts the dialog shows.
  std::string Title, Message, LabelRate, AskMeLater, NeverAskAgain;
  /// The last prompt made.
  static RatePrompt* lastPrompt;

  virtual bool areRatingConditionsMet();
  virtual bool didRateCurrentVersion();
  virtual void showRatingDialog();
  virtual void incrementEventCounter();
  /// On iOS: rate inside the app's own store view.
  virtual void enableInlineStoreView();
  virtual bool isSupported() const;

  const std::shared_ptr<RatingExtension>& extension() const { return ext_; }
  engine::events::Guard guard() const { return lifetime_.guard(); }

 protected:
  std::string appId_;

 private:
  void onOutcome(engine::events::Event& e);
  std::shared_ptr<RatingExtension> ext_;
  engine::events::Connection activate_;
  engine::events::Lifetime lifetime_;
};

}  // namespace game::ads
