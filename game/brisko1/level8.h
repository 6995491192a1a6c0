// Step 8 of the second brisko recipe: the stove. A tap on the knob lights the burner; the pan goes
// onto it, the brush is dipped in the melted butter and brushes the pan, the braid fries on one
// side and the other and is carried onto the plate. Every item is taken by its frame and stays on
// the finger until an area takes it.
#pragma once

#include <memory>

#include "engine/events/event_dispatcher.h"
#include "engine/time/tweens.h"
#include "game/kit/gestures/dip_drop.h"
#include "game/kit/gestures/tap_stop.h"
#include "game/kit/step_screen.h"

namespace game::brisko1 {

class level8 : public kit::StepScreen {
 public:
  level8();

  /// The pan at frames 2 (the pan is on the burner) and 31 (brushed): the slot is free again.
  void tweenfun();
  /// The bridge to the next item.
  void repeatfun1();

  int str = 1;     ///< the item taken last
  int nxtVar = 1;  ///< the item on offer
  double posX = 0, posY = 0;
  int countk = 1;  ///< 1 until the pan is on, 2 until it is brushed, then 3

  const kit::DipDrop& dip() const { return dip_; }
  const kit::TapStop& knob() const { return knob_; }

 private:
  void twenfk();
  void staonfun1();
  void twenf();
  void startfun();
  void itemfun1(int n);
  /// Whether the pan holds where it waits for item `n` (a drop while it still plays is refused,
  /// so that a slow pan never swallows the braid).
  bool panWaitsFor(int n) const;
  std::shared_ptr<engine::display::Clip> item(int n) const;
  /// The offered item swells a little and back until it is pressed, as at the stations.
  void breathe(const std::shared_ptr<engine::display::Clip>& it);
  void breatheTo(bool swollen);
  void stopBreathing();

  kit::DipDrop dip_;
  kit::TapStop knob_;
  engine::events::Connection press_;
  std::weak_ptr<engine::display::Clip> breathing_;
  double breathScale_ = 1;
  engine::time::TweenId breathTween_ = 0;
};

}  // namespace game::brisko1
