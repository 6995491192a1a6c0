#include "game/ice/level6.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::ice {

namespace ev = engine::events;
using engine::display::Frame;
using engine::time::Prop;

kit::StationParams level6::params() {
  kit::StationParams p;
  kit::ItemSpec pour = kit::ItemSpec::of(kit::ItemKind::TiltPour, {0, 0});
  pour.enters = false;
  kit::ItemSpec fruit = kit::ItemSpec::of(kit::ItemKind::Custom, {827, 660});
  p.items = {pour, pour, pour, pour, fruit};
  p.targetHintOffset = {0, -200};
  p.pourSpot = {100, -200};
  p.mixOverlayFrame = 3;
  p.mixLoop = "mixer";
  p.mixEndFrame = kMixEndFrame;
  p.endFrame = 0;  // the hand-over comes from the mix end
  return p;
}

level6::level6() : Station("ice.level6", params()) {
  setCallback("mixEndFun", [this] { mixEnd(); });
}

void level6::startfun() {
  Station::startfun();
  // Item 3 shows its in-hand look from the press until it is home again; this listener comes
  // after the station's, which fills the drag slot.
  if (nxtVar == 3) {
    if (auto it = item(3)) {
      it->gotoAndStop(Frame(1));
      item3Down_ = it->on(
          ev::MOUSE_DOWN,
          [this](ev::Event&) {
            auto third = item(3);
            if (third && dummy_mc == third) {
              third->gotoAndStop(Frame(2));
              item3Down_.disconnect();
            }
          },
          {}, guard());
    }
  }
}

void level6::customHit(int n) {
  auto it = item(n);
  auto b = bowl();
  if (!it || !b) return;
  it->setVisible(false);
  overlayHide();
  b->gotoAndPlay(Frame(kDropFrom));
}

void level6::repeatfun1() {
  const int used = str;
  auto usedItem = item(used);
  if (used <= 3) {
    if (used == 3 && usedItem) usedItem->gotoAndStop(Frame(1));
    item3Down_.disconnect();
    nxtVar = used + 1;
    startfun();
  } else if (used == 4) {
    if (auto s = blocker()) {
      s->setVisible(true);
      raiseToTop(*s);
    }
    auto& tweens = engine::Runtime::current().tweens();
    for (int k = 4; k >= 1; --k) {
      auto it = item(k);
      if (!it) continue;
      tweens.to(it, 0.5, {{Prop::Alpha, 0}},
                {.onComplete = k != 1 ? std::function<void()>{} :
                                        [this] {
                                          for (int j = 1; j <= 4; ++j)
                                            if (auto gone = item(j)) gone->setVisible(false);
                                          auto fruit = item(5);
                                          if (!fruit) return;
                                          raiseToTop(*fruit);
                                          flyTo(fruit, itemSpec(5).offer, params_.entrySeconds, [this] {
                                                  if (auto s = blocker()) s->setVisible(false);
                                                  nxtVar = 5;
                                                  startfun();
                                                });
                                        },
                 .guard = guard()});
    }
  }
  if (auto sh = shadowOf(used)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
}

void level6::mixEnd() {
  if (mixEnded_) return;
  mixEnded_ = true;
  if (auto* h = host()) {
    h->setPageHandCursor(false);
    h->setStepNumber(kNextLev);
  }
  overlayHide();
  stopCommon();
  engine::log::event("station", {{"op", "lev set"}, {"lev", kNextLev}});
  scheduleHandOver();
}

}  // namespace game::ice
