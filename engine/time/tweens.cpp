/*
 * Moves numeric properties of display objects from a start value to a target as time passes. to()
 * records a tween with a channel for each property, update() works out the value for the turn and
 * writes it, and from() is to() with the current values as targets. Objects are held weakly, so a
 * tween does not keep its object alive; the raw key serves only for comparing. Tweens that end are
 * marked dead and erased at the end of update(), because to() and cancel() may be called from a
 * callback while update() walks the list.
 */
#include "engine/time/tweens.h"

#include <algorithm>

#include "engine/display/display_object.h"

namespace engine::time {

double getProp(const display::DisplayObject& o, Prop p) {
  switch (p) {
    case Prop::X:
      return o.x();
    case Prop::Y:
      return o.y();
    case Prop::ScaleX:
      return o.scaleX();
    case Prop::ScaleY:
      return o.scaleY();
    case Prop::Rotation:
      return o.rotation();
    case Prop::Alpha:
      return o.alpha();
  }
  return 0;
}

void setProp(display::DisplayObject& o, Prop p, double v) {
  switch (p) {
    case Prop::X:
      o.setX(v);
      break;
    case Prop::Y:
      o.setY(v);
      break;
    case Prop::ScaleX:
      o.setScaleX(v);
      break;
    case Prop::ScaleY:
      o.setScaleY(v);
      break;
    case Prop::Rotation:
      o.setRotation(v);
      break;
    case Prop::Alpha:
      o.setAlpha(v);
      break;
  }
}

TweenId Tweens::to(const std::shared_ptr<display::DisplayObject>& object, double seconds,
                   std::initializer_list<PropTarget> targets, TweenOptions options) {
  return to(object, seconds, std::vector<PropTarget>(targets), std::move(options));
}

TweenId Tweens::to(const std::shared_ptr<display::DisplayObject>& object, double seconds,
                   const std::vector<PropTarget>& targets, TweenOptions options) {
  if (!object) return 0;
  TweenId id = nextId_++;
  // The new tween takes its properties from any running tween of the same object.
  for (const auto& t : targets) take(object.get(), t.prop, id);
  Tween tw;
  tw.id = id;
  tw.object = object;
  tw.key = object.get();
  tw.objectGuard = object->guard();
  tw.start = now_ + std::max(0.0, options.delaySeconds) * 1000.0;
  tw.duration = std::max(0.0, seconds) * 1000.0;
  tw.started = false;
  tw.fromMode = false;
  for (const auto& t : targets) {
    auto same = std::find_if(tw.channels.begin(), tw.channels.end(),
                             [&](const Channel& c) { return c.prop == t.prop; });
    // A property listed twice keeps one channel, with the last value.
    if (same != tw.channels.end())
      same->to = t.value;
    else
      tw.channels.push_back({t.prop, 0, t.value, true});
  }
  // update() calls the easing without a check, so a null one is replaced here.
  if (!options.easing) options.easing = ease::quadOut;
  tw.options = std::move(options);
  if (tw.start <= now_) {
    // Start values are captured when the tween starts.
    for (auto& c : tw.channels) c.from = getProp(*object, c.prop);
    tw.started = true;
  }
  tweens_.push_back(std::move(tw));
  return id;
}

TweenId Tweens::from(const std::shared_ptr<display::DisplayObject>& object, double seconds,
                     std::initializer_list<PropTarget> starts, TweenOptions options) {
  if (!object) return 0;
  std::vector<PropTarget> targets;
  // All current values are read before the first write. The starting values are set at once, even
  // when the options hold a delay.
  for (const auto& s : starts) targets.push_back({s.prop, getProp(*object, s.prop)});
  for (const auto& s : starts) setProp(*object, s.prop, s.value);
  return to(object, seconds, targets, std::move(options));
}

// Applies as soon as the new tween is made, even if that one starts after a delay: with X and Y
// running, a new tween of X stops the old X where it is and leaves Y going.
void Tweens::take(const display::DisplayObject* key, Prop prop, TweenId except) {
  for (auto& t : tweens_) {
    if (t.dead || t.key != key || t.id == except) continue;
    bool any = false;
    for (auto& c : t.channels) {
      if (c.prop == prop) c.active = false;
      any = any || c.active;
    }
    // A tween left with nothing to animate is dropped without its completion.
    if (!any) t.dead = true;
  }
}

bool Tweens::cancel(TweenId id) {
  for (auto& t : tweens_) {
    if (t.id == id && !t.dead) {
      t.dead = true;
      return true;
    }
  }
  return false;
}

void Tweens::cancelAll(const display::DisplayObject& object) {
  for (auto& t : tweens_)
    if (t.key == &object) t.dead = true;
}

bool Tweens::running(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.id == id && !t.dead; });
}

bool Tweens::isTweening(const display::DisplayObject& object, Prop prop) const {
  for (const auto& t : tweens_) {
    if (t.dead || t.key != &object) continue;
    for (const auto& c : t.channels)
      if (c.active && c.prop == prop) return true;
  }
  return false;
}

void Tweens::update(double nowMs) {
  now_ = nowMs;
  // Tweens made by callbacks during this update start with the next one.
  const size_t count = tweens_.size();
  // Walks by index, since a callback that adds a tween can move the vector's storage; for the same
  // reason tweens_[i] is looked up again after onUpdate instead of using t.
  for (size_t i = 0; i < count; ++i) {
    if (tweens_[i].dead) continue;
    auto object = tweens_[i].object.lock();
    if (!object || !tweens_[i].objectGuard.alive()) {
      tweens_[i].dead = true;  // its object is gone: end silently
      continue;
    }
    Tween& t = tweens_[i];
    if (nowMs < t.start) continue;
    if (!t.started) {
      for (auto& c : t.channels) c.from = getProp(*object, c.prop);
      t.started = true;
    }
    // A tween ends at start + duration exactly, whatever rounding the clock's sums carry.
    double elapsed = nowMs - t.start;
    // With start 1000, duration 500 and now 1250, p is 0.5; quadOut makes that 0.75, so a tween
    // from 0 to 100 stands at 75. A zero duration goes straight to 1 and is never divided by.
    double p = elapsed >= t.duration - 1e-6 ? 1.0 : elapsed / t.duration;
    double e = p >= 1 ? 1.0 : t.options.easing(p);
    for (const auto& c : t.channels)
      if (c.active) setProp(*object, c.prop, c.from + (c.to - c.from) * e);
    bool done = p >= 1;
    // Marked before the callbacks, so running() is already false inside them.
    if (done) t.dead = true;
    if (t.options.onUpdate && t.options.guard.alive()) {
      auto fn = t.options.onUpdate;
      fn();
    }
    if (done && tweens_[i].options.onComplete && tweens_[i].options.guard.alive()) {
      // Moved out because it runs once, while onUpdate is copied to stay for the next turn.
      auto fn = std::move(tweens_[i].options.onComplete);
      fn();
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace engine::time
