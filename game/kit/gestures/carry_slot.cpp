/*
 * Moves one item with the pointer and decides on release where it ends up. take() and regrab()
 * fill the slot through hold(), armRelease() connects the mouse-up listener, and release() walks
 * the rules or applies the miss policy. The slot refers to the item weakly, so it counts as empty
 * once the item is destroyed.
 */
#include "game/kit/gestures/carry_slot.h"

#include "engine/display/container.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "game/kit/gestures/bounds.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::DisplayObject;

CarrySlot::CarrySlot(StepScreen& screen, CarryParams params)
    : screen_(screen), params_(std::move(params)) {}

bool CarrySlot::take(const std::shared_ptr<DisplayObject>& item) {
  if (!item || !empty()) return false;
  // Only take() sets the home place, in the parent's coordinates; after a regrab() a miss still
  // flies to the place of the last take().
  home_ = {item->x(), item->y()};
  hold(item, true);
  return true;
}

bool CarrySlot::regrab(const std::shared_ptr<DisplayObject>& item, bool armRelease) {
  if (!item || !empty()) return false;
  if (auto* st = screen_.stage()) {
    if (auto* parent = item->parent()) {
      const auto local = parent->globalToLocal({st->mouseX(), st->mouseY()});
      item->setPosition(local.x, local.y);
    }
  }
  item->setVisible(true);
  hold(item, armRelease);
  return true;
}

void CarrySlot::hold(const std::shared_ptr<DisplayObject>& item, bool armRelease) {
  held_ = item;
  item->startDrag(true);
  if (auto* parent = item->parent()) parent->raiseToTop(*item);
  if (armRelease) this->armRelease();
}

void CarrySlot::armRelease() {
  auto item = held();
  if (!item || up_.connected()) return;
  up_ = item->on(
      ev::MOUSE_UP, [this](ev::Event&) { release(); }, {}, screen_.guard());
}

bool CarrySlot::meets(const AcceptRule& rule, DisplayObject& item, DisplayObject& area) const {
  if (!rule.whileHidden) {
    // An area can be visible itself yet sit in a hidden container, so its ancestors are checked
    // too, up to but not including the screen.
    for (const DisplayObject* p = &area; p && p != &screen_; p = p->parent()) {
      if (!p->visible()) return false;
    }
  }
  if (!rule.bounds) {
    auto* st = screen_.stage();
    return st && area.hitTestPoint(st->mouseX(), st->mouseY());
  }
  return boundsMeet(item, area);
}

void CarrySlot::release() {
  auto item = held();
  if (!item || !up_.connected()) return;
  for (const auto& rule : params_.rules) {
    auto area = screen_.find(rule.area);
    if (!area || !meets(rule, *item, *area)) continue;
    if (rule.accepts && !rule.accepts(*item, *area)) continue;
    // The slot is emptied before the action runs, so the action may fill it again; clearing it
    // afterwards would wipe that new hold.
    item->stopDrag();
    up_.disconnect();
    held_.reset();
    engine::log::event("carry", {{"op", "taken"}, {"item", item->name()}, {"by", rule.area}});
    if (rule.action) rule.action(*item, *area);
    return;
  }
  if (params_.miss == CarryMiss::StayOnFinger) return;
  item->stopDrag();
  up_.disconnect();
  held_.reset();
  engine::log::event("carry", {{"op", "miss"}, {"item", item->name()}});
  if (params_.onMiss) params_.onMiss(*item);
  const engine::display::Point to = params_.miss == CarryMiss::RestAt ? params_.rest : home_;
  // The flight's callback holds the item weakly, so onHome is skipped if the item is gone by then.
  std::weak_ptr<DisplayObject> weak = item;
  screen_.flyTo(item, to, params_.returnSeconds, [this, weak] {
    auto back = weak.lock();
    if (back && params_.onHome) params_.onHome(*back);
  });
}

}  // namespace game::kit
