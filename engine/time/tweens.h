// Tweens of display-object properties, time-based and updated once per turn.
//
// - start values are captured when the tween starts (after its delay);
// - a new tween of a property of an object takes that property from any running tween of that
//   object (the overwrite table is keyed by object and property);
// - a tween left with no property is dropped without its completion;
// - a tween whose object is gone (or destroy()ed) ends silently, without completion;
// - completion runs after the final values are set, in the tweens phase of the turn.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/events/lifetime.h"
#include "engine/time/easing.h"

namespace engine::display {
class DisplayObject;
}

namespace engine::time {

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

struct PropTarget {
  Prop prop;
  double value;
};

/// A tween's id: never 0.
using TweenId = uint64_t;

struct TweenOptions {
  Easing easing = ease::quadOut;
  double delaySeconds = 0;
  std::function<void()> onComplete{};
  std::function<void()> onUpdate{};
  /// Completion and update calls are dropped once this expires (the object tweened is always a
  /// guard of its own).
  events::Guard guard{};
};

class Tweens {
 public:
  /// Tweens `object`'s properties to `targets` over `seconds` (0: the final values and the
  /// completion come with the next update, in this turn or the next). Returns the tween's id.
  TweenId to(const std::shared_ptr<display::DisplayObject>& object, double seconds,
             std::initializer_list<PropTarget> targets, TweenOptions options = {});
  TweenId to(const std::shared_ptr<display::DisplayObject>& object, double seconds,
             const std::vector<PropTarget>& targets, TweenOptions options = {});
  /// Tweens from the given values to the current ones.
  TweenId from(const std::shared_ptr<display::DisplayObject>& object, double seconds,
               std::initializer_list<PropTarget> starts, TweenOptions options = {});
  /// Ends a tween without completion; returns whether it was running.
  bool cancel(TweenId id);
  /// Ends every tween of `object` without completion.
  void cancelAll(const display::DisplayObject& object);
  bool running(TweenId id) const;
  /// Whether any running tween animates `prop` of `object`.
  bool isTweening(const display::DisplayObject& object, Prop prop) const;
  size_t size() const { return tweens_.size(); }
  void clear() { tweens_.clear(); }

  // --- driven by the Runtime
  void setNow(double nowMs) { now_ = nowMs; }
  /// Applies every running tween at `nowMs` and completes the finished ones.
  void update(double nowMs);

 private:
  struct Channel {
    Prop prop;
    double from;
    double to;
    bool active;
  };
  struct Tween {
    TweenId id;
    std::weak_ptr<display::DisplayObject> object;
    const display::DisplayObject* key;
    events::Guard objectGuard;
    double start;     ///< ms, after the delay
    double duration;  ///< ms
    bool started;
    bool fromMode;
    bool dead = false;
    std::vector<Channel> channels;
    TweenOptions options;
  };
  void take(const display::DisplayObject* key, Prop prop, TweenId except);
  std::vector<Tween> tweens_;
  double now_ = 0;
  uint64_t nextId_ = 1;
};

/// Reads/writes one tweenable property.
double getProp(const display::DisplayObject& o, Prop p);
void setProp(display::DisplayObject& o, Prop p, double v);

}  // namespace engine::time
