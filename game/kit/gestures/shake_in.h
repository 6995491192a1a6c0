// Shake-in: an item parked over a timeline is shaken in, one segment of the timeline per whole
// shake. A reading beyond the threshold one way sets the first half of a shake, one beyond it the
// other way the second (one reading may set both); when both are set they clear, the item is
// hidden and the timeline, raised above its siblings, plays on to its next stop. A shake while
// the timeline still plays changes nothing. A part of its own, for stations and other screens.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/clip.h"
#include "game/kit/gestures/readings.h"

namespace game::kit {

class StepScreen;

struct ShakeParams {
  double threshold = 0.2;      ///< how far past 0 a reading sets a half (strictly)
  bool raisesTimeline = true;  ///< a shake raises the timeline above its siblings
};

class ShakeIn {
 public:
  /// `shaken` runs after each whole shake (may be empty).
  ShakeIn(StepScreen& screen, bool supported, ShakeParams params, std::function<void()> shaken);
  ~ShakeIn();
  ShakeIn(const ShakeIn&) = delete;
  ShakeIn& operator=(const ShakeIn&) = delete;

  /// Listens for shakes of `item` (may be null: nothing to hide) over `timeline` (both halves
  /// clear) until stop().
  void start(const std::shared_ptr<engine::display::DisplayObject>& item,
             const std::shared_ptr<engine::display::Clip>& timeline);
  void stop();
  /// One reading; true when it completes a shake.
  bool reading(const engine::events::AccelerometerEvent& a);
  bool firstHalf() const { return first_; }
  bool secondHalf() const { return second_; }
  int shakes() const { return shakes_; }

 private:
  StepScreen& screen_;
  Readings readings_;
  ShakeParams params_;
  std::function<void()> shaken_;
  std::weak_ptr<engine::display::DisplayObject> item_;
  std::weak_ptr<engine::display::Clip> timeline_;
  bool first_ = false, second_ = false;
  int shakes_ = 0;
};

}  // namespace game::kit
