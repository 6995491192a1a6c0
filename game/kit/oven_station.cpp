/*
 * Plays an oven step through two cooperating clips: the oven answers taps on its door and
 * switches, and the step screen handles the dragged item, the hints, the countdown and the
 * take-out. They are tied together by callbacks registered under names, and the oven reaches the
 * screen through callScreen(). The usual course is that the oven is shown and woken, the item is
 * dropped in, the start tap begins the countdown, the stop tap arms the door again, and the baked
 * tray is dragged to its place. An oven tap counts only if its area is armed and the oven is
 * awake, whichever came first.
 */
#include "game/kit/oven_station.h"

#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/transitions.h"
#include "engine/time/easing.h"
#include "game/kit/step_bits.h"

namespace game::kit {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::events::Event;
using engine::time::Prop;
namespace ev = engine::events;

// ---------------------------------------------------------------------------------------------
// The oven clip

OvenClip::OvenClip(std::string_view libraryName, OvenClipParams params)
    : Clip(libraryName), params_(std::move(params)) {
  // The tap areas begin deaf and are opened by arm(). The area bowlhit is not armed at all: it
  // serves only as the target of the item's drop test.
  for (const char* area : {"hit", "hit1", "hit121", "bowlhit"}) {
    if (auto a = getChildByName(area)) a->setMouseEnabled(false);
  }
  // The argument assigns the flag and passes its new value on, so the flag and the listener change
  // in one step. The flag is kept even while the oven sleeps, and wake() reads it later.
  setCallback("armDoor", [this] { arm("hit", &OvenClip::doorTap, doorArmed_ = true); });
  setCallback("armStart", [this] { arm("hit1", &OvenClip::startTap, startArmed_ = true); });
  setCallback("armStop", [this] { arm("hit121", &OvenClip::stopTap, stopArmed_ = true); });
  setCallback("armClose", [this] { arm("hit1", &OvenClip::closeTap, closeArmed_ = true); });
  setCallback("loopSound", [this] {
    if (auto* host = hostOf(*this)) host->commonSnd(params_.loopSound);
  });
  setCallback("stopLoop", [this] {
    if (auto* host = hostOf(*this)) host->stopCommon();
  });
  setCallback("handOver", [this] {
    // The frame holds, so this runs once per entry; the flag keeps it to one per oven.
    if (handedOver_) return;
    handedOver_ = true;
    auto* host = hostOf(*this);
    auto screen = host ? host->currentStep() : nullptr;
    if (!screen) {
      engine::log::debug("[oven] no step screen to hand over");
      return;
    }
    host->handOverAfter(params_.handOverMs, *screen);
  });
}

void OvenClip::wake() {
  awake_ = true;
  // Areas armed before the wake take input from now on.
  arm("hit", doorArmed_);
  // The start tap and the close tap share the area hit1, so either flag is enough to open it.
  arm("hit1", startArmed_ || closeArmed_);
  arm("hit121", stopArmed_);
}

// Sets only mouse input and the hand cursor; the listeners belong to the other overload. Both stay
// off until the oven is awake, even for an armed area.
void OvenClip::arm(std::string_view area, bool on) {
  auto a = getChildByName(area);
  if (!a) return;
  a->setMouseEnabled(on && awake_);
  a->setHandCursor(on && awake_);
}

// The listener is attached even before the wake, while the area's mouse input stays off. This lets
// wake() open the area later without knowing which handler belongs to it.
void OvenClip::arm(std::string_view area, void (OvenClip::*tap)(Event&), bool on) {
  auto a = getChildByName(area);
  if (!a) {
    engine::log::debug("[oven] no tap area " + std::string(area));
    return;
  }
  if (on) {
    a->addEventListener(ev::MOUSE_DOWN, this, tap);
  } else {
    a->removeEventListener(ev::MOUSE_DOWN, this, tap);
  }
  arm(area, on);
}

void OvenClip::hideScreenHint() {
  auto* host = hostOf(*this);
  auto screen = host ? std::dynamic_pointer_cast<StepScreen>(host->currentStep()) : nullptr;
  if (screen) screen->hideHint();
}

// Calling by name keeps the oven independent of the screen's type. A screen without that callback
// costs a log line, and the tap goes on.
void OvenClip::callScreen(std::string_view name) {
  auto* host = hostOf(*this);
  auto screen = host ? host->currentStep() : nullptr;
  if (!screen || !screen->call(name)) {
    engine::log::debug("[oven] the step screen has no " + std::string(name));
  }
}

void OvenClip::setSwitch(int frame) {
  if (auto sw = childAs<Clip>("button1")) sw->gotoAndStop(Frame(frame));
}

void OvenClip::doorTap(Event&) {
  if (!doorArmed_ || !awake_) return;
  // Disarmed before the oven plays on, so a second press cannot push the clip past its next stop.
  arm("hit", &OvenClip::doorTap, doorArmed_ = false);
  engine::log::event("oven", {{"tap", "door"}, {"frame", currentFrame().number()}});
  hideScreenHint();
  play();
}

void OvenClip::switchSound() {
  if (params_.switchSound.empty()) return;
  if (auto* host = hostOf(*this)) host->playSound(params_.switchSound);
}

void OvenClip::startTap(Event&) {
  if (!startArmed_ || !awake_) return;
  arm("hit1", &OvenClip::startTap, startArmed_ = false);
  engine::log::event("oven", {{"tap", "start"}, {"frame", currentFrame().number()}});
  switchSound();
  hideScreenHint();
  // On an OvenStation this puts up the blocker and starts the countdown.
  callScreen("timerfun");
  // Either the switch runs its own animation from frame 2, or it is held on frame 2 as a still
  // picture; stopTap() returns it to frame 1.
  if (params_.switchPlays) {
    if (auto sw = childAs<Clip>("button1")) sw->gotoAndPlay(Frame(2));
  } else {
    setSwitch(2);
  }
  play();
}

// Unlike the other taps, this one does not play the oven on. It arms the door instead, and the
// door tap that follows moves the clip.
void OvenClip::stopTap(Event&) {
  if (!stopArmed_ || !awake_) return;
  arm("hit121", &OvenClip::stopTap, stopArmed_ = false);
  engine::log::event("oven", {{"tap", "stop"}, {"frame", currentFrame().number()}});
  switchSound();
  hideScreenHint();
  callScreen("handfun2");
  setSwitch(1);
  arm("hit", &OvenClip::doorTap, doorArmed_ = true);
}

void OvenClip::closeTap(Event&) {
  if (!closeArmed_ || !awake_) return;
  arm("hit1", &OvenClip::closeTap, closeArmed_ = false);
  engine::log::event("oven", {{"tap", "close"}, {"frame", currentFrame().number()}});
  hideScreenHint();
  play();
}

// ---------------------------------------------------------------------------------------------
// The step screen

OvenStation::OvenStation(std::string_view libraryName, OvenParams params)
    : StepScreen(libraryName), params_(std::move(params)), tcount_(params_.countFrom) {
  stop();
  if (auto it = item()) it->setVisible(false);
  if (auto placed = getChildByName(params_.placedName)) placed->setVisible(false);
  // The oven is hidden here only when it will make an entrance: startf() shows it for a wake at
  // the start, twenf() for a fly-in.
  if (params_.wake == OvenWake::AtStart || params_.flyInSeconds > 0)
    if (auto o = oven()) o->setVisible(false);
  dummy_.reset();
  if (auto blocker = part("stop_mc")) blocker->setVisible(false);
  if (auto field = part("time_txt")) field->setVisible(false);
  hideHint();
  setCallback("startfun", [this] { startfun(); });
  setCallback("handfun1", [this] { handfun1(); });
  setCallback("timerfun", [this] { timerfun(); });
  setCallback("handfun2", [this] { handfun2(); });
  setCallback("startfun1", [this] { startfun1(); });
  setCallback("finalfun", [this] { finalfun(); });
  setTimeout(params_.startDelayMs, [this] { startf(); });
}

std::shared_ptr<OvenClip> OvenStation::oven() const {
  return std::dynamic_pointer_cast<OvenClip>(getChildByName(params_.ovenName));
}

std::shared_ptr<DisplayObject> OvenStation::item() const {
  return getChildByName(params_.itemName);
}

// Oven-relative points are offsets from the oven's position: with the oven at x 200, a hint x of
// 50 lands at 250. Without an oven the point is used as given.
void OvenStation::hint(double x, double y, bool ovenRelative) {
  auto o = oven();
  if (ovenRelative && o) {
    x += o->x();
    y += o->y();
  }
  hintAt({x, y});
}

void OvenStation::startf() {
  if (params_.wake == OvenWake::AtStart) {
    // The door takes taps as soon as the oven shows, also before the item has come in.
    if (auto o = oven()) {
      o->setVisible(true);
      o->wake();
    }
  }
  setTimeout(params_.introDelayMs, [this] { twenf(); });
}

// Runs twice when the oven flies in. The first pass starts the flight and schedules this method
// again, and flown_ then sends the second pass on to offer the door and the item. Without a fly-in
// the first pass goes straight there.
void OvenStation::twenf() {
  auto o = oven();
  if (params_.flyInSeconds > 0 && !flown_) {
    // The oven flies in behind the blocker; the door and the item come once it has settled.
    flown_ = true;
    block(true);
    if (o) {
      o->setVisible(true);
      engine::time::flyIn(
          engine::Runtime::current(), o, engine::time::FlyFrom::Left,
          {.seconds = params_.flyInSeconds, .easing = engine::time::ease::elasticInOut});
    }
    setTimeout(params_.flyInHoldMs, [this] { twenf(); });
    return;
  }
  if (o) o->setVisible(true);
  hint(params_.doorHintX, params_.doorHintY, true);
  if (auto blocker = part("stop_mc")) blocker->setVisible(false);
  if (auto it = item()) {
    it->setVisible(true);
    engine::time::zoomIn(
        engine::Runtime::current(), it,
        {.seconds = params_.zoomSeconds, .easing = engine::time::ease::elasticInOut});
  }
  // The door takes its tap only from now on, when the oven has been offered.
  if (o) o->wake();
}

// Offers the item for dragging. It also runs after each missed drop, since the press that began
// the drag took the listener off.
void OvenStation::startfun() {
  auto it = item();
  if (!it) return;
  hint(it->x() + params_.itemHintX, it->y() + params_.itemHintY, false);
  nxtVar_ = 1;
  it->addEventListener(ev::MOUSE_DOWN, this, &OvenStation::itemfun1);
  if (params_.itemGlow)
    addGlow(*it);
  else
    it->setHandCursor(true);
}

void OvenStation::itemfun1(Event&) {
  auto it = item();
  // A press during the return flight is ignored, because it would record a point on the way as the
  // item's home position.
  if (!it || returning_) return;
  posX_ = it->x();
  posY_ = it->y();
  str_ = it->name();
  removeGlow(*it);
  hint(params_.targetHintX, params_.targetHintY, true);
  if (dummy_.lock()) return;
  if (auto* c = dynamic_cast<engine::display::Container*>(it.get())) {
    if (auto sh = c->getChildByName("sh")) sh->setVisible(false);
  }
  raiseToTop(*it);
  if (auto h = part("hand_mc")) raiseToTop(*h);
  // The press listener gives way to the release listener for the length of the drag, and dummy_
  // marks which object is being held.
  it->removeEventListener(ev::MOUSE_DOWN, this, &OvenStation::itemfun1);
  dummy_ = it;
  it->startDrag(true);
  it->addEventListener(ev::MOUSE_UP, this, &OvenStation::itemfuns1);
}

void OvenStation::itemfuns1(Event&) {
  auto it = dummy_.lock();
  auto o = oven();
  if (!it || !o) return;
  it->removeEventListener(ev::MOUSE_UP, this, &OvenStation::itemfuns1);
  it->stopDrag();
  auto area = o->getChildByName("bowlhit");
  // The drop counts when the item touches the bowlhit area, wherever the pointer itself is.
  if (area && it->hitTestObject(*area)) {
    hideHint();
    it->setVisible(false);
    if (params_.dropPlaysOn)
      o->play();  // the item goes in, and the oven stops with the door armed
    else
      o->nextFrame();  // frame 11 holds and arms the door
    dummy_.reset();
    hint(params_.afterDropHintX, params_.afterDropHintY, true);
    return;
  }
  // Missed: home in a second, then offered again.
  dummy_.reset();
  // Stays set until the tween completes, and is cleared before startfun() so that the item can be
  // taken again.
  returning_ = true;
  engine::Runtime::current().tweens().to(
      it, params_.returnSeconds, {{Prop::X, posX_}, {Prop::Y, posY_}},
      {.onComplete =
           [this] {
             returning_ = false;
             if (auto back = item()) {
               if (auto* c = dynamic_cast<engine::display::Container*>(back.get())) {
                 if (auto sh = c->getChildByName("sh")) sh->setVisible(true);
               }
             }
             startfun();
           },
       .guard = guard()});
}

void OvenStation::handfun1() {
  hint(params_.switchHintX, params_.switchHintY, false);
}

void OvenStation::timerfun() {
  if (auto blocker = part("stop_mc")) {
    blocker->setVisible(true);
    // Raised above the other children so that it covers the screen during the countdown; timer()
    // hides it at the end.
    raiseToTop(*blocker);
  }
  // A countdown still running is dropped first, otherwise two intervals would lower the same
  // counter and it would run at double speed.
  if (sid_) clearTimer(sid_);
  sid_ = setInterval(params_.countMs, [this] { timer(); });
}

void OvenStation::timer() {
  auto field = std::dynamic_pointer_cast<engine::display::TextField>(part("time_txt"));
  if (field) field->setVisible(true);
  // The count drops before it is shown. From 5, the ticks show 4, 3, 2 and 1, and the fifth tick
  // reaches 0 and ends the countdown.
  tcount_ -= 1;
  if (field) field->setText(std::to_string(tcount_));
  if (tcount_ > 0) {
    engine::log::event("countdown", {{"shows", tcount_}});
    return;
  }
  // The 0 is hidden at once: the player sees the last number, then the hint at the switch.
  engine::log::event("countdown", {{"ended", true}});
  // Makes the counter ready for another run; left at 0, the next countdown would end on its first
  // tick.
  if (params_.countdownResets) tcount_ = params_.countFrom;
  stopCommon();
  if (field) field->setVisible(false);
  if (auto blocker = part("stop_mc")) blocker->setVisible(false);
  clearTimer(sid_);
  // Zero means that no countdown is running, which is what timerfun() tests.
  sid_ = 0;
  hint(params_.countEndHintX, params_.countEndHintY, false);
}

void OvenStation::handfun2() {
  hint(params_.stopHintX, params_.stopHintY, true);
}

// ---------------------------------------------------------------- the take-out

std::shared_ptr<DisplayObject> OvenStation::bakedTray() const {
  auto o = oven();
  return o ? o->getChildByName("item2") : nullptr;
}

// Begins the take-out: the blocker goes down and the baked tray inside the oven becomes pressable.
// The tray is a child of the oven clip, so its hint is given relative to the oven.
void OvenStation::startfun1() {
  if (auto blocker = part("stop_mc")) blocker->setVisible(false);
  hint(params_.takeOutHintX, params_.takeOutHintY, true);
  auto tray = bakedTray();
  if (!tray) return;
  tray->setHandCursor(true);
  tray->addEventListener(ev::MOUSE_DOWN, this, &OvenStation::takeOutPress);
}

void OvenStation::takeOutPress(Event&) {
  auto tray = bakedTray();
  auto o = oven();
  if (!tray || !o || placed_) return;
  posX_ = tray->x();
  posY_ = tray->y();
  // The tray keeps its press listener: a press while it is on the finger does nothing more.
  if (dummy_.lock()) return;
  dummy_ = tray;
  takeOut_ = true;
  tray->startDrag(true);
  if (auto placed = getChildByName(params_.placedName))
    hintAt({placed->x() + params_.placedHintX, placed->y() + params_.placedHintY});
  // The growth is added to the scale, not multiplied: a scale of 1 with a growth of 0.2 becomes
  // 1.2. The check on dummy_ above keeps a repeated press during the drag from enlarging the tray
  // again.
  tray->setScaleX(tray->scaleX() + params_.takeOutGrowth);
  tray->setScaleY(tray->scaleY() + params_.takeOutGrowth);
  o->raiseToTop(*tray);
  tray->addEventListener(ev::MOUSE_UP, this, &OvenStation::takeOutRelease);
  engine::log::event("oven", {{"op", "takeOut"}});
}

void OvenStation::takeOutRelease(Event&) {
  auto tray = dummy_.lock();
  auto o = oven();
  if (!tray || !o || !takeOut_) return;
  auto place = o->getChildByName("place");
  // Off its place the baked tray stays on the finger, and the next release is tested again.
  if (!place || !tray->hitTestObject(*place)) return;
  hideHint();
  tray->stopDrag();
  tray->removeEventListener(ev::MOUSE_UP, this, &OvenStation::takeOutRelease);
  // The dragged tray is not moved to the screen. It is hidden inside the oven, and the separate
  // placed object is shown in its stead.
  tray->setVisible(false);
  if (auto placed = getChildByName(params_.placedName)) placed->setVisible(true);
  dummy_.reset();
  takeOut_ = false;
  // Set before the oven moves to its next frame, because finalfun() hands over only when the tray
  // has been placed.
  placed_ = true;
  o->nextFrame();
  engine::log::event("oven", {{"op", "placed"}});
  if (params_.closesAfterTakeOut) {
    // The oven's frame now arms the door to be closed; the step waits for that tap.
    hint(params_.closeHintX, params_.closeHintY, true);
    return;
  }
  handOver(params_.takeOutHandOverMs);
}

// Hands over only in the variant that waits for the door to be closed. In the other one
// takeOutRelease() has already done so, and the test keeps a call here from handing over a second
// time.
void OvenStation::finalfun() {
  if (params_.closesAfterTakeOut && placed_) handOver(params_.finalHandOverMs);
}

}  // namespace game::kit
