/*
 * Runs an oven whose door is a two-frame clip, first for loading tins and then for taking cakes
 * out. A handle press only changes the door's frame; the doorOpened and doorClosed callbacks then
 * arm the opposite handle and set up what can be done in that position. In level6 a drop runs
 * loaded and repeatfun1, which offer the next tin, and closing the door on three tins hands over.
 * In level7 a press swaps the cake in the oven for its twin on the table, and the third press
 * hands over. The door may be opened and closed in between, so both classes keep what has been
 * moved in their own fields and restore the view from them.
 */
#include "game/cake/level6.h"

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::cake {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;
using kit::Point;

namespace {

constexpr Point kOpenHandleHint{227.15, 69.8};
constexpr Point kCloseHandleHint{41.15, 51.8};
constexpr Point kCarryHint{157.3, 53.8};
constexpr Point kIntoOvenHint{162.5, 74.65};
constexpr std::array<Point, 3> kPanPlaces{{{626.75, 484.5}, {408.2, 480.5}, {906.15, 497.55}}};
constexpr std::array<Point, 3> kCakePlaces{{{628.7, 484.4}, {423.8, 480.7}, {926.35, 519.05}}};
constexpr std::array<double, 3> kCakeGlide{0.5, 1, 0.5};

}  // namespace

// ---------------------------------------------------------------- the door

DoorSteps::DoorSteps(std::string_view clipName) : StepScreen(clipName) {
  setCallback("doorClosed", [this] { doorClosed(); });
  setCallback("doorOpened", [this] { doorOpened(); });
}

// The clip's frame is the door state, with no separate flag to keep in step; a missing oven counts
// as closed.
bool DoorSteps::doorOpen() const {
  auto o = oven();
  return o && o->currentFrame().number() == 2;
}

void DoorSteps::startfun12() {
  hintAt(kOpenHandleHint);
}

void DoorSteps::armHandle(bool opens) {
  auto o = oven();
  auto handle = o ? o->getChildByName(opens ? "zs1" : "zs2") : nullptr;
  if (!handle) return;
  handle->setHandCursor(true);
  auto& conn = opens ? open_ : close_;
  conn = listen(*handle, ev::MOUSE_DOWN, [this, opens](ev::Event&) {
    // The oven is looked up again at the press, so the handler holds no pointer to the clip from
    // when it was armed.
    auto o = oven();
    if (!o) return;
    if (opens) {
      playSound("doropen");
      o->gotoAndStop(Frame(2));
    } else {
      // Runs while the door is still on its open frame, so an override can clear its hint before
      // the frame changes.
      beforeClose();
      playSound("dorclose");
      o->gotoAndStop(Frame(1));
    }
  });
}

void DoorSteps::disarmHandle(bool opens) {
  (opens ? open_ : close_).disconnect();
  auto o = oven();
  if (auto handle = o ? o->getChildByName(opens ? "zs1" : "zs2") : nullptr)
    handle->setHandCursor(false);
}

// ---------------------------------------------------------------- step 6: loading

level6::level6()
    : DoorSteps("cake.level6"),
      // A tin goes into the oven only while its door is open; a miss flies home.
      slot_(*this, {.rules = {{.area = "bowl.bowlhit",
                               .accepts = [this](auto&, auto&) { return doorOpen(); },
                               .action = [this](auto&, auto&) { loaded(); }}},
                    .onHome =
                        [this](engine::display::DisplayObject&) {
                          // After a miss the shadow hidden by itemfun1 comes back, and startfun
                          // arms the tin again, because its press listener was removed when it was
                          // taken.
                          if (auto back = pan(str)) {
                            if (auto sh = back->getChildByName("shadow" + std::to_string(str)))
                              sh->setVisible(true);
                          }
                          startfun();
                        },
                    .onMiss = [this](engine::display::DisplayObject&) { dummy_mc.reset(); }}) {
  setTimeout(0, [this] { intro(1); });
}

std::shared_ptr<Clip> level6::pan(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}

// Slides the tins in one by one: each finished slide calls intro with the next number, and 4 ends
// the chain by pointing at the open handle.
void level6::intro(int k) {
  hideHint();
  if (k > 3) {
    startfun12();
    return;
  }
  auto p = pan(k);
  if (!p) return;
  introPan_ = k;
  introTween_ =
      tween(p, 1, {{Prop::X, kPanPlaces[k - 1].x}, {Prop::Y, kPanPlaces[k - 1].y}}, [this, k] {
        introPan_ = 0;
        intro(k + 1);
      });
}

void level6::doorClosed() {
  if (auto o = oven()) o->stop();
  armHandle(true);
  // Closing the door early just lets the player open it again. Once cnt is 3 the handle armed
  // above is disarmed, so the door stays shut during the hand-over delay.
  if (cnt >= 3) {
    disarmHandle(true);
    mkr();
  } else {
    startfun12();
  }
}

void level6::doorOpened() {
  hideHint();
  auto o = oven();
  if (!o) return;
  o->stop();
  // Hide the three inside tins first, then show only those recorded as loaded. With tin 1 in and
  // the door reopened, inside is {2, 0, 0}, so only it1 appears.
  for (int k = 1; k <= 3; ++k) {
    if (auto in = o->getChildByName("it" + std::to_string(k))) in->setVisible(false);
  }
  startfun();
  const std::array<int, 3> inside{cntk, cnt1, cnt2};
  for (int k = 1; k <= 3; ++k) {
    if (inside[k - 1] != 2) continue;
    if (auto in = o->getChildByName("it" + std::to_string(k))) in->setVisible(true);
  }
  armHandle(false);
}

void level6::startfun() {
  if (!doorOpen()) {
    startfun12();
    return;
  }
  auto p = pan(nxtVar);
  if (!p || nxtVar > 3) return;
  // The hint sits 180 above the tin's present position, which may be partway through its slide.
  hintAt({p->x(), p->y() - 180});
  addGlow(*p);
  p->addEventListener(ev::MOUSE_DOWN, this, &level6::itemfun1);
}

void level6::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  // A tin armed while the door was open can still be pressed after it closes. Returning before the
  // listener is removed keeps the tin ready for when the door opens again.
  if (!doorOpen()) {
    startfun12();
    return;
  }
  auto p = std::static_pointer_cast<Clip>(target->shared_from_this());
  str = engine::display::instanceNumber(p->name(), "item");
  posX = p->x();
  posY = p->y();
  dropGlow(*p);
  hintAt(kCarryHint);
  if (dummy_mc) return;
  if (auto sh = p->getChildByName("shadow" + std::to_string(str))) sh->setVisible(false);
  if (introPan_ == str) {
    // Taken while it slides in: the slide stops where the finger took it, and the next tin
    // comes in at once.
    engine::Runtime::current().tweens().cancel(introTween_);
    introPan_ = 0;
    intro(str + 1);
  }
  dummy_mc = p;
  p->removeEventListener(ev::MOUSE_DOWN, this, &level6::itemfun1);
  slot_.take(p);
}

void level6::loaded() {
  auto p = dummy_mc;
  auto o = oven();
  // Both pointers are checked before any counter changes, so a drop that can't be completed isn't
  // counted.
  if (!p || !o) return;
  ++cnt;
  (str == 1 ? cntk : str == 2 ? cnt1 : cnt2) = 2;
  // The carried tin is set over the oven while its inside twin is shown; repeatfun1 then removes
  // it from view.
  p->setPosition(o->x() + 120, o->y() - 120);
  hideHint();
  if (auto inside = o->getChildByName("it" + std::to_string(str))) inside->setVisible(true);
  engine::log::event("oven", {{"op", "loaded"}, {"pan", str}, {"count", cnt}});
  dummy_mc.reset();  // tweenfun: the slot is free again
  repeatfun1();
}

void level6::repeatfun1() {
  if (auto p = pan(str)) {
    if (auto sh = p->getChildByName("shadow" + std::to_string(str))) sh->setVisible(true);
  }
  if (auto h = hand()) raiseToTop(*h);
  // Tins 1 and 2 vanish at once and the next is offered; with str 1, nxtVar becomes 2. Tin 3 has
  // no successor, so it fades out instead, with the block lifted when the fade ends.
  if (str < 3) {
    if (auto p = pan(str)) p->setVisible(false);
    nxtVar = str + 1;
    startfun();
  } else if (auto p = pan(3)) {
    block(true);
    // The weak pointer keeps the callback from extending the tin's life; if the tin has gone, only
    // the block is lifted.
    std::weak_ptr<DisplayObject> weak = p;
    tween(p, 0.5, {{Prop::Alpha, 0}}, [this, weak] {
      if (auto p = weak.lock()) p->setVisible(false);
      block(false);
    });
  }
  // Nothing is left to offer, so the hint moves to the close handle; doorClosed then sees cnt at 3
  // and calls mkr.
  if (cnt >= 3) hintAt(kCloseHandleHint);
}

void level6::mkr() {
  hideHint();
  handOver(800);
}

// ---------------------------------------------------------------- step 7: unloading

level7::level7() : DoorSteps("cake.level7") {
  for (int k = 1; k <= 3; ++k) {
    if (auto c = getChildByName("it" + std::to_string(k))) c->setVisible(false);
  }
  setTimeout(0, [this] { startfun12(); });
}

void level7::beforeClose() {
  if (auto h = getChildByName("hand_mc1")) h->setVisible(false);
}

void level7::doorClosed() {
  if (auto o = oven()) o->stop();
  if (auto h = getChildByName("hand_mc1")) h->setVisible(false);
  armHandle(true);
  startfun12();
}

void level7::doorOpened() {
  hideHint();
  auto o = oven();
  if (!o) return;
  o->stop();
  startf5();
  // Cakes already out must not show up inside again. If cake 2 was taken before the door was
  // closed, ob[2] hides item2 on reopening.
  for (int k = 1; k <= 3; ++k) {
    if (!ob[k]) continue;
    if (auto c = o->getChildByName("item" + std::to_string(k))) c->setVisible(false);
  }
  armHandle(false);
}

void level7::startf5() {
  if (auto h = getChildByName("hand_mc1")) {
    raiseToTop(*h);
    h->setPosition(kIntoOvenHint.x, kIntoOvenHint.y);
    h->setVisible(true);
  }
  auto o = oven();
  if (!o) return;
  for (int k = 1; k <= 3; ++k) {
    auto c = o->getChildByName("item" + std::to_string(k));
    if (!c) continue;
    c->setHandCursor(true);
    cakes_[k] = listen(*c, ev::MOUSE_DOWN, [this, k](ev::Event&) { cakePressed(k); });
  }
}

void level7::cakePressed(int k) {
  auto o = oven();
  auto inside = o ? o->getChildByName("item" + std::to_string(k)) : nullptr;
  auto table = getChildByName("it" + std::to_string(k));
  // ob[k] turns away a second press on the same cake, which would otherwise raise count twice and
  // hand over too early.
  if (!inside || !table || ob[k]) return;
  if (auto h = getChildByName("hand_mc1")) h->setVisible(false);
  inside->setVisible(false);
  // The mouse position is in stage coordinates and is converted to this screen's own, so the table
  // cake appears under the finger before gliding to its place.
  const auto at = globalToLocal({stage() ? stage()->mouseX() : 0, stage() ? stage()->mouseY() : 0});
  table->setPosition(at.x, at.y);
  table->setVisible(true);
  raiseToTop(*table);
  ob[k] = true;
  ++count;
  engine::log::event("oven", {{"op", "cake out"}, {"cake", k}, {"count", count}});
  flyTo(table, kCakePlaces[k - 1], kCakeGlide[k - 1], [this] {
    // count is read on landing, not at the press: a cake that lands after the third has been taken
    // leaves the hint hidden.
    if (auto h = getChildByName("hand_mc1")) h->setVisible(count < 3);
  });
  if (count >= 3) {
    if (auto h = getChildByName("hand_mc1")) h->setVisible(false);
    handOver(800);
  }
}

}  // namespace game::cake
