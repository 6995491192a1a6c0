/*
 * Drives the mixer step as a chain of turns: offer shows an item and waits for a press, itemfun1
 * starts the drag, dropped acts on the hit, and tweenfun and repeatfun1 close the turn and offer
 * the next item. The order is 1, 3, 4, 2, 1 again, 6, 7, 8. Between drop and close the bowl's
 * timeline leads, calling back by the names set in the constructor. The shared state is str for
 * the item's number, dummy_mc for the item in hand, and click12 for the mixer having been switched
 * off.
 */
#include "game/cake/level4.h"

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

constexpr Point kBowlAt{776.45, 361.6};
constexpr Point kSwitch{771.8, 366.85};
constexpr Point kItem2At{522.95, 526.4};
constexpr Point kLatePour{644.7, 228.75};
constexpr Point kLateHint{538.7, 184.75};
constexpr Point kParked{110, -170};  // from the bowl: where milk and oil wait for the tilt
// The intro after the bowl's arrival: items and where they go, 1 s each.
constexpr std::array<std::pair<int, Point>, 4> kEntries{
    {{3, {992.95, 458.55}}, {4, {368.65, 449.6}}, {7, {155.35, 496.2}}, {8, {1159.85, 487.85}}}};

}  // namespace

level4::level4()
    : StepScreen("cake.level4"),
      // The beaters (item 1) are set onto the mixer; everything else goes into the bowl. A miss
      // flies home and is offered again.
      slot_(*this, {.rules = {{.area = "item2",
                               .accepts = [this](auto&, auto&) { return str == 1; },
                               .action = [this](auto&, auto&) { dropped(); }},
                              {.area = "bowl.bowlhit",
                               .accepts = [this](auto&, auto&) { return str != 1; },
                               .action = [this](auto&, auto&) { dropped(); }}},
                    .onHome =
                        [this](DisplayObject&) {
                          // Here str still names the item that missed. Offering it again restores
                          // the glow and the press listener that itemfun1 took away.
                          if (auto back = item(str)) {
                            raiseToTop(*back);
                            if (auto sh = back->getChildByName("shadow" + std::to_string(str)))
                              sh->setVisible(true);
                          }
                          offer(str);
                        },
                    .onMiss = [this](DisplayObject&) { dummy_mc.reset(); }}) {
  acc_ = ev::Accelerometer::create();
  isSupported = ev::Accelerometer::isSupported();
  // The mixer is made transparent and not hidden, because it is the drop area that the beaters
  // have to find.
  if (auto it = item(2)) it->setAlpha(0);
  for (int n : {1, 5, 6}) {
    if (auto it = item(n)) it->setVisible(false);
  }
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("jarfun", [this] { jarfun(); });
  setCallback("switchOn", [this] { switchOn(); });
  setCallback("loopStart", [this] { loopStart(); });
  setCallback("loopEnd", [this] { loopEnd(); });
  setTimeout(0, [this] {
    if (auto b = bowl())
      flyTo(b, kBowlAt, 1, [this] {
        if (auto it = item(1)) it->setVisible(true);
        if (auto b = bowl()) {
          if (auto mixer = b->getChildByName("ob1")) mixer->setVisible(false);
        }
        intro(0);
      });
  });
}

std::shared_ptr<Clip> level4::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}
std::shared_ptr<Clip> level4::bowl() const {
  return childAs<Clip>("bowl");
}

// Each arrival starts the next flight, so the items come in one at a time, and after the last the
// beaters are offered. A missing item ends the chain there.
void level4::intro(size_t k) {
  if (k >= kEntries.size()) {
    offer(1);
    return;
  }
  auto it = item(kEntries[k].first);
  if (!it) return;
  flyTo(it, kEntries[k].second, 1, [this, k] { intro(k + 1); });
}

void level4::offer(int n) {
  auto it = item(n);
  if (!it) return;
  nxtVar = n;
  const double dy = n == 1 ? -100 : -160;
  hintAt({it->x(), it->y() + dy});
  addGlow(*it);
  // The listener is removed once the item is taken, so every new turn of an item has to pass
  // through here.
  it->addEventListener(ev::MOUSE_DOWN, this, &level4::itemfun1);
  engine::log::event("mixer", {{"op", "offer"}, {"item", n}});
}

void level4::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = std::static_pointer_cast<Clip>(target->shared_from_this());
  // The resting place is kept before the drag moves the item, since tweenfun flies the used item
  // back to it.
  posX = it->x();
  posY = it->y();
  str = engine::display::instanceNumber(it->name(), "item");
  dropGlow(*it);
  auto b = bowl();
  if (str == 1) {
    // The beaters go onto the mixer, which waits (unseen at first) at its place.
    if (auto mixer = item(2)) {
      mixer->setPosition(kItem2At.x, kItem2At.y);
      // Back at its place, still unseen: the beaters' drop finds it there.
      if (!mixer->visible()) {
        mixer->setAlpha(0);
        mixer->setVisible(true);
      }
      hintAt({kItem2At.x, kItem2At.y - 130});
    }
  } else if (str >= 6) {
    hintAt(kLateHint);
  } else if (b) {
    hintAt({b->x(), b->y() - 250});
  }
  // One item at a time: dummy_mc stays set until a miss, the beaters' drop or tweenfun clears it.
  if (dummy_mc) return;
  if (auto sh = it->getChildByName("shadow" + std::to_string(str))) sh->setVisible(false);
  dummy_mc = it;
  it->removeEventListener(ev::MOUSE_DOWN, this, &level4::itemfun1);
  slot_.take(it);
}

void level4::dropped() {
  auto it = dummy_mc;
  auto b = bowl();
  if (!it || !b) return;
  hideHint();
  engine::log::event("mixer", {{"op", "hit"}, {"item", str}});
  // The beaters end their turn at once. Items 3, 4 and 7 stay in hand and wait for the tilt, while
  // 2, 6 and 8 vanish and the bowl moves on.
  switch (str) {
    case 1:
      it->setVisible(false);
      if (auto mixer = item(2)) {
        mixer->setVisible(true);
        mixer->setAlpha(1);
      }
      dummy_mc.reset();
      repeatfun1();
      break;
    case 3:
    case 4:
      it->setPosition(b->x() + kParked.x, b->y() + kParked.y);
      it->setRotation(0);
      showOverlay("dis_screen1", 1, "pl");
      listenTilt();
      break;
    case 7:
      it->setPosition(kLatePour.x, kLatePour.y);
      it->setRotation(0);
      showOverlay("dis_screen1", 1, "pl");
      listenTilt();
      break;
    case 2:
      // The mixer goes into the bowl; the bowl's next frame arms the on switch.
      it->setVisible(false);
      if (auto mixer = b->getChildByName("ob1")) mixer->setVisible(true);
      b->nextFrame();
      if (auto h = hand()) raiseToTop(*h);
      hintAt(kSwitch);
      break;
    case 6:
      it->setVisible(false);
      b->nextFrame();  // 124: its script ends the turn
      break;
    case 8:
      it->setVisible(false);
      // The jump counts from wherever the flour's pour left the bowl. It comes before mixCallFun
      // because the mixing steps on from this frame.
      b->gotoAndStop(Frame(b->currentFrame().number() + 2));
      mixCallFun();
      break;
    default:
      break;
  }
}

void level4::listenTilt() {
  if (isSupported) {
    tilt_ = listen(*acc_, ev::UPDATE, [this](ev::Event& e) { updateHandler(e); });
  } else if (auto* st = stage()) {
    // No readings on this device: a tap on the stage stands for the tilt.
    tiltTap_ = listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) {
      // 0.5 lies between 0.3 and 0.7, so a tap starts the turn, and as it is not below 0.3 a
      // second tap cannot undo it.
      ev::AccelerometerEvent reading(0.5, 0, 1);
      updateHandler(reading);
    });
  }
}

void level4::updateHandler(ev::Event& e) {
  auto* a = dynamic_cast<ev::AccelerometerEvent*>(&e);
  if (!a || !dummy_mc) return;
  const double x = a->accelerationX;
  auto it = dummy_mc;
  // accVar means that the turn has begun. A reading of 0.5 starts it and 0.2 takes it back, while
  // 0.8 does neither.
  if (x > 0.3 && x < 0.7 && !accVar) {
    // The tilt hint stays up through the turn and the pour.
    accVar = true;
    // The bowl's frame is kept so that tilting back can restore it.
    cframe = bowl() ? bowl()->currentFrame().number() : 1;
    turn_ = tween(it, 1, {{Prop::Rotation, -60}}, [this] { rotafun(); });
  } else if (x < 0.3 && accVar) {
    accVar = false;
    it->setVisible(true);
    raiseToTop(*it);
    engine::Runtime::current().tweens().cancel(turn_);
    turn_ = tween(it, 1, {{Prop::Rotation, 0}});
    showOverlay("dis_screen1", 1, "pl");
    if (auto b = bowl()) b->gotoAndStop(Frame(cframe));
  }
}

void level4::rotafun() {
  // The tilt is dropped first, so that a late reading cannot turn back a pour that has begun.
  tilt_.disconnect();
  tiltTap_.disconnect();
  if (dummy_mc) dummy_mc->setVisible(false);
  auto b = bowl();
  if (!b) return;
  raiseToTop(*b);
  // Item 3 starts its pour at a fixed frame. Items 4 and 7 play on from where the bowl last
  // stopped.
  if (str == 3)
    b->gotoAndPlay(Frame(10));
  else
    b->play();
}

void level4::switchOn() {
  auto b = bowl();
  auto sw = b ? b->getChildByName("hit") : nullptr;
  if (!sw) return;
  hintAt(kSwitch);
  sw->setHandCursor(true);
  onSwitch_ = listen(*sw, ev::MOUSE_DOWN, [this](ev::Event&) {
    hideHint();
    // The switch answers one press; a second would start its clip over.
    onSwitch_.disconnect();
    auto b = bowl();
    if (!b) return;
    if (auto sw = b->childAs<Clip>("hit")) {
      sw->setHandCursor(false);
      sw->gotoAndPlay(Frame(2));
    }
  });
}

void level4::jarfun() {
  if (auto b = bowl()) b->play();
}

void level4::loopStart() {
  auto b = bowl();
  if (!b) return;
  auto off = b->childAs<Clip>("hit1");
  if (off && !click12) {
    off->gotoAndStop(Frame(10));
    // This runs again on each pass of the loop, and the check keeps the off switch from being
    // listened to twice.
    if (!offSwitch_.connected()) {
      off->setHandCursor(true);
      offSwitch_ = listen(*off, ev::MOUSE_DOWN, [this](ev::Event& e) { offPressed(e); });
    }
  }
  if (!click12) b->play();
}

void level4::loopEnd() {
  auto b = bowl();
  if (!b) return;
  // From the end of the first pass the off switch counts. Until it is pressed, each pass sends the
  // bowl back to 102.
  rach = true;
  hintAt(kSwitch);
  if (!click12) b->gotoAndStop(Frame(102));  // frame 102's script plays the loop on
}

void level4::offPressed(ev::Event&) {
  if (!rach || click12) return;  // the first pass cannot be switched off
  hideHint();
  // Set before the bowl jumps, so that loopStart and loopEnd can no longer send it round again. It
  // also tells repeatfun1 later that the mixing is over.
  click12 = true;
  stopCommon();
  offSwitch_.disconnect();
  auto b = bowl();
  if (!b) return;
  if (auto off = b->childAs<Clip>("hit1")) {
    off->setHandCursor(false);
    off->gotoAndStop(Frame(1));
  }
  b->gotoAndStop(Frame(123));
}

void level4::tweenfun() {
  hideOverlay("dis_screen1");
  tilt_.disconnect();
  tiltTap_.disconnect();
  dummy_mc.reset();
  accVar = false;
  auto b = bowl();
  if (b) b->stop();
  // Frame 123 is where switching off leaves the bowl, and the egg appears there ahead of its turn.
  if (b && b->currentFrame().number() == 123) {
    if (auto egg = item(6)) egg->setVisible(true);
  }
  // Frame 124 ends the egg's turn, never the flour's pour that resumes from it.
  if (b && b->currentFrame().number() == 124 && str == 7) return;
  // These three were hidden when they dropped, so there is no flight home to wait for.
  if (str == 1 || str == 2 || str == 6) {
    repeatfun1();
    return;
  }
  auto it = item(str);
  if (!it || !b) return;
  // Each item reappears where it was poured. With the bowl at its place, item 3 or 4 starts from
  // 776.45 + 110 = 886.45 and 361.6 - 170 = 191.6.
  const Point used = str <= 4 ? Point{b->x() + kParked.x, b->y() + kParked.y} : kLatePour;
  it->setRotation(0);
  it->gotoAndStop(Frame(2));
  raiseToTop(*it);
  it->setVisible(true);
  it->setPosition(used.x, used.y);
  it->setHandCursor(false);
  flyTo(it, {posX, posY}, 1, [this] { repeatfun1(); });
}

// The block set by repeatfun1 holds through the half-second fade and is lifted after the next
// offer. A next of 0 offers nothing.
void level4::fadeThenOffer(int used, int next) {
  auto it = item(used);
  if (!it) return;
  tween(it, 0.5, {{Prop::Alpha, 0}}, [this, used, next] {
    if (auto it = item(used)) it->setVisible(false);
    if (next) offer(next);
    block(false);
  });
}

void level4::repeatfun1() {
  const int used = str;
  if (auto it = item(used)) {
    if (auto sh = it->getChildByName("shadow" + std::to_string(used))) sh->setVisible(true);
  }
  if (auto h = hand()) raiseToTop(*h);
  hideOverlay("dis_screen1");
  block(true);
  switch (used) {
    case 1:
      if (auto it = item(1)) it->setVisible(false);
      dummy_mc.reset();
      // The beaters have two turns. Before the mixing click12 is false and item 3 follows;
      // afterwards it is true and the egg follows.
      offer(click12 ? 6 : 3);
      block(false);
      break;
    case 2:
      if (auto it = item(2)) it->setVisible(false);
      if (auto b = bowl()) {
        if (auto mixer = b->getChildByName("ob1")) mixer->setVisible(false);
      }
      if (auto it = item(1)) {
        // The beaters come back from the bowl here for their second turn, which sets them onto the
        // mixer again.
        it->setPosition(763.7, 203.6);
        it->setVisible(true);
      }
      offer(1);
      block(false);
      break;
    case 6:
      if (auto it = item(6)) it->setVisible(false);
      offer(7);
      block(false);
      break;
    case 3:
      fadeThenOffer(3, 4);
      break;
    case 4:
      fadeThenOffer(4, 2);
      break;
    case 7:
      if (auto it = item(7)) it->setVisible(true);
      fadeThenOffer(7, 8);
      break;
    default:
      fadeThenOffer(8, 0);
      hideHint();
      mixDown_.disconnect();
      mixUp_.disconnect();
      mixTick_.disconnect();
      handOver(800);
      break;
  }
}

void level4::mixCallFun() {
  showOverlay("dis_screen1", 9, "pl");
  // The listeners come 100 ms later, so a press or release before then does not count as mixing.
  setTimeout(100, [this] {
    auto* st = stage();
    if (!st) return;
    if (auto* h = host()) h->setPageHandCursor(true);
    mixDown_ = listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) {
      stopCommon();
      commonSnd("mixx");
      mixVar = true;
    });
    mixUp_ = listen(*st, ev::MOUSE_UP, [this](ev::Event&) {
      mixVar = false;
      stopCommon();
    });
    mixTick_ = listen(*this, ev::ENTER_FRAME, [this](ev::Event&) { mixTick(); });
  });
}

void level4::mixTick() {
  if (!mixVar) return;
  auto* st = stage();
  // The pointer is asked as well, so the mixing stops even when the release brought no MOUSE_UP.
  if (st && !st->pointerDown()) {
    mixVar = false;
    stopCommon();
    return;
  }
  auto b = bowl();
  if (!b) return;
  b->nextFrame();
  // Each tick of holding moves the bowl one frame, and letting go keeps the frame reached. The
  // test also holds if a script has carried the bowl past 183.
  if (b->currentFrame().number() >= 183) endMix();
}

// This ends the holding but not the step: the hand-over comes from the last case of repeatfun1,
// which tweenfun reaches after item 8 has flown back.
void level4::endMix() {
  mixVar = false;
  if (auto* h = host()) h->setPageHandCursor(false);
  hideOverlay("dis_screen1");
  stopCommon();
  mixDown_.disconnect();
  mixUp_.disconnect();
  mixTick_.disconnect();
}

}  // namespace game::cake
