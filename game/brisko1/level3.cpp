/*
 * Runs a chain in which one link starts the next through a timeout, a tween's end or a callback
 * named on the bowl's timeline. An item is offered by startfun, taken by itemfun1 into one of two
 * carry slots and dropped on the bowl, which then plays until its timeline calls back. tweenfun
 * and repeatfun1 exchange the item for the other one, while mixCallFun picks a hold pass from the
 * bowl's frame. The state passes between links in str, nxtVar and pass_, so they must be set
 * before the next link runs.
 */
#include "game/brisko1/level3.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace game::brisko1 {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {

constexpr const char* kOverlay = "dis_screen3";

}  // namespace

// table_ is declared ahead of the taps and slots, so its defaults are already set when secondTap_
// reads mixerStart here; declared below them it would be read uninitialised.
level3::level3()
    : StepScreen("brisko1.level3"),
      firstTap_(*this, "bowl",
                kit::TapStopAction{.clip = "bowl",
                                   .gotoFrame = 2,
                                   .sound = "objectPut",
                                   .then =
                                       [this] {
                                         hideHint();
                                         setTimeout(500, [this] { twenf(); });
                                       }}),
      secondTap_(*this, "bowl",
                 kit::TapStopAction{.clip = "bowl",
                                    .gotoFrame = table_.mixerStart,
                                    .sound = "objectPut",
                                    .then =
                                        [this] {
                                          hideHint();
                                          mixCallFun();
                                        }}),
      // A portion cannot be put down anywhere but in the bowl: it stays on the finger.
      portion_(*this, kit::CarryParams{.rules = {kit::AcceptRule{
                                           .area = "bowl.bowlhit",
                                           .action =
                                               [this](DisplayObject& obj, DisplayObject&) {
                                                 hideHint();
                                                 obj.setVisible(false);
                                                 // Nothing here swaps the items: the bowl merely
                                                 // plays on, and its timeline calls tweenfun, which
                                                 // reads str to learn what was dropped.
                                                 if (auto b = bowl()) b->play();
                                               }}},
                                       .miss = kit::CarryMiss::StayOnFinger}),
      ingredient_(
          *this,
          kit::CarryParams{.rules = {kit::AcceptRule{.area = "bowl.bowlhit",
                                                     .action =
                                                         [this](DisplayObject& it, DisplayObject&) {
                                                           hideHint();
                                                           it.setVisible(false);
                                                           if (auto b = bowl()) b->play();
                                                         }}},
                           .miss = kit::CarryMiss::ReturnHome,
                           .onHome = [this](DisplayObject& it) {
                             // A yeast that missed is offered afresh, because itemfun1 had removed
                             // its press listener, glow and shadow. nxtVar is still 2 here, so
                             // startfun picks the same item.
                             if (auto* p = it.parent()) p->raiseToTop(it);
                             if (auto s = shadowOf(2)) s->setVisible(true);
                             startfun();
                           }}) {
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("mixCallFun", [this] { mixCallFun(); });
  setCallback("twenff", [this] { twenff(); });
  setCallback("repeatfun1", [this] { repeatfun1(); });
  if (auto obj = getChildByName("obj")) obj->setVisible(false);
  if (auto bt = childAs<Clip>("bt")) bt->gotoAndStop(Frame(1));
  setTimeout(500, [this] { twenff(); });
}

std::shared_ptr<Clip> level3::bowl() const {
  return childAs<Clip>("bowl");
}

std::shared_ptr<Clip> level3::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}

std::shared_ptr<DisplayObject> level3::shadowOf(int n) const {
  auto it = item(n);
  return it ? it->getChildByName("shadowobj") : nullptr;
}

kit::Point level3::bowlAt(kit::Point offset) const {
  auto b = bowl();
  return b ? kit::Point{b->x() + offset.x, b->y() + offset.y} : offset;
}

std::shared_ptr<DisplayObject> level3::dummy_mc() const {
  if (auto held = portion_.held()) return held;
  return ingredient_.held();
}

// ---------------------------------------------------------------- the taps on the bowl

void level3::twenff() {
  auto b = bowl();
  if (!b) return;
  const int at = b->currentFrame().number();
  // The tap count keeps a tap already made from being armed again if this runs twice. Frame 1
  // belongs to the first tap and frame 70 to the second; elsewhere nothing is armed.
  if (at == 1 && firstTap_.taps() == 0) {
    hintAt(table_.firstTapHint);
    firstTap_.arm();
  } else if (at == table_.mixerFrom && secondTap_.taps() == 0) {
    hintAt(table_.secondTapHint);
    secondTap_.arm();
  }
  engine::log::event("mixer", {{"op", "tap wait"}, {"frame", at}});
}

// ---------------------------------------------------------------- the two items

void level3::twenf() {
  if (auto bottle = item(1)) {
    tween(bottle, 0.5, {{Prop::X, table_.bottleAt.x}, {Prop::Y, table_.bottleAt.y}}, [this] {
      nxtVar = 1;
      startfun();
    });
  }
}

void level3::startfun() {
  auto it = item(nxtVar);
  if (!it) return;
  hintAt({it->x() + table_.itemHint.x, it->y() + table_.itemHint.y});
  // n is a copy, so the listener keeps the number of the item it was made for even after nxtVar
  // moves on. press_ is indexed by item number, which leaves entry 0 unused.
  const int n = nxtVar;
  press_[size_t(n)] = it->on(
      ev::MOUSE_DOWN, [this, n](ev::Event&) { itemfun1(n); }, {}, guard());
  addGlow(*it);
  engine::log::event("mixer", {{"op", "offer"}, {"item", n}});
}

void level3::itemfun1(int n) {
  auto it = item(n);
  if (!it) return;
  posX = it->x();
  posY = it->y();
  str = n;
  removeGlow(*it);
  hintAt(bowlAt(table_.bowlHint));
  // With either slot occupied the press ends here, before the listener is cut, so the item can be
  // pressed again.
  if (dummy_mc()) return;
  press_[size_t(n)].disconnect();
  if (auto s = shadowOf(n)) s->setVisible(false);
  if (n == 1) {
    // The bottle opens a little more at every press and stays where it is; a portion of milk
    // is carried from it.
    playSound("bottleopen");
    // The frame is capped at the last one: a bottle of 3 frames goes 1, 2, 3 and then stays at 3.
    it->gotoAndStop(Frame(std::min(it->currentFrame().number() + 1, it->totalFrames())));
    if (auto obj = getChildByName("obj")) portion_.regrab(obj);
  } else {
    ingredient_.take(it);
  }
  engine::log::event("mixer", {{"op", "take"}, {"item", n}});
}

void level3::tweenfun() {
  hideOverlay(kOverlay);
  auto b = bowl();
  // The bowl has to stand still during the exchange, otherwise it would run into later frames
  // before the next item is dropped.
  if (b) b->stop();
  if (str == 1) {
    // The portion is used up in the bowl: nothing flies back.
    repeatfun1();
    return;
  }
  auto it = item(2);
  if (!it || !b) return;
  // The drop had hidden the yeast, so it is reset and placed beside the bowl before the flight
  // home. repeatfun1 waits for the landing because it moves the same clip.
  it->setRotation(0);
  it->gotoAndStop(Frame(2));
  raiseToTop(*it);
  it->setVisible(true);
  const kit::Point at = bowlAt(table_.usedSpot);
  it->setPosition(at.x, at.y);
  it->setHandCursor(false);
  flyTo(it, {posX, posY}, 1, [this] { repeatfun1(); });
}

void level3::repeatfun1() {
  const int used = str;
  if (auto s = shadowOf(used)) s->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  hideOverlay(kOverlay);
  const int next = used == 1 ? 2 : 1;
  auto out = item(used);
  if (!out || !item(next)) return;
  block(true);
  // Only x changes on the way out. The next item starts when that slide has ended, so 0.5 s plus
  // 0.5 s pass under the block before it is offered.
  tween(out, 0.5, {{Prop::X, table_.outX}}, [this, next] {
    auto in = item(next);
    if (!in) return;
    const kit::Point to = placeOf(next);
    tween(in, 0.5, {{Prop::X, to.x}, {Prop::Y, to.y}}, [this, next] {
      nxtVar = next;
      block(false);
      startfun();
    });
  });
}

// ---------------------------------------------------------------- hold-to-mix

void level3::mixCallFun() {
  auto b = bowl();
  if (!b) return;
  const int at = b->currentFrame().number();
  // The frame alone decides the pass: 4 is below 35 and gives pass 1, 37 gives pass 2, and 70 or
  // more gives pass 3. The passes end at 35, 70 and 106.
  const bool mixer = at >= table_.mixerFrom;
  showOverlay(kOverlay, mixer ? table_.mixerFrame : table_.mixFrame, "pl");
  pass_ = mixer ? 3 : (at < table_.passEnds[0] ? 1 : 2);
  // The finger that dropped the yeast or tapped the bowl has to be lifted and pressed again.
  setTimeout(100, [this] { mixCallingFun(); });
}

void level3::mixCallingFun() {
  auto b = bowl();
  // pass_ counts from 1 and passEnds from 0, so pass 2 takes entry 1, frame 70; a pass_ of 0 would
  // index before the array.
  if (!b || pass_ < 1) return;
  if (auto* h = host()) h->setPageHandCursor(true);
  kit::DriveParams drive{.endFrame = table_.passEnds[size_t(pass_ - 1)], .exactEnd = true};
  if (pass_ == 3) drive.loopSound = "Mixer";
  drive_ = std::make_unique<kit::HoldToDrive>(*this, b, drive, [this] { passEnded(); });
  drive_->start();
  // Registered after the drive's own listeners, so these see the press it has just taken.
  if (auto* st = stage()) {
    mixerDown_ = listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) { showMixer(); });
    mixerUp_ = listen(*st, ev::MOUSE_UP, [this](ev::Event&) { showMixer(); });
  }
  mixerTick_ = listen(*this, ev::ENTER_FRAME, [this](ev::Event&) { showMixer(); });
  engine::log::event("mixer", {{"op", "hold armed"}, {"pass", pass_}});
}

void level3::showMixer() {
  mixVar = drive_ && drive_->running() && drive_->holding();
  if (auto bt = childAs<Clip>("bt")) bt->gotoAndStop(Frame(mixVar && pass_ == 3 ? 2 : 1));
}

// The drive itself calls this, so drive_ is kept until the next mixCallingFun replaces it;
// destroying it here would free the callback being run. Only pass 3 hands the step over.
void level3::passEnded() {
  mixVar = false;
  mixerDown_.disconnect();
  mixerUp_.disconnect();
  mixerTick_.disconnect();
  if (auto bt = childAs<Clip>("bt")) bt->gotoAndStop(Frame(1));
  if (auto* h = host()) h->setPageHandCursor(false);
  hideOverlay(kOverlay);
  stopCommon();
  engine::log::event("mixer", {{"op", "pass end"}, {"pass", pass_}});
  if (pass_ == 3) handOver(1000);
}

}  // namespace game::brisko1
