// The rating prompt. The shell makes it only when the ad extension is supported; this build has
// no rating extension, so every question is answered "no" and every action only logs.
#pragma once

#include <string>

namespace game::ads {

class RatePrompt {
 public:
  explicit RatePrompt(std::string appId = "");
  virtual ~RatePrompt();

  virtual bool areRatingConditionsMet();
  virtual bool didRateCurrentVersion();
  virtual void showRatingDialog();
  virtual void incrementEventCounter();
  virtual void enableInlineStoreView();
  virtual bool isSupported() const;

 protected:
  std::string appId_;
};

}  // namespace game::ads
