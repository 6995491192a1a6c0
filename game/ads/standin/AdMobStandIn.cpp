/*
 * Plays an ad network with a house ad drawn on the stage: a timed load sets ready_, a show spends
 * it, and the ad's callbacks become the network's events.
 */
#include "game/ads/standin/AdMobStandIn.h"

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/ads/standin/HouseAd.h"

namespace game::ads {

void AdMobStandIn::notify(const char* type, std::string text) {
  AdMobExtensionEvent event(type, std::move(text));
  dispatchEvent(event);
}

bool AdMobStandIn::loadInterstitial(const std::string&, bool, const std::string&) {
  // A repeated request succeeds without a second timer, so two quick loads give one RECEIVED_AD.
  if (ready_ || loading_) return true;
  loading_ = true;
  engine::Runtime::current().timers().setTimeout(
      kLoadMs,
      [this] {
        loading_ = false;
        ready_ = true;
        notify(RECEIVED_AD, "1280x768");
      },
      lifetime_.guard());
  return true;
}

void AdMobStandIn::showInterstitial() {
  // ad_.lock() is non-null while an earlier ad is alive, which keeps two from being up together;
  // ready_ then stays set for a later show.
  if (!ready_ || ad_.lock()) return;
  ready_ = false;
  auto& rt = engine::Runtime::current();
  auto ad = HouseAd::show(rt.stage());
  ad_ = ad;
  ad->onClosed = engine::events::guarded(lifetime_.guard(), [this] { notify(SCREEN_DISMISSED); });
  ad->onClicked = engine::events::guarded(lifetime_.guard(), [this] {
    engine::log::debug("[AdMob] stand-in: the advertisement would open its store page");
    notify(LEAVE_APPLICATION);
    notify(SCREEN_DISMISSED);
  });
  // A real interstitial is a window above the whole game: it stays over the wrapper's cover.
  std::weak_ptr<HouseAd> weak = ad;
  rt.timers().setTimeout(
      0,
      [this, weak] {
        auto shown = weak.lock();
        // An ad that has left the stage before this timer fires gets no SCREEN_PRESENTED.
        if (!shown || !shown->onStage()) return;
        notify(SCREEN_PRESENTED);
        if (auto* stage = shown->stage()) stage->raiseToTop(*shown);
      },
      lifetime_.guard());
}

}  // namespace game::ads
