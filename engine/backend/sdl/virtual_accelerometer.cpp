/*
 * Turns held keys and pointer drags into a simulated accelerometer reading. The input methods only
 * record state; update() turns it into tilt angles and then into the x, y and z readings, so input
 * shows up only after the next update. Keys and drags share the same tilt, so when a drag ends the
 * device swings back from where the drag left it.
 */
#include "engine/backend/sdl/virtual_accelerometer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine::backend::sdl {

namespace {

// Stops exactly at the target instead of overshooting. At 180 degrees per second, a 16 ms update
// moves at most 2.88 degrees.
double approach(double value, double target, double step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void VirtualAccelerometer::releaseAll() {
  std::fill(std::begin(held_), std::end(held_), false);
  dragEnd();
}

void VirtualAccelerometer::dragStart(double x, double y) {
  dragging_ = true;
  dragX0_ = x, dragY0_ = y;
  dragDx_ = dragDy_ = 0;
}

void VirtualAccelerometer::dragMove(double x, double y) {
  if (!dragging_) return;
  dragDx_ = x - dragX0_;
  dragDy_ = y - dragY0_;
}

void VirtualAccelerometer::dragEnd() {
  dragging_ = false;
  dragDx_ = dragDy_ = 0;
}

void VirtualAccelerometer::update(double ms) {
  const double step = kTiltSpeedDegPerS * ms / 1000;
  const auto held = [&](Control c) { return held_[int(c)]; };
  // Opposite keys held together cancel to a target of 0.
  double targetX =
      (held(Control::Right) ? kMaxTiltDeg : 0) - (held(Control::Left) ? kMaxTiltDeg : 0);
  double targetY = (held(Control::Up) ? kMaxTiltDeg : 0) - (held(Control::Down) ? kMaxTiltDeg : 0);
  if (dragging_) {
    // The drag follows the pointer at once, so quick strokes also shake.
    tiltX_ = std::clamp(dragDx_ / kDragRange, -1.0, 1.0) * kMaxTiltDeg;
    // Negated because stage y grows downward: dragging up 160 units gives a tilt of 30 degrees,
    // hence a y reading of -0.5.
    tiltY_ = std::clamp(-dragDy_ / kDragRange, -1.0, 1.0) * kMaxTiltDeg;
  } else {
    tiltX_ = approach(tiltX_, targetX, step);
    tiltY_ = approach(tiltY_, targetY, step);
  }
  const double rx = tiltX_ * M_PI / 180, ry = tiltY_ * M_PI / 180;
  x_ = -std::sin(rx);
  y_ = -std::sin(ry);
  z_ = std::cos(rx) * std::cos(ry);
  if (held(Control::Shake)) {
    shakePhase_ += 2 * M_PI * kShakeHz * ms / 1000;
    x_ += kShakeG * std::sin(shakePhase_);
    y_ += kShakeG * 0.5 * std::sin(shakePhase_ * 1.3);
  } else {
    // Starting again from phase 0 makes each new shake begin at zero offset.
    shakePhase_ = 0;
  }
}

}  // namespace engine::backend::sdl
