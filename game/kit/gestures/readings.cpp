/*
 * Passes readings to one handler, from the accelerometer where it is supported and otherwise from
 * stage presses that each deliver the same fixed reading.
 */
#include "game/kit/gestures/readings.h"

#include "engine/display/stage.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;

Readings::Readings(StepScreen& screen, bool supported) : screen_(screen), supported_(supported) {}

void Readings::listen(Handler fn, ev::AccelerometerEvent standIn) {
  // Both sources are disconnected first, so a second listen leaves no earlier handler attached.
  stop();
  listening_ = true;
  if (supported_) {
    // Created on the first supported listen and kept for later ones.
    if (!acc_) acc_ = ev::Accelerometer::create();
    reading_ = acc_->on(
        ev::UPDATE,
        [fn](ev::Event& e) {
          if (auto* a = dynamic_cast<ev::AccelerometerEvent*>(&e)) fn(*a);
        },
        {}, screen_.guard());
    return;
  }
  auto* st = screen_.stage();
  if (!st) return;
  tap_ = st->on(
      ev::MOUSE_DOWN,
      [fn, standIn](ev::Event&) {
        ev::AccelerometerEvent reading(standIn.accelerationX, standIn.accelerationY,
                                       standIn.accelerationZ);
        fn(reading);
      },
      {}, screen_.guard());
}

void Readings::stop() {
  listening_ = false;
  reading_.disconnect();
  tap_.disconnect();
}

}  // namespace game::kit
