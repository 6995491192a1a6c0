/*
 * Answers a pick with a sound and a badge, and for a wrong one a shake as well. right() and
 * wrong() share badge(), which looks the badge up by name on the screen and chains two tweens, the
 * entry and then the exit. The shake is left to jitter_, and sounds go through the screen's host,
 * so a screen without one stays silent.
 */
#include "game/kit/pick_answers.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/time/easing.h"
#include "game/kit/host.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::DisplayObject;
using engine::time::Prop;

PickAnswers::PickAnswers(engine::display::Container& screen, PickAnswerParams params)
    : screen_(screen), params_(params), jitter_(params.shakeSettles, screen.guard()) {
  // The badges pass over the shelf: they must never take a tap meant for a good.
  for (const char* name : {"yes_mc", "wrong_mc"}) {
    if (auto b = screen_.getChildByName(name)) {
      b->setMouseEnabled(false);
      if (auto* c = dynamic_cast<engine::display::Container*>(b.get())) c->setMouseChildren(false);
    }
  }
}

void PickAnswers::playSound(const std::string& id) {
  if (auto* root = hostOf(screen_)) root->playSound(id);
}

void PickAnswers::right() {
  playSound(params_.rightSound);
  badge("yes_mc", params_.yesX, params_.yesY, true, params_.yesExitY);
}

void PickAnswers::wrong(const std::shared_ptr<DisplayObject>& good) {
  playSound(params_.wrongSound);
  shake(good, params_.shakeFrames, params_.shakeAmount);
  badge("wrong_mc", params_.wrongX, params_.wrongY, false, params_.wrongExitX);
}

// The exit tween starts only once the entry has finished and moves one axis. With the default
// values the right badge goes to (660, 263) in 0.8 s, then to y -315 in 0.5 s with x still 660.
// Nothing here moves it back afterwards, so the next entry starts from where the last exit ended.
void PickAnswers::badge(const char* name, double x, double y, bool exitUp, double exit) {
  auto b = screen_.getChildByName(name);
  if (!b) return;
  screen_.raiseToTop(*b);
  auto& tweens = engine::Runtime::current().tweens();
  std::weak_ptr<DisplayObject> weak = b;
  const double exitSeconds = params_.exitSeconds;
  tweens.to(b, params_.badgeSeconds, {{Prop::X, x}, {Prop::Y, y}},
            {.easing = engine::time::ease::elasticInOut,
             .onComplete =
                 [weak, exitUp, exit, exitSeconds] {
                   // The badge is held weakly, so the waiting callback does not keep it alive.
                   if (auto o = weak.lock())
                     engine::Runtime::current().tweens().to(o, exitSeconds,
                                                            {{exitUp ? Prop::Y : Prop::X, exit}},
                                                            {.guard = o->guard()});
                 },
             .guard = screen_.guard()});
}

bool PickAnswers::shaking(const DisplayObject& mc) const {
  return jitter_.shaking(mc);
}

void PickAnswers::shake(const std::shared_ptr<DisplayObject>& target, int frames,
                        double maxShakeAmount) {
  jitter_.shake(target, frames, maxShakeAmount);
}

}  // namespace game::kit
