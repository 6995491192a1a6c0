/*
 * Turns an item to its pour angle on a tilt, then hides it and plays the timeline on. reading()
 * works as a switch on turning_: a reading inside the window begins the turn, one past the undo
 * bounds reverses a turn under way, and others change nothing. The tween's completion leads to
 * turned(), which ends the listening and starts the timeline.
 */
#include "game/kit/gestures/tilt_pour.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/kit/step_screen.h"

namespace game::kit {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

TiltPour::TiltPour(StepScreen& screen, bool supported, TiltParams params,
                   std::function<void(bool)> changed, std::function<void()> poured)
    : screen_(screen),
      readings_(screen, supported),
      params_(params),
      changed_(std::move(changed)),
      poured_(std::move(poured)) {}

TiltPour::~TiltPour() {
  stop();
}

// With the default window a press stands for x = (0.3 + 0.7) / 2 = 0.5.
void TiltPour::start(const std::shared_ptr<DisplayObject>& item,
                     const std::shared_ptr<Clip>& timeline) {
  item_ = item;
  timeline_ = timeline;
  turning_ = false;
  // Without readings a press stands for a reading strictly inside the window.
  readings_.listen(
      [this](const engine::events::AccelerometerEvent& a) { reading(a.accelerationX); },
      engine::events::AccelerometerEvent((params_.low + params_.high) / 2, 0, 1));
}

void TiltPour::stop() {
  readings_.stop();
}

void TiltPour::reading(double x) {
  auto it = item_.lock();
  if (!it || !readings_.listening()) return;
  auto& tweens = engine::Runtime::current().tweens();
  // With the defaults 0.5 begins a turn and 0.29 cancels it, while exactly 0.3 does neither, as
  // both comparisons are strict.
  if (x > params_.low && x < params_.high && !turning_) {
    turning_ = true;
    auto tl = timeline_.lock();
    // Taken before changed_ runs, as that callback may move the timeline and a cancel has to
    // return to this frame.
    savedFrame_ = tl ? tl->currentFrame().number() : 1;
    if (changed_) changed_(true);
    // From the angle it stands at: a turn begun again after a cancel starts where it was.
    turn_ = tweens.to(it, params_.seconds, {{Prop::Rotation, params_.angle}},
                      {.onComplete = [this] { turned(); }, .guard = screen_.guard()});
  } else if ((x < params_.undoBelow || x > params_.undoAbove) && turning_) {
    turning_ = false;
    it->setVisible(true);
    if (auto* p = it->parent()) p->raiseToTop(*it);
    // This tween takes the rotation over; the turn's end never comes.
    turn_ = tweens.to(it, params_.seconds, {{Prop::Rotation, 0}}, {.guard = screen_.guard()});
    if (auto tl = timeline_.lock()) tl->gotoAndStop(Frame(savedFrame_));
    if (changed_) changed_(false);
  }
}

void TiltPour::turned() {
  // turning_ is still set here, so it is the ended listening that keeps a later reading from
  // cancelling a finished pour.
  stop();
  if (auto it = item_.lock()) it->setVisible(false);
  auto tl = timeline_.lock();
  if (!tl) return;
  if (tl->parent() == &screen_) screen_.raiseToTop(*tl);
  tl->play();
  engine::log::event("tilt", {{"op", "poured"}});
  if (poured_) poured_();
}

}  // namespace game::kit
