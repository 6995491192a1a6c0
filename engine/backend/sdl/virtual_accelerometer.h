// The desktop's stand-in for a device accelerometer, so every step can be finished without one:
// arrow keys tilt the "device", a shake key shakes it, and dragging on the stage while a step
// listens tilts it too. Readings are in g in the landscape frame: lying flat reads (0, 0, 1); the
// right edge lowered reads a negative x, the top edge lowered a negative y.
#pragma once

namespace engine::backend::sdl {

class VirtualAccelerometer {
 public:
  enum class Control { Left, Right, Up, Down, Shake };

  void press(Control c) { held_[int(c)] = true; }
  void release(Control c) { held_[int(c)] = false; }
  void releaseAll();
  /// A drag on the stage: the offset from where the pointer went down tilts the device, a full
  /// tilt at kDragRange stage units.
  void dragStart(double x, double y);
  void dragMove(double x, double y);
  void dragEnd();

  /// Advances the motion by `ms` and returns the reading.
  void update(double ms);
  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }

  static constexpr double kMaxTiltDeg = 60;
  static constexpr double kTiltSpeedDegPerS = 180;
  static constexpr double kDragRange = 320;
  static constexpr double kShakeHz = 6;
  static constexpr double kShakeG = 1.6;

 private:
  bool held_[5] = {false, false, false, false, false};
  double tiltX_ = 0, tiltY_ = 0;  ///< degrees: right edge down, top edge down
  bool dragging_ = false;
  double dragX0_ = 0, dragY0_ = 0, dragDx_ = 0, dragDy_ = 0;
  double shakePhase_ = 0;
  double x_ = 0, y_ = 0, z_ = 1;
};

}  // namespace engine::backend::sdl
