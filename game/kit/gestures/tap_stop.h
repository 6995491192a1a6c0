// Tap stops: a named child of a clip armed for one tap (the hand cursor, a press listener); the
// tap disarms it and then moves a clip to a frame and holds, or plays it on, plays a sound and
// calls back. A tap area that is not armed does nothing, so an early or a second tap is lost.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class StepScreen;

struct TapStopAction {
  /// The clip that moves (empty: none); a dotted path from the screen.
  std::string clip;
  int gotoFrame = 0;  ///< > 0: moves there and holds
  bool play = false;  ///< plays on (from `gotoFrame` when set)
  std::string sound;  ///< played through the host; empty: none
  std::function<void()> then;
};

class TapStop {
 public:
  /// The tap area `area` (a dotted path from `screen`) with its action.
  TapStop(StepScreen& screen, std::string area, TapStopAction action);
  TapStop(const TapStop&) = delete;
  TapStop& operator=(const TapStop&) = delete;

  /// Arms the area for its next tap (again after a tap: a stop that is reached once more).
  void arm();
  void disarm();
  bool armed() const { return armed_; }
  int taps() const { return taps_; }

 private:
  void tapped();

  StepScreen& screen_;
  std::string area_;
  TapStopAction action_;
  engine::events::Connection press_;
  bool armed_ = false;
  int taps_ = 0;
};

/// The bite area of bite-to-eat: x (and optionally y) between bounds, each bound inclusive or
/// exclusive.
struct BiteArea {
  double minX = 0, maxX = 0;
  bool hasY = false;
  double minY = 0, maxY = 0;
  bool inclusive = true;

  bool contains(double x, double y) const {
    const auto inside = [this](double v, double lo, double hi) {
      return inclusive ? v >= lo && v <= hi : v > lo && v < hi;
    };
    return inside(x, minX, maxX) && (!hasY || inside(y, minY, maxY));
  }
};

}  // namespace game::kit
