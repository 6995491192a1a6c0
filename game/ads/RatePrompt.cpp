#include "game/ads/RatePrompt.h"

#include <utility>

#include "engine/log/log.h"

namespace game::ads {

RatePrompt::RatePrompt(std::string appId) : appId_(std::move(appId)) {
  engine::log::debug("[RatePrompt] rating extension not supported");
}

RatePrompt::~RatePrompt() = default;

bool RatePrompt::isSupported() const {
  return false;
}
bool RatePrompt::areRatingConditionsMet() {
  return false;
}
bool RatePrompt::didRateCurrentVersion() {
  return false;
}
void RatePrompt::showRatingDialog() {}
void RatePrompt::incrementEventCounter() {}
void RatePrompt::enableInlineStoreView() {}

}  // namespace game::ads
