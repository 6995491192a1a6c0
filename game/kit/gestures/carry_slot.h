// The carry slot: the one thing on the finger. A release tries the accept rules in their order
// (an area, how it is met, whether it takes this item now, what the drop does); the first rule
// that takes the item empties the slot and acts. A release that no rule takes follows the miss
// policy: home again, a rest place, or on the finger until a release that is taken. A timeline
// that hands an item back puts it on the finger again (re-grab).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class StepScreen;

struct AcceptRule {
  std::string area;  ///< a dotted path from the screen
  /// How the area is met: the bounding boxes meet (else the pointer must be inside the area).
  bool bounds = true;
  /// Whether the area also takes a drop while hidden.
  bool whileHidden = false;
  /// Whether the area takes this item now (empty: always).
  std::function<bool(engine::display::DisplayObject& item, engine::display::DisplayObject& area)>
      accepts;
  /// What the drop does (the slot is empty and the drag ended when it runs).
  std::function<void(engine::display::DisplayObject& item, engine::display::DisplayObject& area)>
      action;
};

enum class CarryMiss {
  ReturnHome,    ///< flies back to where it was taken, then `onHome`
  StayOnFinger,  ///< keeps following the pointer
  RestAt,        ///< flies to the rest place, then `onHome`
};

struct CarryParams {
  std::vector<AcceptRule> rules;
  CarryMiss miss = CarryMiss::ReturnHome;
  engine::display::Point rest;
  double returnSeconds = 1;
  std::function<void(engine::display::DisplayObject& item)> onHome;
  /// A release that no rule takes, as the item leaves the finger (before its flight).
  std::function<void(engine::display::DisplayObject& item)> onMiss;
};

class CarrySlot {
 public:
  CarrySlot(StepScreen& screen, CarryParams params);
  CarrySlot(const CarrySlot&) = delete;
  CarrySlot& operator=(const CarrySlot&) = delete;

  /// Puts `item` on the finger (locked to the pointer) and remembers where it stood; false when
  /// the slot already holds something.
  bool take(const std::shared_ptr<engine::display::DisplayObject>& item);
  /// An item handed back by a timeline goes on the finger again, at the pointer; without
  /// `armRelease` it only rides there until `armRelease()`.
  bool regrab(const std::shared_ptr<engine::display::DisplayObject>& item, bool armRelease = true);
  /// Arms the release of the item on the finger (once: a second call changes nothing).
  void armRelease();
  bool releaseArmed() const { return up_.connected(); }
  std::shared_ptr<engine::display::DisplayObject> held() const { return held_.lock(); }
  bool empty() const { return !held(); }
  /// The release of the item in hand (also called by the slot's own release listener).
  void release();

 private:
  bool meets(const AcceptRule& rule, engine::display::DisplayObject& item,
             engine::display::DisplayObject& area) const;
  void hold(const std::shared_ptr<engine::display::DisplayObject>& item, bool armRelease);

  StepScreen& screen_;
  CarryParams params_;
  std::weak_ptr<engine::display::DisplayObject> held_;
  engine::display::Point home_;
  engine::events::Connection up_;
};

}  // namespace game::kit
