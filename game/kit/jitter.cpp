/*
 * Moves an object to a random spot around its rest point on each frame tick, in a range that
 * shrinks over the last ticks, then disconnects its own listener.
 */
#include "game/kit/jitter.h"

#include <algorithm>

#include "game/nature/randomNumber.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::DisplayObject;

bool Jitter::shaking(const DisplayObject& mc) const {
  auto it = shakes_.find(&mc);
  return it != shakes_.end() && it->second.left > 0 && !it->second.object.expired();
}

void Jitter::shake(const std::shared_ptr<DisplayObject>& target, int frames, double maxAmount) {
  if (!target) return;
  Shaking& s = shakes_[target.get()];
  // An entry can outlast its object, so a weak pointer that no longer matches means the address
  // was reused and old frames must not carry over.
  if (s.object.lock() != target) s = Shaking{};
  s.object = target;
  s.restX = target->x();
  s.restY = target->y();
  s.amount = maxAmount;
  const bool running = s.left > 0;
  s.left += frames;
  if (running) return;
  const DisplayObject* key = target.get();
  s.tick = target->on(
      ev::ENTER_FRAME,
      [this, key](ev::Event&) {
        auto found = shakes_.find(key);
        if (found == shakes_.end()) return;
        Shaking& st = found->second;
        auto o = st.object.lock();
        if (!o || st.left <= 0) return;
        // With amount 30 and 10 frames left, a is 10; subtracting a / 2 centres the range on rest.
        const double a = std::min(st.amount, double(st.left));
        const double r = nature::randomNumber::random();
        const double q = nature::randomNumber::random();
        o->setPosition(st.restX - a / 2 + r * a, st.restY - a / 2 + q * a);
        if (--st.left <= 0) {
          if (settle_) o->setPosition(st.restX, st.restY);
          st.tick.disconnect();
        }
      },
      {}, owner_);
}

}  // namespace game::kit
