/*
 * Tracks each location by name in two sets, one for interstitials still loading and one for those
 * ready, and a timer moves the name from the first to the second. Showing uses up the ready name,
 * puts a house advertisement on the stage and turns its outcome into events sent through notify.
 * The timers and callbacks capture this, so they carry the lifetime guard and do not run into a
 * destroyed object.
 */
#include "game/ads/standin/ChartboostStandIn.h"

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/ads/standin/HouseAd.h"

namespace game::ads {

void ChartboostStandIn::notify(const char* type, const std::string& location) {
  ChartboostEvent event(type, location);
  dispatchEvent(event);
}

void ChartboostStandIn::startWith(engine::display::Stage*, std::string, std::string) {
  engine::Runtime::current().timers().setTimeout(
      0, [this] { notify(DID_INITIALIZE, ""); }, lifetime_.guard());
}

void ChartboostStandIn::cacheInterstitial(std::string_view location) {
  // A location that is loading or ready is left alone, so repeated calls start one timer and hold
  // one interstitial.
  if (cached_.count(location) || caching_.count(location)) return;
  std::string where(location);
  caching_.insert(where);
  engine::Runtime::current().timers().setTimeout(
      kCacheMs,
      [this, where] {
        caching_.erase(where);
        cached_.insert(where);
      },
      lifetime_.guard());
}

bool ChartboostStandIn::hasInterstitial(std::string_view location) const {
  return cached_.count(location) > 0;
}

void ChartboostStandIn::showInterstitial(std::string_view location) {
  auto it = cached_.find(location);
  // One advertisement at a time: while the last one is still alive the request is dropped, even
  // for a ready location, which then stays cached.
  if (it == cached_.end() || ad_.lock()) {
    engine::log::debug("[ChartBoost] stand-in: no interstitial cached");
    return;
  }
  // Copied before the erase, because the view may point into the entry being erased.
  std::string where(location);
  cached_.erase(it);
  auto ad = HouseAd::show(engine::Runtime::current().stage());
  ad_ = ad;
  ad->onClosed = engine::events::guarded(lifetime_.guard(), [this, where] {
    notify(DID_CLOSE_INTERSTITIAL, where);
    shown(where);
  });
  ad->onClicked = engine::events::guarded(lifetime_.guard(), [this, where] {
    engine::log::debug("[ChartBoost] stand-in: the advertisement would open its store page");
    notify(DID_CLICK_INTERSTITIAL, where);
    shown(where);
  });
}

void ChartboostStandIn::shown(const std::string& location) {
  notify(DID_DISMISS_INTERSTITIAL, location);
  if (autoCache_) cacheInterstitial(location);
}

}  // namespace game::ads
