/*
 * Collects the two halves of a shake from the readings and, once both are set, hides the item,
 * plays the timeline on and reports the shake.
 */
#include "game/kit/gestures/shake_in.h"

#include "engine/log/log.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;

ShakeIn::ShakeIn(StepScreen& screen, bool supported, ShakeParams params,
                 std::function<void()> shaken)
    : screen_(screen), readings_(screen, supported), params_(params), shaken_(std::move(shaken)) {}

ShakeIn::~ShakeIn() {
  stop();
}

void ShakeIn::start(const std::shared_ptr<DisplayObject>& item,
                    const std::shared_ptr<Clip>& timeline) {
  item_ = item;
  timeline_ = timeline;
  // A half left over from an earlier run must not count towards the first shake of this one.
  first_ = second_ = false;
  // Without readings a press stands for a whole shake.
  readings_.listen([this](const ev::AccelerometerEvent& a) { reading(a); },
                   ev::AccelerometerEvent(0, -params_.threshold * 2, 1));
}

void ShakeIn::stop() {
  readings_.stop();
}

bool ShakeIn::reading(const ev::AccelerometerEvent& a) {
  const double t = params_.threshold;
  if (a.accelerationX > t || a.accelerationY < t || a.accelerationZ < t) first_ = true;
  if (a.accelerationX < -t || a.accelerationY < -t || a.accelerationZ < -t) second_ = true;
  // The halves stay set between readings, so they may come from different ones; clearing both
  // makes the next shake start afresh.
  if (!(first_ && second_)) return false;
  first_ = second_ = false;
  ++shakes_;
  if (auto it = item_.lock()) it->setVisible(false);
  if (auto tl = timeline_.lock()) {
    // Only a direct child of the screen is raised; a timeline nested deeper plays on in its place.
    if (params_.raisesTimeline && tl->parent() == &screen_) screen_.raiseToTop(*tl);
    // While the segment still plays this changes nothing: the shake is used up.
    tl->play();
  }
  engine::log::event("shake", {{"op", "shake"}, {"shakes", shakes_}});
  if (shaken_) shaken_();
  return true;
}

}  // namespace game::kit
