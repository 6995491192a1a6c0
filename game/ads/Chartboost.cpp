/*
 * Gives the base network its inert answers and relays a real network's events through the wrapper,
 * so listeners register on the wrapper and calls go down to the network it holds.
 */
#include "game/ads/Chartboost.h"

#include "engine/log/log.h"
#include "game/ads/AdSetup.h"

namespace game::ads {

bool ChartboostNetwork::isSupported() const {
  return false;
}

void ChartboostNetwork::startWith(engine::display::Stage* stage, std::string appId,
                                  std::string signature) {
  engine::log::debug("[ChartBoost] not supported");
}

void ChartboostNetwork::showInterstitial(std::string_view location) {
  engine::log::debug("[ChartBoost] no interstitial cached");
}

Chartboost::Chartboost() : Chartboost(currentAdSetup().makeChartboost()) {}

// A null network is replaced by the inert base, because the forwarding methods dereference
// network_ without a check.
Chartboost::Chartboost(std::shared_ptr<ChartboostNetwork> network)
    : network_(network ? std::move(network) : std::make_shared<ChartboostNetwork>()) {
  for (const char* type : {DID_INITIALIZE, DID_DISMISS_INTERSTITIAL, DID_CLOSE_INTERSTITIAL,
                           DID_CLICK_INTERSTITIAL, DID_FAIL_TO_LOAD_INTERSTITIAL}) {
    forward_.push_back(network_->on(type, [this](engine::events::Event& e) {
      const auto* from = dynamic_cast<ChartboostEvent*>(&e);
      // The event is rebuilt for its second dispatch; one of another class keeps its type but gets
      // empty texts.
      ChartboostEvent copy(e.type(), from ? from->location : "", from ? from->error : "");
      dispatchEvent(copy);
    }));
  }
}

Chartboost::~Chartboost() = default;

}  // namespace game::ads
