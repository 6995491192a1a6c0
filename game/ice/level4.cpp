#include "game/ice/level4.h"

#include "engine/runtime/runtime.h"

namespace game::ice {

using engine::time::Prop;

kit::StationParams TwoPours::params() {
  kit::StationParams p;
  kit::ItemSpec pour = kit::ItemSpec::of(kit::ItemKind::TiltPour, {0, 0});
  pour.enters = false;
  p.items = {pour, pour};
  p.endFrame = kEndFrame;
  return p;
}

TwoPours::TwoPours(std::string_view clipName) : Station(clipName, params()) {}

void TwoPours::repeatfun1() {
  const int used = str;
  if (used == 1) {
    if (auto s = blocker()) {
      s->setVisible(true);
      raiseToTop(*s);
    }
    // A pause that changes nothing visible: item 1 stays at home in its used frame.
    if (auto it = item(1)) {
      engine::Runtime::current().tweens().to(it, 0.5, {{Prop::Alpha, 1}},
                                             {.onComplete =
                                                  [this] {
                                                    if (auto first = item(1))
                                                      first->setVisible(true);
                                                    if (auto second = item(2)) raiseToTop(*second);
                                                    if (auto s = blocker()) s->setVisible(false);
                                                    nxtVar = 2;
                                                    startfun();
                                                  },
                                              .guard = guard()});
    }
  }
  if (auto sh = shadowOf(used)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  auto b = bowl();
  if (b && b->currentFrame().number() >= kEndFrame) scheduleHandOver();
}

}  // namespace game::ice
