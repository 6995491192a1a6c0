/*
 * Runs the tray step in phases, each armed by the end of the one before: a chain of intro flights,
 * the can drag, hold-to-spray, and the spoon loop. Timeline callbacks drive it as much as input
 * does: `tweenfun` follows the spraying, `func1` brings the spoon back full and `truefun` brings
 * it back empty. `dummy_mc` holds the tool in use and blocks a second pick-up, `posX` and `posY`
 * keep the can's home, and `fr` with `count` records the filled cups.
 */
#include "game/cake1/level4.h"

#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace game::cake1 {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {
constexpr kit::Point kTinAt{260, 590};
constexpr kit::Point kScoopAt{1050, 560};
constexpr kit::Point kCanAt{760, 600};
constexpr kit::Point kSpoonRest{780, 640};
constexpr int kSprayHintFrame = 10;  // dis_screen1: holding to spray
constexpr int kSprayEndFrame = 61;

// A null on either side counts as no contact, so callers can pass the result of a failed part
// lookup directly.
bool meets(const DisplayObject* a, const DisplayObject* b) {
  return a && b && a->getBounds(nullptr).intersects(b->getBounds(nullptr));
}
}  // namespace

// Depends on its arguments alone. A full spoon over cups 2 and 3 with cup 2 already filled gives
// FillCup with cup 3; with both filled it gives Stays. A full spoon over the bowl and an empty one
// over a cup also give Stays.
SpoonDrop spoonDrop(bool full, bool overBowl, const std::array<bool, 6>& overCup,
                    const std::array<bool, 6>& filled) {
  if (!full && overBowl) return {SpoonDrop::Kind::Scoop, 0};
  if (full) {
    for (int k = 0; k < 6; ++k) {
      if (overCup[k] && !filled[k]) return {SpoonDrop::Kind::FillCup, k + 1};
    }
  }
  return {};
}

level4::level4() : StepScreen("cake1.level4") {
  block(false);
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("func1", [this] { func1(); });
  setCallback("truefun", [this] { truefun(); });
  setTimeout(0, [this] { twenf(); });
}

std::shared_ptr<Clip> level4::box() const {
  return partAs<Clip>("box");
}
std::shared_ptr<Clip> level4::layer() const {
  return partAs<Clip>("box.ob1");
}
std::shared_ptr<Clip> level4::jet() const {
  return partAs<Clip>("box.ob1.sp1");
}
std::shared_ptr<Clip> level4::can() const {
  return partAs<Clip>("item1");
}
std::shared_ptr<Clip> level4::spoon() const {
  return partAs<Clip>("item2");
}
std::shared_ptr<Clip> level4::scoop() const {
  return partAs<Clip>("bowl1");
}
std::shared_ptr<Clip> level4::cup(int k) const {
  return partAs<Clip>("box.c" + std::to_string(k));
}

// Offsets count from where the tin stands now: with the tin at (260, 590), an offset of (-30,
// -120) gives (230, 470).
kit::Point level4::fromTray(kit::Point offset) const {
  auto b = box();
  return b ? kit::Point{b->x() + offset.x, b->y() + offset.y} : offset;
}

// ---------------------------------------------------------------- intro and the can

void level4::twenf() {
  // Each flight starts in the callback of the one before, and the can is armed only after the
  // last, so it cannot be picked up while it is still flying in.
  flyTo(box(), kTinAt, 1, [this] {
    flyTo(scoop(), kScoopAt, 1, [this] { flyTo(can(), kCanAt, 1, [this] { startfun1(); }); });
  });
}

void level4::startfun1() {
  auto c = can();
  if (!c) return;
  hintAt({c->x(), c->y() - 140});
  addGlow(*c);
  c->addEventListener(ev::MOUSE_DOWN, this, &level4::itemfun12);
}

void level4::itemfun12(ev::Event&) {
  auto c = can();
  if (!c) return;
  str = 1;
  // The home position must be noted before the drag moves the can. The flight back after a miss
  // and the one after spraying both end here.
  posX = c->x();
  posY = c->y();
  dropGlow(*c);
  hintAt(fromTray({-30, -120}));
  if (dummy_mc) return;
  if (auto sh = c->getChildByName("shadow1")) sh->setVisible(false);
  dummy_mc = c;
  c->startDrag(true);
  raiseToTop(*c);
  c->removeEventListener(ev::MOUSE_DOWN, this, &level4::itemfun12);
  c->addEventListener(ev::MOUSE_UP, this, &level4::itemfuns12);
}

void level4::itemfuns12(ev::Event&) {
  auto c = can();
  if (!dummy_mc || !c) return;
  c->stopDrag();
  c->removeEventListener(ev::MOUSE_UP, this, &level4::itemfuns12);
  // On the tin, the can is hidden but stays in `dummy_mc` until `tweenfun` clears it. The return
  // skips the flight home below, which is for a miss only.
  if (meets(c.get(), part("box.boxhit").get())) {
    hideHint();
    c->setVisible(false);
    if (auto l = layer()) l->nextFrame();
    mixCallFun();
    engine::log::event("cake1", {{"op", "canOnTin"}});
    return;
  }
  // The slot is free again at once, but the press listener comes back only through `repeatfun12`,
  // so the can cannot be grabbed in mid-flight.
  dummy_mc.reset();
  flyTo(c, {posX, posY}, 1, [this] { repeatfun12(); });
}

void level4::repeatfun12() {
  auto c = can();
  if (!c) return;
  raiseToTop(*c);
  if (auto sh = c->getChildByName("shadow1")) sh->setVisible(true);
  startfun1();
}

// ---------------------------------------------------------------- hold-to-spray

void level4::mixCallFun() {
  showOverlay("dis_screen1", kSprayHintFrame, "pl");
  setTimeout(100, [this] { mixCallingFun(); });
}

void level4::mixCallingFun() {
  auto* st = stage();
  if (!st) return;
  if (auto* h = host()) h->setPageHandCursor(true);
  holdDown_ = listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) { startfun12(); });
  holdUp_ = listen(*st, ev::MOUSE_UP, [this](ev::Event&) { stopFun(); });
  // A trip to the background lifts the finger too: it is gone when the app comes back.
  holdAway_ = listen(*st, ev::DEACTIVATE, [this](ev::Event&) { stopFun(); });
  holdTick_ = listen(*this, ev::ENTER_FRAME, [this](ev::Event&) { mixCallFun1(); });
}

void level4::startfun12() {
  stopCommon();
  commonSnd("sparysound");
  mixVar = true;
}

void level4::stopFun() {
  if (auto j = jet()) j->gotoAndStop(Frame(2));
  stopCommon();
  mixVar = false;
}

// The stage listeners only switch `mixVar`; the spraying itself happens here, one layer frame per
// tick while it is true. Lifting the finger therefore pauses the layer where it is, and the next
// press goes on from that frame.
void level4::mixCallFun1() {
  auto l = layer();
  if (!mixVar || !l) return;
  l->nextFrame();  // at the last frame its own script calls tweenfun
  if (l->currentFrame().number() < kSprayEndFrame) {
    if (auto j = jet()) j->gotoAndStop(Frame(1));
    return;
  }
  endHold();
}

// Letting go of the four connections ends the listening, so presses made later with the spoon
// cannot start the spray or its sound again.
void level4::endHold() {
  if (auto* h = host()) h->setPageHandCursor(false);
  hideOverlay("dis_screen1");
  stopCommon();
  mixVar = false;
  holdDown_ = {};
  holdUp_ = {};
  holdAway_ = {};
  holdTick_ = {};
}

void level4::tweenfun() {
  hideOverlay("dis_screen1");
  dummy_mc.reset();
  if (auto b = box()) b->stop();
  auto c = can();
  if (!c) return;
  c->setRotation(0);
  c->gotoAndStop(Frame(2));
  raiseToTop(*c);
  c->setVisible(true);
  // With the tin at (260, 590) the can reappears at (380, 510) and flies home from there.
  const kit::Point at = fromTray({120, -80});
  c->setX(at.x);
  c->setY(at.y);
  c->setHandCursor(false);
  flyTo(c, {posX, posY}, 1, [this] { repeatfun121(); });
}

void level4::repeatfun121() {
  auto c = can();
  if (!c) return;
  if (auto sh = c->getChildByName("shadow1")) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  hideOverlay("dis_screen1");
  // The block covers the fade alone: the callback lifts it before the spoon flies in.
  block(true);
  if (auto b = box()) b->gotoAndStop(Frame(2));
  tween(c, 0.5, {{Prop::Alpha, 0}}, [this] {
    if (auto c2 = can()) c2->setVisible(false);
    nxtVar = 2;
    block(false);
    flyTo(spoon(), kSpoonRest, 0.5, [this] { startfun(); });
  });
}

// ---------------------------------------------------------------- spoon-fill

void level4::startfun() {
  auto s = spoon();
  if (!s) return;
  hintAt({s->x(), s->y() - 130});
  s->setHandCursor(true);
  s->addEventListener(ev::MOUSE_DOWN, this, &level4::itemfun1);
}

void level4::itemfun1(ev::Event&) {
  auto s = spoon();
  auto b = scoop();
  if (!s || !b || dummy_mc) return;
  str = 2;
  hintAt({b->x(), b->y() - 160});
  dummy_mc = s;
  s->removeEventListener(ev::MOUSE_DOWN, this, &level4::itemfun1);
  s->setHandCursor(false);
  regrab(-10, 1);
}

// Puts the spoon on the pointer and arms its release again, for the first pick-up and after each
// bowl or cup animation. Frame 1 is the empty spoon and frame 2 the full one; `itemfuns1` reads
// the frame back to tell them apart, so `frame` decides what the next release can do.
void level4::regrab(double rotation, int frame) {
  auto s = spoon();
  if (!s) return;
  if (auto* st = stage()) {
    const auto at = globalToLocal({st->mouseX(), st->mouseY()});
    s->setX(at.x);
    s->setY(at.y);
  }
  s->setRotation(rotation);
  s->setVisible(true);
  s->gotoAndStop(Frame(frame));
  s->startDrag(true);
  raiseToTop(*s);
  s->addEventListener(ev::MOUSE_UP, this, &level4::itemfuns1);
}

void level4::itemfuns1(ev::Event&) {
  auto s = spoon();
  if (!dummy_mc || !s) return;
  auto hit = s->getChildByName("hit");
  std::array<bool, 6> over{};
  for (int k = 1; k <= 6; ++k) {
    auto c = cup(k);
    over[k - 1] = c && meets(hit.get(), c->getChildByName("hit").get());
  }
  const bool full = s->currentFrame().number() == 2;
  const SpoonDrop drop = spoonDrop(full, meets(hit.get(), part("bowl1.bowlhit").get()), over, fr);
  // Returning before `stopDrag` leaves the drag, the release listener and `dummy_mc` as they are,
  // so the spoon keeps following the pointer.
  if (drop.kind == SpoonDrop::Kind::Stays) return;
  hideHint();
  // The spoon is hidden while the bowl or cup plays, and that clip's callback brings it back. The
  // release listener goes too, because `regrab` adds it again.
  s->stopDrag();
  s->setVisible(false);
  s->removeEventListener(ev::MOUSE_UP, this, &level4::itemfuns1);
  if (drop.kind == SpoonDrop::Kind::Scoop) {
    playSound("objsound");
    if (auto b = scoop()) b->gotoAndPlay(Frame(2));
    return;
  }
  if (auto c = cup(drop.cup)) c->gotoAndPlay(Frame(2));
  playSound("buttonSnd");
  fr[drop.cup - 1] = true;
  ++count;
  engine::log::event("cake1", {{"op", "cupFilled"}, {"cup", drop.cup}, {"count", count}});
  if (count == 6) successfun();
}

void level4::func1() {
  hintAt(fromTray({-30, -100}));
  regrab(-10, 2);
}

// `count` already includes the cup whose animation has just ended. After cups 1 to 5 the spoon
// goes back to the pointer empty; after the sixth it is shown upright and let go, since
// `successfun` has already sent it to its rest.
void level4::truefun() {
  if (count < 6) {
    if (auto b = scoop()) hintAt({b->x(), b->y() - 160});
    regrab(-33, 1);
    return;
  }
  auto s = spoon();
  if (!s) return;
  s->setRotation(0);
  s->stopDrag();
  s->setVisible(true);
  s->gotoAndStop(Frame(1));
  dummy_mc.reset();
}

void level4::successfun() {
  flyTo(spoon(), kSpoonRest, 1, [this] {
    tween(scoop(), 0.3, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
    tween(spoon(), 0.3, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
    hideHint();
    // The two waits and the hand-over delay add up: 500 + 500 + 800 = 1800 ms after the spoon
    // reaches its rest.
    setTimeout(500, [this] { setTimeout(500, [this] { handOver(800); }); });
  });
}

}  // namespace game::cake1
