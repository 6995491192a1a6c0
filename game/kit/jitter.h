// The shake of a good: a decaying jitter around where it stands, one step per frame tick.
#pragma once

#include <map>
#include <memory>

#include "engine/display/display_object.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/lifetime.h"

namespace game::kit {

class Jitter {
 public:
  /// `settle`: a finished jitter puts the object back at its rest point; otherwise it stays where
  /// the last step left it. The jitters end with `owner`'s lifetime.
  Jitter(bool settle, engine::events::Guard owner) : settle_(settle), owner_(std::move(owner)) {}

  /// Jitters `target` for `frames` ticks by at most `maxAmount` units; a shake started while one
  /// runs takes the displaced position as its rest point and adds its frames.
  void shake(const std::shared_ptr<engine::display::DisplayObject>& target, int frames,
             double maxAmount);
  /// Whether `mc` is jittering now.
  bool shaking(const engine::display::DisplayObject& mc) const;

 private:
  struct Shaking {
    std::weak_ptr<engine::display::DisplayObject> object;
    double restX = 0, restY = 0;
    int left = 0;
    double amount = 30;
    engine::events::Connection tick;
  };
  bool settle_;
  engine::events::Guard owner_;
  std::map<const engine::display::DisplayObject*, Shaking> shakes_;
};

}  // namespace game::kit
