/*
 * Lets toppings be carried onto two cakes in an order fixed by kStates. startfun arms the visible
 * toppings at rest, itemfun1 starts a carry, and the slot's rules ask takes whether the current
 * row wants that group on that cake. A hit advances cnt and plays a bowl segment, whose end calls
 * tweenfun to free the hand and arm the rest. cnt decides what is accepted, while handhit and cntr
 * only steer the pointing hand.
 */
#include "game/cake/level9.h"

#include "engine/display/instance_name.h"
#include "engine/log/log.h"

namespace game::cake {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Frame;
using kit::Point;

namespace {

constexpr Point kGroup1{763.35, 377.4};
constexpr Point kGroup2{216.95, 396.4};
constexpr Point kGroup3{1048.45, 383.4};
constexpr Point kCake1{506.3, 257.4};
constexpr Point kCake2{284.3, 271.4};

}  // namespace

level9::level9()
    : StepScreen("cake.level9"),
      // Each cake takes what the state table gives it; a miss flies home (where an item at rest
      // was taken) and is offered again on arrival.
      slot_(*this, {.rules = {{.area = "bowl.bowlhit1",
                               .accepts = [this](auto&, auto&) { return takes(1); },
                               .action = [this](auto&, auto&) { accepted(); }},
                              {.area = "bowl.bowlhit2",
                               .accepts = [this](auto&, auto&) { return takes(2); },
                               .action = [this](auto&, auto&) { accepted(); }}},
                    .onHome =
                        [this](engine::display::DisplayObject& back) {
                          // Home again, so the item leaves flying_ before startfun runs; otherwise
                          // startfun would skip it and it could not be picked up.
                          flying_.erase(engine::display::instanceNumber(back.name(), "item"));
                          if (auto* parent = back.parent()) parent->raiseToTop(back);
                          startfun();
                        },
                    .onMiss =
                        [this](engine::display::DisplayObject&) {
                          // The hand is free as soon as the miss happens, so another topping can
                          // be taken while this one, listed in flying_, is still on its way back.
                          dummy_mc.reset();
                          flying_.insert(str);
                        }}) {
  setCallback("tweenfun", [this] { tweenfun(); });
  setTimeout(0, [this] { startfun(); });
}

const ToppingState* level9::stateFor(int state) {
  for (const auto& s : kStates) {
    if (s.cnt == state) return &s;
  }
  return nullptr;
}

std::shared_ptr<Clip> level9::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}
std::shared_ptr<Clip> level9::bowl() const {
  return childAs<Clip>("bowl");
}

void level9::startfun() {
  hintAt(handhit == 3 ? kGroup2 : handhit >= 7 ? kGroup3 : kGroup1);
  for (int n = 1; n <= 10; ++n) {
    auto it = item(n);
    // Only items at rest take a press: one flying home would start its drag in mid-air.
    if (!it || !it->visible() || flying(n) || it == dummy_mc) continue;
    addGlow(*it);
    it->addEventListener(ev::MOUSE_DOWN, this, &level9::itemfun1);
  }
}

void level9::disarmAll() {
  // Goes over hidden items too, so no listener stays on a used topping.
  for (int n = 1; n <= 10; ++n) {
    if (auto it = item(n)) {
      it->removeEventListener(ev::MOUSE_DOWN, this, &level9::itemfun1);
      removeGlow(*it);
    }
  }
}

void level9::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = std::static_pointer_cast<Clip>(target->shared_from_this());
  str = engine::display::instanceNumber(it->name(), "item");
  dropGlow(*it);
  const int g = groupOf(str);
  // The default is the hand's present place, so a topping that fits no case below leaves the hint
  // where it is.
  Point at{hand() ? hand()->x() : 0, hand() ? hand()->y() : 0};
  if ((handhit == 1 && g == 1) || (handhit == 3 && g == 2) || (handhit == 7 && g == 3))
    at = kCake1;
  else if ((handhit == 4 && g == 1) || (handhit == 8 && g == 3))
    at = kCake2;
  // A press during an earlier segment can leave the hint state one cake off; the hand never points
  // at the cake that would refuse this topping when the other one takes it.
  if (const ToppingState* s = stateFor(cnt); s && s->group == g && (at == kCake1 || at == kCake2))
    at = s->cake == 1 ? kCake1 : kCake2;
  hintAt(at);
  if (dummy_mc) return;  // a topping segment is still playing
  dummy_mc = it;
  it->removeEventListener(ev::MOUSE_DOWN, this, &level9::itemfun1);
  slot_.take(it);
}

bool level9::takes(int k) const {
  // With cnt 4 and item 2 in hand, the row wants group 1 on cake 2, so takes(2) is true and
  // takes(1) false. Item 5 is group 2, which has no row, so both cakes refuse it.
  const ToppingState* s = stateFor(cnt);
  return s && s->group == groupOf(str) && s->cake == k;
}

void level9::accepted() {
  hideHint();
  engine::log::event("topping", {{"op", "accepted"}, {"item", str}, {"state", cnt}});
  // The row exists because takes has just found it for the same cnt. The state moves on at the
  // drop, before the segment plays, so tweenfun already sees the new value.
  cnt = stateFor(cnt)->next;
  rotafun();
}

void level9::rotafun() {
  if (dummy_mc) dummy_mc->setVisible(false);
  auto b = bowl();
  if (!b) return;
  raiseToTop(*b);
  // Segments don't follow one another directly. The first plays up to 6, the second jumps from 6
  // to 25 and ends at 31, the third jumps to 60 and ends at 65, and the fourth simply plays on to
  // 70.
  const int at = b->currentFrame().number();
  if (at == 6)
    b->gotoAndPlay(Frame(25));
  else if (at == 31)
    b->gotoAndPlay(Frame(60));
  else
    b->play();
}

void level9::tweenfun() {
  dummy_mc.reset();
  if (auto b = bowl()) b->stop();
  if (auto h = hand()) raiseToTop(*h);
  // Traced from cntr 1: the first cherry gives handhit 4 and cntr 2, the second gives 7 and cntr
  // 3, and a star gives 8.
  switch (groupOf(str)) {
    case 1:
      handhit = cntr == 2 ? 7 : 4;
      ++cntr;
      break;
    case 2:
      ++cntr;
      handhit = cntr == 3 ? 4 : 3;
      break;
    default:
      handhit = 8;
      break;
  }
  startfun();
  // startfun has just armed the leftover toppings and shown the hint, so after the last star both
  // are undone before the hand-over.
  if (cnt == 9) {
    disarmAll();
    hideHint();
    handOver(800);
  }
}

}  // namespace game::cake
