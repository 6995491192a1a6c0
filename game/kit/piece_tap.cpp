/*
 * Turns a press and a release on one piece into a single callback. arm() connects the listeners,
 * pressed_ links the two events, and disarm() undoes everything.
 */
#include "game/kit/piece_tap.h"

#include "engine/display/stage.h"

namespace game::kit {

namespace ev = engine::events;

void PieceTap::arm(const std::shared_ptr<engine::display::DisplayObject>& piece,
                   std::function<void()> tapped) {
  // Runs before the null check, so arming nullptr just disarms.
  disarm();
  if (!piece) return;
  piece_ = piece;
  tapped_ = std::move(tapped);
  piece->setHandCursor(true);
  down_ = piece->on(ev::MOUSE_DOWN, [this](ev::Event&) { pressed_ = true; });
  up_ = piece->on(ev::MOUSE_UP, [this](ev::Event&) {
    if (!pressed_) return;
    // Moved out first because disarm() clears tapped_. The callback runs last, so it can arm the
    // next piece without being disarmed again.
    auto done = std::move(tapped_);
    disarm();
    if (done) done();
  });
  // A release anywhere else ends the press (the piece's own release reaches the stage after it).
  if (auto* st = piece->stage())
    stageUp_ = st->on(ev::MOUSE_UP, [this](ev::Event&) { pressed_ = false; });
}

void PieceTap::disarm() {
  if (auto p = piece_.lock()) p->setHandCursor(false);
  piece_.reset();
  tapped_ = nullptr;
  pressed_ = false;
  down_.disconnect();
  up_.disconnect();
  stageUp_.disconnect();
}

}  // namespace game::kit
