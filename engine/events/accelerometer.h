// The accelerometer: a source of readings (a device sensor, the desktop's virtual accelerometer,
// or readings injected by tests and harness scripts) and Accelerometer objects that game code
// makes and listens to. Readings are in g, in the landscape frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/events/event_dispatcher.h"

namespace engine::events {

class Accelerometer;

/// The runtime's one accelerometer source. Readings are delivered in the input phase of a turn
/// (Runtime posts them); deliver() sends one to every live Accelerometer.
class AccelerometerSource {
 public:
  /// Whether readings can come (a sensor, or the virtual accelerometer of the desktop).
  bool isSupported() const { return supported_; }
  void setSupported(bool supported) { supported_ = supported; }
  /// Sends one reading to every live Accelerometer, in order of creation.
  void deliver(double x, double y, double z, double timestampMs);
  /// The last reading delivered (0, 0, 0 before the first).
  double lastX() const { return last_[0]; }
  double lastY() const { return last_[1]; }
  double lastZ() const { return last_[2]; }
  /// Number of Accelerometer objects with an update listener (the desktop stand-in uses it to
  /// know whether a step is listening).
  int listening() const;

  /// The source of the running game on this thread (nullptr when none); Accelerometer::create()
  /// without a source uses it.
  static AccelerometerSource* current();
  /// Makes `source` current and returns the one it replaces (the game's runtime does this).
  static AccelerometerSource* makeCurrent(AccelerometerSource* source);

 private:
  friend class Accelerometer;
  bool supported_ = false;
  double last_[3] = {0, 0, 0};
  std::vector<std::weak_ptr<Accelerometer>> sensors_;
};

/// One accelerometer object, as a step screen makes it: listen for UPDATE (AccelerometerEvent).
/// Make it with Accelerometer::create(); it receives readings while it lives.
class Accelerometer : public EventDispatcher, public std::enable_shared_from_this<Accelerometer> {
 public:
  /// A new accelerometer fed by the current runtime's source.
  static std::shared_ptr<Accelerometer> create();
  /// A new accelerometer fed by `source`.
  static std::shared_ptr<Accelerometer> create(AccelerometerSource& source);
  /// Whether the current runtime's source is supported.
  static bool isSupported();

 private:
  Accelerometer() = default;
};

}  // namespace engine::events
