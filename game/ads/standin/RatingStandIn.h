// The desktop stand-in of the rating-prompt extension: it counts launches and events as the real
// one does (kept across runs in the key-value object "ratePromptStandIn") and draws its dialog
// over the stage with the title, the message and three buttons: rate now, not now, never.
// "Rate now" marks this version rated (logged: the desktop opens no store).
#pragma once

#include <functional>
#include <memory>

#include "engine/display/container.h"
#include "engine/events/lifetime.h"
#include "game/ads/RatingExtension.h"

namespace game::ads {

/// The dialog of the stand-in: a dimmed stage, a panel, two lines and three buttons named
/// "rate_btn", "later_btn" and "never_btn".
class RatingDialog : public engine::display::Container {
 public:
  enum class Answer { Rate, Later, Never };
  explicit RatingDialog(const RatingTexts& texts);
  std::function<void(Answer)> onAnswer;

 private:
  void answer(Answer a);
  bool done_ = false;
};

class RatingStandIn : public RatingExtension {
 public:
  RatingStandIn();
  ~RatingStandIn() override;

  bool isSupported() const override { return true; }
  void create(const std::string& appId, const RatingTexts& defaults,
              const RatingConditions& conditions) override;
  void reportLaunch() override;
  bool areConditionsMet() const override;
  void incrementEventCount() override;
  void showPrompt(const RatingTexts& texts) override;
  bool didRateCurrentVersion() const override;
  std::shared_ptr<RatingDialog> dialog() const { return dialog_.lock(); }

 private:
  struct Counts;
  void save();
  static int today();
  std::unique_ptr<Counts> counts_;
  RatingConditions conditions_;
  std::weak_ptr<RatingDialog> dialog_;
  engine::events::Lifetime lifetime_;
};

}  // namespace game::ads
