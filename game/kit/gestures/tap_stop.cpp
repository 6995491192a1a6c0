/*
 * Arms a named area of the screen for a single tap. The tap disarms it and then carries out the
 * action in a fixed order: the clip, the sound, the callback.
 */
#include "game/kit/gestures/tap_stop.h"

#include "engine/log/log.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Frame;

TapStop::TapStop(StepScreen& screen, std::string area, TapStopAction action)
    : screen_(screen), area_(std::move(area)), action_(std::move(action)) {}

void TapStop::arm() {
  auto area = screen_.find(area_);
  // Without the area the stop stays unarmed and only a debug line tells of it.
  if (!area) {
    engine::log::debug("[tap stop] no tap area " + area_);
    return;
  }
  armed_ = true;
  area->setMouseEnabled(true);
  area->setHandCursor(true);
  press_ = area->on(
      ev::MOUSE_DOWN, [this](ev::Event&) { tapped(); }, {}, screen_.guard());
}

void TapStop::disarm() {
  armed_ = false;
  press_.disconnect();
  if (auto area = screen_.find(area_)) area->setHandCursor(false);
}

void TapStop::tapped() {
  if (!armed_) return;
  // Disarming comes before the action, so the callback can arm the same stop again without that
  // being undone.
  disarm();
  ++taps_;
  engine::log::event("tap stop", {{"area", area_}});
  if (!action_.clip.empty()) {
    if (auto clip = std::dynamic_pointer_cast<engine::display::Clip>(screen_.find(action_.clip))) {
      // Frame 12 with play runs on from 12, and without play holds at 12; frame 0 with play goes
      // on from where the clip stands.
      if (action_.gotoFrame > 0 && action_.play)
        clip->gotoAndPlay(Frame(action_.gotoFrame));
      else if (action_.gotoFrame > 0)
        clip->gotoAndStop(Frame(action_.gotoFrame));
      else if (action_.play)
        clip->play();
    }
  }
  if (!action_.sound.empty()) {
    if (auto* h = screen_.host()) h->playSound(action_.sound);
  }
  // The callback may end the owner of this part: nothing of it is used after the call.
  if (auto then = action_.then) then();
}

}  // namespace game::kit
