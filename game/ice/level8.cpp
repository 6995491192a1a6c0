/*
 * Fills a tray of moulds by hand in three stretches, with event handlers that wire up the next one
 * as they finish. A liquid goes from startfun through itemfun1, itemfuns1, updateHandler and
 * rotafun; the slot's timeline then calls tweenfun, and repeatfun1 brings the next liquid or,
 * after the last, the sticks and then the fridge. dummy_mc is the object in hand or parked for
 * pouring, and must be cleared before another can be taken. str is the liquid in use, nxtVar the
 * one on offer and nxtVar1 the slot being filled.
 */
#include "game/ice/level8.h"

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace game::ice {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Point;
using engine::time::Prop;

namespace {

// Both bounds of the tilt band are exclusive: a reading of 0.5 starts the pour, while exactly 0.3,
// or 0.8, changes nothing. Below 0.3 a turn that has begun is undone.
constexpr double kTiltLow = 0.3, kTiltHigh = 0.7, kUndoBelow = 0.3, kPourAngle = -60;
constexpr Point kPourSpot{50, -200};
constexpr Point kUsedSpot{120, -80};
// The first entry serves slot 1 and the second slot 2, picked by nxtVar1 in itemfun1.
constexpr Point kSlotHints[] = {{450, 444}, {550, 450}};
constexpr Point kOffRight{2000, 590};
constexpr Point kSticksAt{867, 612};
constexpr Point kFridgeHint{121, 386}, kInsideHint{145, 366}, kDoorHint{305, 386};
// Where the self-filling slots 3 to 6 start playing; each holds silently at its own stop frame.
constexpr int kSelfFill[] = {280, 105, 196, 280};

}  // namespace

level8::level8() : StepScreen("ice.level8") {
  dummy_mc.reset();
  acc = ev::Accelerometer::create();
  isSupported = ev::Accelerometer::isSupported();
  // A slot's timeline reports the end of a layer under this name; without it the pour loop would
  // stop after rotafun.
  setCallback("tweenfun", [this] { tweenfun(); });
  setTimeout(1000, [this] { tweef(); });
}

// ---------------------------------------------------------------- parts and helpers

std::shared_ptr<Clip> level8::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}
std::shared_ptr<Clip> level8::tray() const {
  return childAs<Clip>("bowl");
}
std::shared_ptr<Clip> level8::slot(int k) const {
  auto t = tray();
  return t ? t->childAs<Clip>("s" + std::to_string(k)) : nullptr;
}
std::shared_ptr<Clip> level8::fridge() const {
  return childAs<Clip>("fridge");
}
std::shared_ptr<Clip> level8::sticks() const {
  // Number 11 is the holder and the sticks in it are 12 to 17, so itemfun1 can tell a stick from a
  // liquid by its number alone.
  return item(11);
}
std::shared_ptr<Clip> level8::stick(int n) const {
  auto s = sticks();
  return s ? s->childAs<Clip>("item" + std::to_string(n)) : nullptr;
}
std::shared_ptr<DisplayObject> level8::shadowOf(int n) const {
  auto it = item(n);
  return it ? it->getChildByName("shadow" + std::to_string(n)) : nullptr;
}
// Adds the press listener without looking for an earlier one. startfun1 tests for that itself, and
// a liquid that startfun offers again has lost its listener in itemfun1.
void level8::arm(const std::shared_ptr<Clip>& it) {
  it->setHandCursor(true);
  it->addEventListener(ev::MOUSE_DOWN, this, &level8::itemfun1);
  addGlow(*it);
}

void level8::overlayShow(int frame) {
  showOverlay("dis_screen", frame, "dis.pl");
}
void level8::overlayHide() {
  hideOverlay("dis_screen");
}

void level8::stopGestures() {
  gestureAcc_.disconnect();
  gestureTap_.disconnect();
}

// Compares bounding boxes, not outlines, and touching edges count: a box ending at x 100 meets one
// that starts at 100, but not one that starts at 101.
bool level8::meets(const DisplayObject& a, const DisplayObject& b) {
  const auto p = a.getBounds(nullptr);
  const auto q = b.getBounds(nullptr);
  return p.x <= q.x + q.width && q.x <= p.x + p.width && p.y <= q.y + q.height &&
         q.y <= p.y + p.height;
}

// ---------------------------------------------------------------- the liquids

void level8::tweef() {
  auto it = item(1);
  if (!it) return;
  raiseToTop(*it);
  flyTo(it, kOffer, 0.5, [this] { startfun(); });
}

// After a miss this offers the same liquid again, because nxtVar goes up in repeatfun1, after a
// pour.
void level8::startfun() {
  auto it = item(nxtVar);
  if (!it) return;
  hintAt({it->x(), it->y() - 100});
  arm(it);
  engine::log::event("mould", {{"op", "offer"}, {"item", nxtVar}});
}

void level8::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = std::static_pointer_cast<Clip>(target->shared_from_this());
  const int n = engine::display::instanceNumber(it->name(), "item");
  if (n >= kFirstStick) {
    // A stick: from the tray of sticks into a slot.
    dropGlow(*it);
    if (auto t = tray()) hintAt({t->x(), t->y() - 200});
    // One object in hand at a time: a second stick pressed now moves the hint but keeps its
    // listener, so it can still be taken later.
    if (dummy_mc) return;
    // The stick is a child of the holder, so the holder has to rise above the screen's other parts
    // and the stick above its siblings.
    if (auto s = sticks()) raiseToTop(*s);
    it->removeEventListener(ev::MOUSE_DOWN, this, &level8::itemfun1);
    dummy_mc = it;
    it->startDrag(true);
    if (auto s = sticks()) s->raiseToTop(*it);
    it->addEventListener(ev::MOUSE_UP, this, &level8::stickUp);
    engine::log::event("mould", {{"op", "stick taken"}, {"item", n}});
    return;
  }
  posX = it->x();
  posY = it->y();
  str = n;
  dropGlow(*it);
  hintAt(kSlotHints[nxtVar1 >= 2 ? 1 : 0]);
  if (dummy_mc) return;
  if (auto sh = shadowOf(str)) sh->setVisible(false);
  dummy_mc = it;
  it->startDrag(true);
  raiseToTop(*it);
  it->removeEventListener(ev::MOUSE_DOWN, this, &level8::itemfun1);
  it->addEventListener(ev::MOUSE_UP, this, &level8::itemfuns1);
  engine::log::event("mould", {{"op", "press"}, {"item", str}});
}

// Release of a liquid. A miss flies it back to the offer place and arms it again on arrival; until
// then it has no press listener and can't be caught in flight. A hit parks it by the tray and
// leaves dummy_mc set, because updateHandler and rotafun turn and hide what dummy_mc holds.
void level8::itemfuns1(ev::Event&) {
  auto it = std::dynamic_pointer_cast<Clip>(dummy_mc);
  auto t = tray();
  if (!it || !t) return;
  it->stopDrag();
  it->removeEventListener(ev::MOUSE_UP, this, &level8::itemfuns1);
  if (!meets(*it, *t)) {
    dummy_mc.reset();
    engine::log::event("mould", {{"op", "miss"}, {"item", str}});
    flyTo(it, kOffer, 1, [this] {
      auto back = item(str);
      if (!back) return;
      raiseToTop(*back);
      if (auto sh = shadowOf(str)) sh->setVisible(true);
      startfun();
    });
    return;
  }
  hideHint();
  overlayShow(1);
  it->setPosition(t->x() + kPourSpot.x, t->y() + kPourSpot.y);
  it->setRotation(0);
  engine::log::event("mould", {{"op", "hit"}, {"item", str}});
  if (isSupported) {
    gestureAcc_ = listen(*acc, ev::UPDATE, [this](ev::Event& e) { updateHandler(e); });
  } else if (auto* st = stage()) {
    // No readings on this device: a tap on the stage stands for the tilt.
    gestureTap_ = listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) {
      // The middle of the band, 0.5, passes both tests in updateHandler. A second tap during the
      // turn finds accVar set and does nothing, so taps can't undo a pour.
      ev::AccelerometerEvent reading((kTiltLow + kTiltHigh) / 2, 0, 1);
      updateHandler(reading);
    });
  }
}

// accVar is true from the start of the turn until tweenfun or a tilt back clears it, so a run of
// readings such as 0.5, 0.5, 0.5 starts one tween. A 0.1 before the turn ends sends the liquid
// upright again and brings back the prompt.
void level8::updateHandler(ev::Event& e) {
  auto* a = dynamic_cast<ev::AccelerometerEvent*>(&e);
  if (!a || !dummy_mc) return;
  const double x = a->accelerationX;
  if (x > kTiltLow && x < kTiltHigh && !accVar) {
    accVar = true;
    overlayHide();
    tween(dummy_mc, 1, {{Prop::Rotation, kPourAngle}}, [this] { rotafun(); });
  } else if (x < kUndoBelow && accVar) {
    // Tilted back before the turn ended: upright again where it is parked; the slot is untouched.
    accVar = false;
    dummy_mc->setVisible(true);
    raiseToTop(*dummy_mc);
    tween(dummy_mc, 1, {{Prop::Rotation, 0}});
    overlayShow(1);
  }
}

void level8::rotafun() {
  // Cut first: from here a tilt back can no longer undo the pour.
  stopGestures();
  if (dummy_mc) dummy_mc->setVisible(false);
  auto t = tray();
  auto s = slot(nxtVar1);
  if (!t || !s) return;
  raiseToTop(*t);
  // Liquid 1 opens slot 1 and liquid 5 opens slot 2, each at a fixed frame; the others let the
  // slot run on from the frame it stands on.
  if (str == 1)
    s->gotoAndPlay(Frame(2));
  else if (str == 5)
    s->gotoAndPlay(Frame(121));
  else
    s->play();
  engine::log::event("mould", {{"op", "pour"}, {"item", str}, {"slot", nxtVar1}});
}

// Clears the pour state before looking for the clips, so that even an early return leaves nothing
// in hand. nxtVar1 still names the slot just filled here; repeatfun1 raises it later.
void level8::tweenfun() {
  overlayHide();
  stopGestures();
  dummy_mc.reset();
  accVar = false;
  auto it = item(str);
  auto t = tray();
  if (!it || !t) return;
  it->setRotation(0);
  it->gotoAndStop(Frame(2));
  raiseToTop(*it);
  it->setVisible(true);
  it->setPosition(t->x() + kUsedSpot.x, t->y() + kUsedSpot.y);
  it->setHandCursor(false);
  engine::log::event("mould",
                     {{"op", "layer"},
                      {"item", str},
                      {"frame", slot(nxtVar1) ? slot(nxtVar1)->currentFrame().number() : 0}});
  flyTo(it, kOffer, 1, [this] { repeatfun1(); });
}

void level8::repeatfun1() {
  const int used = str;
  block(true);
  if (auto it = item(used)) {
    flyTo(it, kOffRight, 0.5, [this, used] {
      ++nxtVar;
      // nxtVar1 is 1 for liquids 1 to 4, 2 for 5 to 7, and becomes 3 after liquid 7, which means
      // that no liquid is left and the sticks come in.
      if (used == 4 || used == kLiquids) ++nxtVar1;
      auto next = item(nxtVar);
      if (next) next->setPosition(kAbove.x, kAbove.y);
      if (nxtVar1 == 3) {
        for (int k = 3; k <= 6; ++k)
          if (auto s = slot(k)) s->gotoAndPlay(Frame(kSelfFill[k - 3]));
        if (auto s = sticks()) {
          raiseToTop(*s);
          flyTo(s, kSticksAt, 0.5, [this] {
            block(false);
            startfun1();
          });
        }
        return;
      }
      if (!next) return;
      raiseToTop(*next);
      flyTo(next, kOffer, 0.5, [this] {
        block(false);
        startfun();
      });
    });
  }
  if (auto sh = shadowOf(used)) sh->setVisible(true);
  if (auto h = getChildByName("hand_mc")) raiseToTop(*h);
  overlayHide();
}

// ---------------------------------------------------------------- the sticks

void level8::startfun1() {
  if (auto s = sticks()) hintAt({s->x(), s->y() - 100});
  for (int n = kFirstStick; n < kFirstStick + kSticks; ++n) {
    // Hidden sticks are already in a slot, and one that kept its listener from an earlier round
    // must not get a second.
    auto st = stick(n);
    if (st && st->visible() && st != dummy_mc && !st->hasEventListener(ev::MOUSE_DOWN)) arm(st);
  }
}

// Slots are tried from 1 to 6 and the first free one the stick touches gets it: over both 2 and 3
// it goes into 2, unless 2 already stands on kStickInFrame. Without a match the release listener
// stays, so the next release is tried afresh.
void level8::stickUp(ev::Event&) {
  auto st = std::dynamic_pointer_cast<Clip>(dummy_mc);
  if (!st) return;
  for (int k = 1; k <= kSticks; ++k) {
    auto s = slot(k);
    auto hit = s ? s->getChildByName("hit") : nullptr;
    if (!hit || s->currentFrame().number() == kStickInFrame || !meets(*st, *hit)) continue;
    hideHint();
    st->stopDrag();
    st->removeEventListener(ev::MOUSE_UP, this, &level8::stickUp);
    st->setVisible(false);
    dummy_mc.reset();
    s->gotoAndStop(Frame(kStickInFrame));
    ++itemcnt;
    engine::log::event("mould", {{"op", "stick in"}, {"slot", k}, {"sticks", itemcnt}});
    if (itemcnt == kSticks) {
      hintAt(kFridgeHint);
      if (auto f = fridge()) {
        f->setHandCursor(true);
        f->addEventListener(ev::MOUSE_DOWN, this, &level8::frifun1);
      }
    } else {
      startfun1();
    }
    return;
  }
  // Over no free slot: the stick stays on the finger.
}

// ---------------------------------------------------------------- the fridge

void level8::frifun1(ev::Event&) {
  // The fridge's frames follow the steps: 2 when opened, 3 with the tray put in, 4 when closed.
  // The handlers remove their own listener as they go, so a second tap can't repeat a step.
  auto f = fridge();
  auto t = tray();
  if (!f || !t) return;
  f->gotoAndStop(Frame(2));
  f->setHandCursor(false);
  f->removeEventListener(ev::MOUSE_DOWN, this, &level8::frifun1);
  hintAt({t->x(), t->y() - 80});
  t->setHandCursor(true);
  t->addEventListener(ev::MOUSE_DOWN, this, &level8::itemfun2);
  engine::log::event("mould", {{"op", "fridge open"}});
}

void level8::itemfun2(ev::Event&) {
  auto t = tray();
  if (!t) return;
  hintAt(kInsideHint);
  if (dummy_mc) return;
  dummy_mc = t;
  // The tray keeps where the finger took it: locked by its origin (its left end, where slot 1's
  // pours aim) it would jump and hang off the stage's right edge.
  t->startDrag(false);
  raiseToTop(*t);
  t->removeEventListener(ev::MOUSE_DOWN, this, &level8::itemfun2);
  t->addEventListener(ev::MOUSE_UP, this, &level8::itemfuns2);
}

void level8::itemfuns2(ev::Event&) {
  auto t = tray();
  auto f = fridge();
  auto hit = f ? f->getChildByName("hit") : nullptr;
  if (!t || !hit || dummy_mc != t || !meets(*t, *hit)) return;  // stays on the finger
  f->gotoAndStop(Frame(3));
  t->stopDrag();
  t->setVisible(false);
  t->setHandCursor(false);
  t->removeEventListener(ev::MOUSE_UP, this, &level8::itemfuns2);
  dummy_mc.reset();
  hintAt(kDoorHint);
  hit->setHandCursor(true);
  hit->addEventListener(ev::MOUSE_DOWN, this, &level8::frifun2);
  engine::log::event("mould", {{"op", "tray inside"}});
}

void level8::frifun2(ev::Event&) {
  auto f = fridge();
  auto hit = f ? f->getChildByName("hit") : nullptr;
  if (!f || !hit) return;
  f->gotoAndStop(Frame(4));
  hit->setHandCursor(false);
  hit->removeEventListener(ev::MOUSE_DOWN, this, &level8::frifun2);
  hideHint();
  engine::log::event("mould", {{"op", "fridge closed"}});
  handOver(1000);
}

}  // namespace game::ice
