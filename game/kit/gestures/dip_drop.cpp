/*
 * Adds frame-dependent drops and timeline hand-backs to a carry slot. Each drop becomes an accept
 * rule; a taken item is hidden by dropped() and comes back through handBack(). Two states run side
 * by side: carry_ knows what is on the finger, while item_ remembers the item through its hidden
 * time until free().
 */
#include "game/kit/gestures/dip_drop.h"

#include "engine/log/log.h"
#include "game/kit/step_screen.h"

namespace game::kit {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;

// carry_ is built from params_, which is declared before it. Its rules keep references to the
// entries of params_.drops, so that list must not change afterwards.
DipDrop::DipDrop(StepScreen& screen, DipDropParams params)
    : screen_(screen), params_(std::move(params)), carry_(screen, carryParams()) {
  for (const auto& back : params_.handBacks) {
    const std::string name = back.callback;
    screen_.setCallback(name, [this, name] { handBack(name); });
  }
}

CarryParams DipDrop::carryParams() {
  CarryParams p;
  p.miss = CarryMiss::StayOnFinger;
  for (const auto& drop : params_.drops) {
    AcceptRule rule;
    rule.area = drop.area;
    rule.accepts = [&drop](DisplayObject& item, DisplayObject&) {
      if (!drop.item.empty() && item.name() != drop.item) return false;
      if (drop.frame > 0) {
        auto* clip = dynamic_cast<Clip*>(&item);
        if (!clip || clip->currentFrame().number() != drop.frame) return false;
      }
      return !drop.open || drop.open();
    };
    rule.action = [this, &drop](DisplayObject& item, DisplayObject&) { dropped(drop, item); };
    p.rules.push_back(std::move(rule));
  }
  return p;
}

bool DipDrop::take(const std::shared_ptr<Clip>& item, int frame) {
  // Asking carry_ alone would not do: an item hidden in a timeline has left the finger but still
  // blocks a new take.
  if (!item || inSlot()) return false;
  if (frame > 0) item->gotoAndStop(Frame(frame));
  if (!carry_.take(item)) return false;
  item_ = item;
  return true;
}

void DipDrop::free() {
  item_.reset();
}

void DipDrop::dropped(const FrameDrop& drop, DisplayObject& item) {
  screen_.hideHint();
  item.setVisible(false);
  if (!drop.plays.empty()) {
    if (auto clip = std::dynamic_pointer_cast<Clip>(screen_.find(drop.plays))) {
      if (drop.playFrom > 0)
        clip->gotoAndPlay(Frame(drop.playFrom));
      else
        clip->play();
    }
  }
  if (drop.then) {
    if (auto* clip = dynamic_cast<Clip*>(&item)) drop.then(*clip);
  }
}

// A source that is not found leaves the bare offset. With an item at (300, 200) and an offset of
// (10, -20), the result is (310, 180).
engine::display::Point DipDrop::placeOf(const Place& p) const {
  std::shared_ptr<DisplayObject> from;
  switch (p.from) {
    case Place::From::Stage:
      return p.offset;
    case Place::From::Bowl:
      from = screen_.find("bowl");
      break;
    case Place::From::Item:
      from = inSlot();
      break;
    case Place::From::Clip:
      from = screen_.find(p.clip);
      break;
  }
  return from ? engine::display::Point{from->x() + p.offset.x, from->y() + p.offset.y} : p.offset;
}

void DipDrop::handBack(const std::string& callback) {
  for (const auto& back : params_.handBacks) {
    if (back.callback != callback) continue;
    if (back.before) back.before();
    auto item = inSlot();
    if (!item) return;
    if (back.hints) screen_.hintAt(placeOf(back.hint));
    if (back.frame > 0) item->gotoAndStop(Frame(back.frame));
    if (back.onFinger && carry_.empty()) carry_.regrab(item, back.armsRelease);
    // This matters for an item already riding unarmed from an earlier hand-back; right after a
    // regrab() that armed the release it changes nothing.
    if (back.armsRelease) carry_.armRelease();
    engine::log::event("dip drop", {{"op", "hand back"}, {"item", item->name()}, {"by", callback}});
    return;
  }
}

}  // namespace game::kit
