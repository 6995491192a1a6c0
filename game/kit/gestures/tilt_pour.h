// Tilt-pour: an item parked over a timeline turns to its pour angle once the device is tilted
// into a window of readings (both bounds exclusive); when the turn completes the item is hidden
// and the timeline, raised above its siblings, plays on. A reading past the undo bounds while it
// turns cancels the turn (its end never comes): the item turns back from where it was and the
// timeline is set back to the frame it stood at when the turn began. A part of its own, so that
// stations and other screens pour the same way.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/clip.h"
#include "engine/time/tweens.h"
#include "game/kit/gestures/readings.h"

namespace game::kit {

class StepScreen;

struct TiltParams {
  double low = 0.3, high = 0.7;  ///< the window of x readings, both bounds exclusive
  double undoBelow = 0.3;        ///< a reading below this cancels a turn
  double undoAbove = 1e9;        ///< and one above this (a window on the negative side)
  double angle = -60;            ///< the pour angle
  double seconds = 1;            ///< the turn, either way
};

class TiltPour {
 public:
  /// `changed(turning)` runs when a turn begins (true) or is cancelled (false), `poured` once the
  /// timeline plays on; both may be empty.
  TiltPour(StepScreen& screen, bool supported, TiltParams params,
           std::function<void(bool turning)> changed, std::function<void()> poured);
  ~TiltPour();
  TiltPour(const TiltPour&) = delete;
  TiltPour& operator=(const TiltPour&) = delete;

  /// Waits for the tilt of `item` (upright at its parking place) over `timeline`.
  void start(const std::shared_ptr<engine::display::DisplayObject>& item,
             const std::shared_ptr<engine::display::Clip>& timeline);
  /// Stops listening (a turn under way runs on to its end, which then does nothing).
  void stop();
  /// One reading's x (the part's own listener comes here too).
  void reading(double x);
  bool turning() const { return turning_; }
  bool waiting() const { return readings_.listening(); }
  /// The timeline's frame when the turn began.
  int savedFrame() const { return savedFrame_; }

 private:
  void turned();

  StepScreen& screen_;
  Readings readings_;
  TiltParams params_;
  std::function<void(bool)> changed_;
  std::function<void()> poured_;
  std::weak_ptr<engine::display::DisplayObject> item_;
  std::weak_ptr<engine::display::Clip> timeline_;
  engine::time::TweenId turn_ = 0;
  bool turning_ = false;
  int savedFrame_ = 1;
};

}  // namespace game::kit
