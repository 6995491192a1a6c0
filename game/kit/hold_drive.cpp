/*
 * Steps a clip while the pointer is down until it stands on one of several end frames. After the
 * arm delay start() connects the stage's press, lift and deactivate events and the screen's frame
 * ticks; the first three set or clear down_, which onTick() checks before it moves the clip.
 */
#include "game/kit/hold_drive.h"

#include <algorithm>

#include "engine/display/stage.h"

namespace game::kit {

namespace ev = engine::events;

void HoldDrive::start(std::shared_ptr<engine::display::Clip> driven, std::function<void()> ended) {
  stop();
  driven_ = driven;
  ended_ = std::move(ended);
  armTimer_ = screen_.setTimeout(params_.armDelayMs, [this] {
    auto* st = screen_.stage();
    if (!st) return;
    if (auto* h = screen_.host()) h->setPageHandCursor(true);
    press_ = screen_.listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) {
      screen_.stopCommon();
      if (!params_.loop.empty()) screen_.commonSnd(params_.loop);
      down_ = true;
    });
    lift_ = screen_.listen(*st, ev::MOUSE_UP, [this](ev::Event&) { release(); });
    // A trip to the background is a release too.
    away_ = screen_.listen(*st, ev::DEACTIVATE, [this](ev::Event&) { release(); });
    tick_ = screen_.listen(screen_, ev::ENTER_FRAME, [this](ev::Event&) { onTick(); });
  });
}

void HoldDrive::release() {
  down_ = false;
  count_ = 0;
  screen_.stopCommon();
}

void HoldDrive::stop() {
  press_.disconnect();
  lift_.disconnect();
  tick_.disconnect();
  away_.disconnect();
  down_ = false;
  count_ = 0;
}

void HoldDrive::onTick() {
  if (!down_) return;
  auto* st = screen_.stage();
  // The stage's pointer state also catches a lift that came without an event.
  if (st && !st->pointerDown()) {
    release();
    return;
  }
  auto clip = driven_.lock();
  if (!clip) return;
  if (++count_ < std::max(1, params_.pace)) return;
  count_ = 0;
  clip->nextFrame();
  const int at = clip->currentFrame().number();
  // Only an exact match ends the drive, tested after the step: with an end at 40, a clip already
  // on 40 moves to 41 and goes on.
  if (std::find(params_.ends.begin(), params_.ends.end(), at) == params_.ends.end()) return;
  if (auto* h = screen_.host()) h->setPageHandCursor(false);
  screen_.stopCommon();
  stop();
  // The callback is moved out after stop(), so it may start a new drive with its own ended_.
  if (auto done = std::move(ended_)) done();
}

}  // namespace game::kit
