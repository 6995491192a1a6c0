/*
 * Steps a clip forward while the pointer is held down on the stage. start() notes the clip's
 * current frame and, at once or after the arm delay, arm() connects the stage's press, release and
 * deactivate events and the screen's frame event. press() and release() switch the holding state
 * and the loop sound, and tick() reads that state to move the clip. At the end frame the clip
 * either jumps back and drives on, or finish() disconnects everything and then calls back.
 */
#include "game/kit/gestures/hold_to_drive.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Frame;

HoldToDrive::HoldToDrive(StepScreen& screen, std::shared_ptr<engine::display::Clip> clip,
                         DriveParams params, std::function<void()> done)
    : screen_(screen), clip_(clip), params_(std::move(params)), done_(std::move(done)) {}

HoldToDrive::~HoldToDrive() {
  stop();
}

void HoldToDrive::start() {
  auto clip = clip_.lock();
  if (!screen_.stage() || !clip || running_) return;
  running_ = true;
  holding_ = false;
  count_ = 0;
  startFrame_ = clip->currentFrame().number();
  if (params_.indicator) params_.indicator->gotoAndStop(Frame(1));
  if (params_.armDelayMs > 0)
    armTimer_ = screen_.setTimeout(params_.armDelayMs, [this] {
      // The timer has fired, so its id is dropped before arming; stop() would otherwise cancel an
      // id that is no longer pending.
      armTimer_ = 0;
      arm();
    });
  else
    arm();
}

void HoldToDrive::arm() {
  auto* st = screen_.stage();
  if (!st) return;
  if (params_.pageHandCursor) {
    if (auto* h = screen_.host()) h->setPageHandCursor(true);
  }
  const auto guard = screen_.guard();
  down_ = st->on(
      ev::MOUSE_DOWN, [this](ev::Event&) { press(); }, {}, guard);
  up_ = st->on(
      ev::MOUSE_UP, [this](ev::Event&) { release(); }, {}, guard);
  // The finger is gone when the app comes back from the background.
  deactivate_ = st->on(
      ev::DEACTIVATE, [this](ev::Event&) { release(); }, {}, guard);
  frame_ = screen_.on(
      ev::ENTER_FRAME, [this](ev::Event&) { tick(); }, {}, guard);
}

void HoldToDrive::stop() {
  if (!running_) return;
  running_ = false;
  // A pending arm delay is cancelled, or its callback would still connect the listeners after the
  // stop.
  if (armTimer_) engine::Runtime::current().timers().cancel(armTimer_);
  armTimer_ = 0;
  if (auto* h = screen_.host()) {
    // The host has one looping effect for all, so it is silenced only if a hold is under way here;
    // holding_ must therefore be read before it is cleared below.
    if (holding_ && !params_.loopSound.empty()) h->stopCommon();
    if (params_.pageHandCursor) h->setPageHandCursor(false);
  }
  holding_ = false;
  down_.disconnect();
  up_.disconnect();
  deactivate_.disconnect();
  frame_.disconnect();
}

void HoldToDrive::press() {
  holding_ = true;
  if (!params_.loopSound.empty()) {
    if (auto* h = screen_.host()) {
      h->stopCommon();
      h->commonSnd(params_.loopSound);
    }
  }
}

void HoldToDrive::release() {
  if (holding_ && !params_.loopSound.empty()) {
    if (auto* h = screen_.host()) h->stopCommon();
  }
  holding_ = false;
  count_ = 0;
}

void HoldToDrive::tick() {
  if (!holding_) return;
  auto* st = screen_.stage();
  // A finger that left the window without a release reaching us counts as released.
  if (st && !st->pointerDown()) {
    release();
    return;
  }
  auto clip = clip_.lock();
  if (!clip) {
    stop();
    return;
  }
  // With a pace of 3, two ticks return here and the third moves the clip; a pace of 0 or less
  // works as 1. release() zeroes the count, so a partly counted step is lost.
  if (++count_ < std::max(1, params_.pace)) return;
  count_ = 0;
  clip->nextFrame();
  ++driven_;
  const int at = clip->currentFrame().number();
  // The end must lie past the start frame, which also keeps the division below from a zero
  // divisor.
  if (params_.indicator && params_.endFrame > startFrame_) {
    const int frames = params_.indicator->totalFrames();
    // Starting at 1 with the end at 101, frame 51 gives 0.5; a 21-frame indicator then goes to 1 +
    // int(0.5 * 20 + 0.5) = 11. The clamp holds it on its last frame if the clip runs past the
    // end.
    const double done = double(at - startFrame_) / double(params_.endFrame - startFrame_);
    params_.indicator->gotoAndStop(
        Frame(std::clamp(1 + int(done * (frames - 1) + 0.5), 1, frames)));
  }
  const bool end = params_.exactEnd ? at == params_.endFrame : at >= params_.endFrame;
  if (!end) return;
  if (params_.loop) {
    // The listeners and the hold stay as they are, so the next ticks drive on from here without a
    // new press.
    clip->gotoAndStop(Frame(params_.loopFrom));
    return;
  }
  finish();
}

void HoldToDrive::finish() {
  // Stopping first clears running_, so the callback may call start() again at once.
  stop();
  engine::log::event("drive", {{"op", "end"}, {"frames", driven_}});
  // The callback may end the owner of this part: nothing of it is used after the call.
  if (auto done = done_) done();
}

}  // namespace game::kit
