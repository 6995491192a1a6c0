// Dip-then-drop: an item carried on the finger that each area takes only at one of its frames.
// Dropped into a side bowl at its fresh frame it is hidden while the side bowl plays; the side
// bowl's script then hands it back (`truefun1`), changed, onto the finger, and only the main
// target takes it now. The timelines of a step hand an item back the same way as often as they
// need (`truefun2` ... `truefun4` of the stove), with or without its release armed. A release that
// no area takes leaves the item on the finger. Built on the carry slot, for station steps and a
// recipe's own screens alike.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "game/kit/gestures/carry_slot.h"
#include "game/kit/station_table.h"

namespace game::kit {

class StepScreen;

/// An area that takes the carried item at one of its frames.
struct FrameDrop {
  /// A dotted path from the screen ("bowl.bowlhit"); a clip's whole bounds when it names the clip
  /// ("bowl1").
  std::string area;
  int frame = 0;     ///< the carried item's frame that the area takes (0: any)
  std::string item;  ///< the only item it takes, by instance name (empty: any)
  /// Whether the area takes a drop now (empty: always), e.g. only while its timeline holds.
  std::function<bool()> open;
  /// The clip that plays once the item is in (a dotted path; empty: none), on from the frame it
  /// holds or from `playFrom`.
  std::string plays;
  int playFrom = 0;
  /// Runs after the drop (the hint hand and the item are hidden, the clip plays).
  std::function<void(engine::display::Clip& item)> then;
};

/// A timeline callback of the screen that hands the item in the slot back.
struct HandBack {
  std::string callback;     ///< "truefun1"
  int frame = 0;            ///< the frame the item shows from now (0: as it is)
  bool onFinger = true;     ///< put on the finger again (false: it rides there already)
  bool armsRelease = true;  ///< its release is armed (false: it only rides along)
  bool hints = true;        ///< the hint hand is raised at `hint`
  Place hint = Place::bowl({0, 0});
  /// Runs first (the stove's pan plays on before the item comes back).
  std::function<void()> before;
};

struct DipDropParams {
  std::vector<FrameDrop> drops;  ///< tried in order
  std::vector<HandBack> handBacks;
};

class DipDrop {
 public:
  /// Registers the hand-backs as callbacks of `screen`.
  DipDrop(StepScreen& screen, DipDropParams params);
  DipDrop(const DipDrop&) = delete;
  DipDrop& operator=(const DipDrop&) = delete;

  /// Puts `item` in the slot and on the finger, at `frame` when set, its release armed; false
  /// when the slot is taken (an item stays in it, also hidden in a timeline, until `free()`).
  bool take(const std::shared_ptr<engine::display::Clip>& item, int frame = 0);
  /// The slot is free for the next take.
  void free();
  /// The item in the slot, on the finger or inside a timeline (null: free).
  std::shared_ptr<engine::display::Clip> inSlot() const { return item_.lock(); }
  bool onFinger() const { return !carry_.empty(); }
  bool releaseArmed() const { return carry_.releaseArmed(); }
  /// The hand-back named `callback` (also what the timeline's call runs).
  void handBack(const std::string& callback);

 private:
  CarryParams carryParams();
  void dropped(const FrameDrop& drop, engine::display::DisplayObject& item);
  engine::display::Point placeOf(const Place& p) const;

  StepScreen& screen_;
  DipDropParams params_;
  CarrySlot carry_;
  std::weak_ptr<engine::display::Clip> item_;
};

}  // namespace game::kit
