// The device readings a gesture waits for. Where the device gives none, a press on the stage
// stands for a reading of the gesture's choice (one inside the tilt window, or a whole shake), so
// that no step can get stuck on a phone without an accelerometer.
#pragma once

#include <functional>
#include <memory>

#include "engine/events/accelerometer.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class StepScreen;

class Readings {
 public:
  using Handler = std::function<void(const engine::events::AccelerometerEvent&)>;

  /// Readings for `screen`; `supported` is whether the device gives readings (known when the
  /// screen is built).
  Readings(StepScreen& screen, bool supported);
  Readings(const Readings&) = delete;
  Readings& operator=(const Readings&) = delete;

  /// Hands every reading (or, without readings, `standIn` at every stage press) to `fn` until
  /// stop(); a second listen replaces the first.
  void listen(Handler fn, engine::events::AccelerometerEvent standIn);
  void stop();
  bool listening() const { return listening_; }
  bool supported() const { return supported_; }

 private:
  StepScreen& screen_;
  bool supported_;
  std::shared_ptr<engine::events::Accelerometer> acc_;
  engine::events::Connection reading_, tap_;
  bool listening_ = false;
};

}  // namespace game::kit
