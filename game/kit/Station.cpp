/*
 * Runs a cooking station from a table of items and sequencer rows. An item is offered by startfun,
 * taken in itemfun1 and released in itemfuns1, which starts its effect on a timeline; tweenfun
 * ends that segment, and repeatfun1 looks up what follows and leads back to startfun. Timelines
 * re-enter the code through callbacks registered by name, and holding to mix is a side loop begun
 * by mixCallFun. nxtVar is the item on offer, str the one last pressed and dummy_mc the clip in
 * hand, which blocks a second take until it is cleared.
 */
#include "game/kit/Station.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/class_registry.h"
#include "engine/display/instance_name.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/kit/gestures/bounds.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

Station::Station(std::string_view clipName, StationParams params)
    : StepScreen(clipName), params_(std::move(params)) {
  dummy_mc.reset();
  acc = ev::Accelerometer::create();
  isSupported = ev::Accelerometer::isSupported();
  tilt_ = std::make_unique<TiltPour>(
      *this, isSupported,
      TiltParams{params_.tiltLow, params_.tiltHigh, params_.undoBelow, params_.undoAbove,
                 params_.pourAngle, params_.pourSeconds},
      [this](bool turning) { tiltChanged(turning); },
      [this] {
        engine::log::event("station", {{"op", "pour"}, {"item", str}});
      });
  shake_ = std::make_unique<ShakeIn>(*this, isSupported, ShakeParams{params_.shakeThreshold, true},
                                     nullptr);
  // These three names are the way back in for the clips' timelines: the end of a segment, the
  // start of mixing, and the sequencer called directly.
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("mixCallFun", [this] { mixCallFun(); });
  setCallback("repeatfun1", [this] { repeatfun1(); });
  if (std::any_of(params_.items.begin(), params_.items.end(),
                  [](const ItemSpec& s) { return s.kind == ItemKind::Stir; })) {
    if (auto meter = getChildByName(params_.stirMeter)) meter->setVisible(false);
  }
  setTimeout(params_.introDelayMs, [this] { twenf(); });
}

Station::~Station() = default;

// ---------------------------------------------------------------- helpers

std::shared_ptr<Clip> Station::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}
std::shared_ptr<Clip> Station::bowl() const {
  return childAs<Clip>("bowl");
}
std::shared_ptr<DisplayObject> Station::bowlhit() const {
  auto b = bowl();
  return b ? b->getChildByName("bowlhit") : nullptr;
}
std::shared_ptr<DisplayObject> Station::shadowOf(int n) const {
  auto it = item(n);
  // With no common name set, item 3 looks for "shadow3"; otherwise all items share the one name,
  // which is sought inside the item itself.
  return it ? it->getChildByName(params_.shadowName.empty() ? "shadow" + std::to_string(n)
                                                            : params_.shadowName)
            : nullptr;
}

// Item numbers start at 1, so item 1 is items[0]. A number outside the table gives a default spec
// instead of an error, which lets callers use the result without a check.
const ItemSpec& Station::itemSpec(int n) const {
  static const ItemSpec none;
  return n >= 1 && n <= itemCount() ? params_.items[n - 1] : none;
}

// Without a bowl the offset itself becomes the position.
Point Station::bowlAt(Point offset) const {
  auto b = bowl();
  return b ? Point{b->x() + offset.x, b->y() + offset.y} : offset;
}

namespace {

// Visibility has to be checked up the chain, because a clip may be visible itself while a parent
// is hidden. The walk stops before the screen, whose own flag is not considered.
bool shownUnder(const DisplayObject& o, const DisplayObject& screen) {
  for (const DisplayObject* p = &o; p && p != &screen; p = p->parent()) {
    if (!p->visible()) return false;
  }
  return true;
}

}  // namespace

bool Station::hitsBowl(const DisplayObject& obj) const {
  auto hit = bowlhit();
  return hit && boundsMeet(obj, *hit);
}

// Returns the index of the first target touched, or -1. The order of the list decides when areas
// overlap. An item without targets of its own is tested against one default Target, so its hit
// gives index 0. A name with a dot is looked up as a path, one without as a child of this screen.
int Station::targetHit(int n, const DisplayObject& obj) const {
  static const std::vector<Target> standard{Target{}};
  const auto& targets = itemSpec(n).targets.empty() ? standard : itemSpec(n).targets;
  for (size_t k = 0; k < targets.size(); ++k) {
    auto area = targets[k].area.find('.') == std::string::npos ? getChildByName(targets[k].area)
                                                               : find(targets[k].area);
    if (!area || (!targets[k].whileHidden && !shownUnder(*area, *this))) continue;
    if (boundsMeet(obj, *area)) return int(k);
  }
  return -1;
}

std::shared_ptr<Clip> Station::timelineOf(int n) const {
  const std::string& name = itemSpec(n).timeline;
  return name.empty() ? bowl() : partAs<Clip>(name);
}

// Turns a Place into a position: the offset counts from the chosen clip, or stands as it is when
// the place is on the stage or the clip is missing.
Point Station::spotAt(const Place& spot, int n) const {
  std::shared_ptr<DisplayObject> from;
  switch (spot.from) {
    case Place::From::Stage:
      return spot.offset;
    case Place::From::Bowl:
      from = bowl();
      break;
    case Place::From::Item:
      from = item(n);
      break;
    case Place::From::Clip:
      from = part(spot.clip);
      break;
  }
  return from ? Point{from->x() + spot.offset.x, from->y() + spot.offset.y} : spot.offset;
}

// Relies on target_ from the release just handled. Index 0 from the default target finds an empty
// list here, so such an item parks at the bowl's pour spot.
Point Station::parkSpot(int n) const {
  const auto& targets = itemSpec(n).targets;
  if (target_ >= 0 && target_ < int(targets.size()) && targets[size_t(target_)].parks)
    return spotAt(targets[size_t(target_)].park, n);
  return bowlAt(params_.pourSpot);
}

void Station::handAt(Point at) {
  hintAt(at);
}

void Station::handHide() {
  hideHint();
}

void Station::overlayShow(int frame) {
  // The cookie family's overlay animates `dis.pl` on its first three frames and `dis` after.
  std::string anim = "pl";
  if (params_.overlay == "dis_screen") {
    anim = frame <= 3 ? "dis.pl" : "dis";
    auto* h = host();
    auto overlay = h ? h->hintOverlay(params_.overlay) : nullptr;
    // An overlay without the nested clip falls back to "dis", so frame 2 asks for "dis.pl" first
    // while frame 5 takes "dis" at once.
    if (overlay && !overlay->find(anim)) anim = "dis";
  }
  showOverlay(params_.overlay, frame, anim);
}

void Station::overlayHide() {
  hideOverlay(params_.overlay);
}

void Station::arm(const std::shared_ptr<Clip>& it) {
  addGlow(*it);
  it->addEventListener(ev::MOUSE_DOWN, this, &Station::itemfun1);
}

void Station::disarm(const std::shared_ptr<Clip>& it) {
  if (breathing_.lock() == it) stopBreathing();
  removeGlow(*it);
  it->removeEventListener(ev::MOUSE_DOWN, this, &Station::itemfun1);
}

// The earlier breath is stopped first because that puts its item back to rest size. Otherwise an
// item caught at 1.02 would have 1.02 recorded as its rest size and grow with each new offer.
void Station::breathe(const std::shared_ptr<Clip>& it) {
  stopBreathing();
  breathing_ = it;
  breathScaleX_ = it->scaleX();
  breathScaleY_ = it->scaleY();
  breatheTo(true);
}

// One half breath; its end starts the opposite half, so the loop runs until stopBreathing cancels
// the tween or the item is gone. An item resting at scale 0.5 swells to 0.52 and returns.
void Station::breatheTo(bool swollen) {
  // Only ever larger than at rest, so that nothing gets smaller than a finger needs.
  constexpr double kSwell = 1.04, kHalfBreathSeconds = 0.9;
  auto item = breathing_.lock();
  if (!item) return;
  const double k = swollen ? kSwell : 1.0;
  breathTween_ = tween(
      item, kHalfBreathSeconds,
      {{Prop::ScaleX, breathScaleX_ * k}, {Prop::ScaleY, breathScaleY_ * k}},
      [this, swollen] { breatheTo(!swollen); }, engine::time::ease::quadInOut);
}

void Station::stopBreathing() {
  auto item = breathing_.lock();
  breathing_.reset();
  // The tween is cancelled before the rest scale is written back, or its next step would overwrite
  // it.
  if (breathTween_) engine::Runtime::current().tweens().cancel(breathTween_);
  breathTween_ = 0;
  if (!item) return;
  item->setScaleX(breathScaleX_);
  item->setScaleY(breathScaleY_);
}

void Station::scheduleHandOver() {
  handOver(params_.handOverDelayMs);
}

void Station::stopGestures() {
  tilt_->stop();
  shake_->stop();
  accVar = tilt_->turning();
}

// ---------------------------------------------------------------- start and offer

void Station::twenf() {
  // The first offer comes about in one of three ways: after the intro slides, at once for an item
  // already in place, or after the item has flown in.
  auto it = item(nxtVar);
  if (!it) return;
  if (!params_.intro.empty()) {
    slideInTurn(params_.intro, 0, [this] { startfun(); });
    return;
  }
  if (!itemSpec(nxtVar).enters) {
    startfun();
    return;
  }
  raiseToTop(*it);
  flyTo(
      it, {itemSpec(nxtVar).offer.x, itemSpec(nxtVar).offer.y}, params_.entrySeconds,
      [this] { startfun(); }, true);
}

// Common end of all ways to an offer: the start, a miss and the sequencer. nxtVar must be set
// before the call. The press listener added here is taken off again in itemfun1, so a further
// offer adds it anew.
void Station::startfun() {
  auto it = item(nxtVar);
  if (!it) return;
  const ItemSpec& next = itemSpec(nxtVar);
  handAt(next.ownHints
             ? spotAt(next.hint, nxtVar)
             : Point{it->x() + params_.itemHintOffset.x, it->y() + params_.itemHintOffset.y});
  arm(it);
  breathe(it);
  engine::log::event("station", {{"op", "offer"}, {"item", nxtVar}});
}

// ---------------------------------------------------------------- press, drag, release

void Station::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = std::static_pointer_cast<Clip>(target->shared_from_this());
  stopBreathing();
  // The place is kept before the drag moves the item; a miss and the flight home after use both
  // return to it.
  posX = it->x();
  posY = it->y();
  str = engine::display::instanceNumber(it->name(), "item");
  dropGlow(*it);
  const ItemSpec& s = itemSpec(str);
  handAt(s.ownHints ? spotAt(s.targetHint, str) : bowlAt(params_.targetHintOffset));
  if (dummy_mc) return;
  if (!s.takeSound.empty()) playSound(s.takeSound);
  if (s.bottle) {
    playSound(params_.bottleSound);
    it->gotoAndStop(Frame(2));
  }
  if (s.inHandFrame > 0) it->gotoAndStop(Frame(s.inHandFrame));
  std::shared_ptr<Clip> carried = it;
  // A portion is a separate clip: the pressed item stays behind as the source, stepped on, set to
  // a fixed frame or hidden, and the portion goes on the finger. From here dummy_mc may therefore
  // be another clip than item str.
  if (s.kind == ItemKind::Portion) {
    if (s.sourceSteps)
      it->nextFrame();
    else if (s.sourceOutFrame > 0)
      it->gotoAndStop(Frame(s.sourceOutFrame));
    else
      it->setVisible(false);
    carried = childAs<Clip>(s.portionClip);
    if (!carried) return;
    if (s.portionSteps)
      carried->nextFrame();
    else if (s.portionFrame > 0)
      carried->gotoAndStop(Frame(s.portionFrame));
    carried->setVisible(true);
    if (s.portionUpright) carried->setRotation(0);
    raiseToTop(*it);
  } else if (auto sh = shadowOf(str)) {
    sh->setVisible(false);
  }
  dummy_mc = carried;
  carried->startDrag(true);
  raiseToTop(*carried);
  it->removeEventListener(ev::MOUSE_DOWN, this, &Station::itemfun1);
  if (s.kind == ItemKind::Stir) {
    // No release: the tool stays on the finger until the stir is done.
    startStir(it);
    return;
  }
  carried->addEventListener(ev::MOUSE_UP, this, &Station::itemfuns1);
  engine::log::event("station", {{"op", "press"}, {"item", str}});
}

// Handles the release. A miss empties the hand before the flight, and repeatfun makes the offer
// again on arrival. A hit leaves dummy_mc set; tweenfun or a sequencer row clears it later.
void Station::itemfuns1(ev::Event&) {
  if (!dummy_mc) return;
  auto it = dummy_mc;
  const ItemSpec& s = itemSpec(str);
  // Kept in a member because parkSpot reads it afterwards to find the place that belongs to this
  // target.
  target_ = targetHit(str, *it);
  if (target_ < 0) {
    // A portion stays on the finger until it is released over the target.
    if (s.kind == ItemKind::Portion || s.missStaysOnFinger) return;
    it->stopDrag();
    it->removeEventListener(ev::MOUSE_UP, this, &Station::itemfuns1);
    // The return begins with this same release: slot emptied, flight home, offered on arrival.
    dummy_mc.reset();
    flyTo(it, {posX, posY}, params_.returnSeconds, [this] { repeatfun(); });
    engine::log::event("station", {{"op", "miss"}, {"item", str}});
    return;
  }
  handHide();
  it->stopDrag();
  it->removeEventListener(ev::MOUSE_UP, this, &Station::itemfuns1);
  engine::log::event("station", {{"op", "hit"}, {"item", str}});
  if (!s.dropSound.empty()) playSound(s.dropSound);
  auto b = timelineOf(str);
  if (!b) return;
  switch (actsAs(s)) {
    case ItemKind::DropIn:
    case ItemKind::Portion: {
      it->setVisible(false);
      overlayHide();
      const int at = b->currentFrame().number();
      // From frame 40, NextFrameHold stops on 41 and MixingItem on 42. With an advanceFrame of 3,
      // SkipThenPlay counts from the current frame and plays from 43, while PlayFrom takes the
      // number as it is and plays from 3. Values below 1 are raised to 1.
      switch (s.advance) {
        case DropAdvance::MixingItem:
          b->gotoAndStop(Frame(at + 2));
          mixCallFun();
          break;
        case DropAdvance::NextFrameHold:
          b->gotoAndStop(Frame(at + 1));
          break;
        case DropAdvance::PlayFrom:
          b->gotoAndPlay(Frame(std::max(1, s.advanceFrame)));
          break;
        case DropAdvance::SkipThenPlay:
          b->gotoAndPlay(Frame(at + std::max(1, s.advanceFrame)));
          break;
        case DropAdvance::PlayOn:
          b->play();
          break;
      }
      // Ends the segment here instead of waiting for a timeline to call tweenfun.
      if (s.dropEnds) tweenfun();
      break;
    }
    case ItemKind::TiltPour: {
      const Point at = parkSpot(str);
      it->setPosition(at.x, at.y);
      it->setRotation(0);
      overlayShow(params_.tiltFrame);
      waitForTilt(it);
      break;
    }
    case ItemKind::ShakeIn: {
      const Point at = parkSpot(str);
      it->setPosition(at.x, at.y);
      it->setRotation(params_.shakeAngle);
      overlayShow(params_.shakeFrame);
      shake_->start(it, b);
      break;
    }
    case ItemKind::Custom:
      customHit(str);
      break;
    case ItemKind::Stir:
      break;
  }
}

// Arrival after a miss. The in-hand look or the opened bottle goes back to frame 1 and the shadow
// returns before the item is offered again.
void Station::repeatfun() {
  auto it = item(str);
  if (!it) return;
  raiseToTop(*it);
  if (itemSpec(str).inHandFrame > 0 || itemSpec(str).bottle) it->gotoAndStop(Frame(1));
  if (auto sh = shadowOf(str)) sh->setVisible(true);
  startfun();
}

// ---------------------------------------------------------------- stir

void Station::startStir(const std::shared_ptr<Clip>& tool) {
  handHide();
  overlayShow(params_.stirFrame);
  stir_ = std::make_unique<Stir>(*this, timelineOf(str), childAs<Clip>(params_.stirMeter),
                                 itemSpec(str).stir, [this] { overlayHide(); });
  stir_->start(tool);
  engine::log::event("station", {{"op", "stir"}, {"item", str}});
}

// ---------------------------------------------------------------- tilt-pour

void Station::waitForTilt(const std::shared_ptr<Clip>& parked) {
  tilt_->start(parked, timelineOf(str));
}

// Keeps the prompt in step with the tilt: it goes when the turn starts, unless the parameters let
// it stay, and comes back when the turn is undone.
void Station::tiltChanged(bool turning) {
  accVar = turning;
  cframe = tilt_->savedFrame();
  if (turning) {
    if (!params_.tiltHintStaysWhileTurning) overlayHide();
  } else {
    overlayShow(params_.tiltFrame);
  }
}

// ---------------------------------------------------------------- hold-to-mix

void Station::mixCallFun() {
  // The default end, kept when no listed end frame lies ahead of the bowl.
  mixEnd_ = params_.mixEndFrame;
  mixPass_ = 0;
  const int at = bowl() ? bowl()->currentFrame().number() : 1;
  for (size_t k = 0; k < params_.mixEndFrames.size(); ++k) {
    // Strictly ahead, so a bowl resting on the end of one pass moves on to the next: with ends at
    // 60 and 120, a bowl on 59 mixes to 60 as pass 0, and one on 60 mixes to 120 as pass 1.
    if (params_.mixEndFrames[k] > at) {
      mixEnd_ = params_.mixEndFrames[k];
      mixPass_ = int(k);
      break;
    }
  }
  const auto& frames = params_.mixOverlayFrames;
  overlayShow(size_t(mixPass_) < frames.size() ? frames[size_t(mixPass_)]
                                               : params_.mixOverlayFrame);
  setTimeout(params_.mixArmDelayMs, [this] { mixCallingFun(); });
}

void Station::mixCallingFun() {
  auto* st = stage();
  if (!st) return;
  if (auto* h = host()) h->setPageHandCursor(true);
  // Listening on the stage lets the finger hold down anywhere. The presses merely switch mixVar;
  // the frame tick does the mixing. All four connections are cut in endMixPass.
  mixDown_ = st->on(
      ev::MOUSE_DOWN, [this](ev::Event& e) { startFun(e); }, {}, guard());
  mixUp_ = st->on(
      ev::MOUSE_UP, [this](ev::Event& e) { stopFun(e); }, {}, guard());
  // A trip to the background is a release too: the finger is gone when the app comes back.
  mixDeactivate_ = st->on(
      ev::DEACTIVATE, [this](ev::Event& e) { stopFun(e); }, {}, guard());
  mixTick_ = on(
      ev::ENTER_FRAME, [this](ev::Event& e) { mixCallFun1(e); }, {}, guard());
}

void Station::startFun(ev::Event&) {
  // Stops what is playing first, so that pressing again doesn't lay a second loop over the first.
  stopCommon();
  if (!params_.mixLoop.empty()) commonSnd(params_.mixLoop);
  mixVar = true;
}

void Station::stopFun(ev::Event&) {
  mixVar = false;
  // Ticks counted towards the next frame are dropped: at a pace of 3, letting go after two means
  // three more on the next press.
  mixCnt = 0;
  if (params_.releaseStopsLoop) stopCommon();
}

void Station::mixCallFun1(ev::Event& e) {
  if (!mixVar) return;
  auto* st = stage();
  // A finger that left the window without a release reaching us counts as released.
  if (st && !st->pointerDown()) {
    stopFun(e);
    return;
  }
  auto b = bowl();
  if (!b) return;
  // At a pace of 1 or less the bowl moves one frame per tick; at 3 it moves on the third, sixth
  // and ninth tick held.
  if (params_.mixPace <= 1) {
    b->nextFrame();
  } else if (++mixCnt >= params_.mixPace) {
    mixCnt = 0;
    b->nextFrame();
  }
  const int at = b->currentFrame().number();
  // The exact test ends the pass on that one frame; the other also ends it when the bowl already
  // stands beyond. As the bowl moves a frame at a time, it can't jump over an end that lies ahead.
  if (params_.mixEndExact ? at == mixEnd_ : at >= mixEnd_) endMixPass();
}

void Station::endMixPass() {
  mixVar = false;
  if (auto* h = host()) h->setPageHandCursor(false);
  overlayHide();
  stopCommon();
  mixDown_.disconnect();
  mixUp_.disconnect();
  mixTick_.disconnect();
  mixDeactivate_.disconnect();
  engine::log::event("station", {{"op", "mix end"}, {"frame", mixEnd_}});
  // Called last, with the listeners gone and the sound stopped, so nothing the hook starts is torn
  // down again here.
  if (params_.onMixEnd) params_.onMixEnd(*this);
}

// ---------------------------------------------------------------- segment end and sequencer

void Station::tweenfun() {
  // Ends a segment. The timeline is stopped here because repeatfun1 compares the frame it rests on
  // with the rows. An item that is used up goes straight to the sequencer; others are shown beside
  // the bowl, fly back to where they were pressed and reach it on arrival, so str must not change
  // during that flight.
  overlayHide();
  stopGestures();
  dummy_mc.reset();
  accVar = false;
  if (auto b = timelineOf(str)) b->stop();
  const ItemSpec& held = itemSpec(str);
  if (held.usedUp) {
    engine::log::event("station", {{"op", "used up"}, {"item", str}});
    repeatfun1();
    return;
  }
  auto it = item(str);
  if (!it) return;
  it->setRotation(0);
  // A bottle is shown on frame 1 again, an item with an in-hand look keeps that look for the
  // flight, and the rest show their used frame. homeFrame, where set, replaces this on arrival.
  it->gotoAndStop(Frame(held.bottle            ? 1
                        : held.inHandFrame > 0 ? held.inHandFrame
                                               : held.usedFrame));
  raiseToTop(*it);
  it->setVisible(true);
  const Point at = held.usedAt ? spotAt(*held.usedAt, str) : bowlAt(params_.usedSpot);
  it->setPosition(at.x, at.y);
  it->setHandCursor(false);
  engine::log::event("station", {{"op", "used"}, {"item", str}});
  flyTo(it, {posX, posY}, params_.returnSeconds, [this] {
    const ItemSpec& used = itemSpec(str);
    if (used.homeFrame > 0) {
      if (auto home = item(str)) home->gotoAndStop(Frame(used.homeFrame));
    }
    repeatfun1();
  });
}

void Station::runRow(const SequencerRow& row) {
  const int used = str;
  // The used item is done with (a timeline may call the sequencer straight after a drop-in).
  dummy_mc.reset();
  if (row.block) block(true);
  for (const auto& name : row.fade) {
    auto o = part(name);
    if (!o) continue;
    // Held weakly, so the fade's end doesn't keep alive a part that has been removed meanwhile.
    std::weak_ptr<DisplayObject> weak = o;
    tween(o, 0.5, {{Prop::Alpha, 0}}, [weak] {
      if (auto f = weak.lock()) f->setVisible(false);
    });
  }
  for (const auto& name : row.hide) {
    if (auto o = part(name)) o->setVisible(false);
  }
  auto logRow = [log = row.log] {
    if (!log.empty()) engine::log::event("station", {{"op", log}});
  };
  // Brings in the new parts and, if the row asks for it, begins the hand-over. With waitForSlides
  // both are put off until the slides have arrived.
  auto showIn = [this, fadeIn = row.fadeIn, handOver = row.handOver] {
    for (const auto& name : fadeIn) {
      auto o = part(name);
      if (!o) continue;
      o->setVisible(true);
      tween(o, 0.5, {{Prop::Alpha, 1}});
    }
    if (handOver) scheduleHandOver();
  };
  if (!row.waitForSlides) showIn();
  if (!row.waitForSlides && !row.inTurn) logRow();
  for (const auto& pf : row.frames) {
    auto c = partAs<Clip>(pf.part);
    if (!c) continue;
    // A frame of 0 means one step on from the current frame.
    if (pf.frame > 0)
      c->gotoAndStop(Frame(pf.frame));
    else
      c->nextFrame();
  }
  // Three ways to handle slides: run in turn as a separate stage, run together with the offer held
  // back until the last arrives, or, with none of the flags set, started right here with an offer
  // that doesn't wait for them.
  const bool allThenOffer = !row.inTurn && (row.offerAfterSlides || row.waitForSlides);
  if (!row.inTurn && !allThenOffer) {
    for (const auto& slide : row.slides) flyTo(part(slide.name), slide.to, slide.seconds);
  }
  if (auto sh = shadowOf(used)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  const int next = row.offer;
  const bool hasNext = next >= 1 && item(next);
  std::function<void()> afterSlides = [this, next, hasNext, pauseMs = row.pauseMs,
                                       unblock = row.block] {
    if (!hasNext) {
      if (unblock) block(false);
      return;
    }
    if (pauseMs > 0)
      setTimeout(pauseMs, [this, next, unblock] { offerAfterRow(next, unblock); });
    else
      offerAfterRow(next, unblock);
  };
  // Wraps the offer so that at arrival the log entry and the new parts come before it.
  if (row.waitForSlides) {
    afterSlides = [showIn, logRow, offer = std::move(afterSlides)] {
      logRow();
      showIn();
      offer();
    };
  }
  if (row.inTurn) {
    // The pair leaves, then the next ones come in one after another (or together).
    auto slides = [this, slides = row.slides, together = row.slidesTogether,
                   logNow = row.waitForSlides ? std::function<void()>{} : logRow, afterSlides] {
      if (logNow) logNow();
      if (together)
        slideTogether(slides, afterSlides);
      else
        slideInTurn(slides, 0, afterSlides);
    };
    // The slides wait out the fade, which takes the same half second, so that new parts don't come
    // in over old ones.
    if (row.fade.empty())
      slides();
    else
      setTimeout(500, slides);
    return;
  }
  if (allThenOffer) {
    // All slides at once; the offer (after the pause) once the last of them has arrived.
    slideTogether(row.slides, afterSlides);
    return;
  }
  if (!hasNext) return;
  const bool waitsForFade = !row.fade.empty();
  // The longer of the two waits counts, not their sum: with a fade, a pause of 200 becomes 500 and
  // one of 800 stays 800.
  const double pause = std::max(row.pauseMs, waitsForFade ? 500.0 : 0.0);
  if (pause > 0)
    setTimeout(pause, [this, next, unblock = row.block] { offerAfterRow(next, unblock); });
  else
    offerAfterRow(next, row.block);
}

// Runs done once, when the last slide arrives. Missing parts are left out of the count, and with
// none left done runs at once, so a wrong name can't hold up the sequence.
void Station::slideTogether(const std::vector<Slide>& slides, std::function<void()> done) {
  std::vector<std::pair<std::shared_ptr<DisplayObject>, Slide>> moving;
  for (const auto& slide : slides) {
    if (auto o = part(slide.name)) moving.emplace_back(o, slide);
  }
  if (moving.empty()) {
    if (done) done();
    return;
  }
  // The count is complete before the first flight starts, so an early arrival can't bring it to
  // zero while others are still to be sent. It is shared by all the flights' callbacks.
  auto left = std::make_shared<size_t>(moving.size());
  for (const auto& [o, slide] : moving) {
    if (slide.raise) raiseToTop(*o);
    flyTo(o, slide.to, slide.seconds, [left, done] {
      if (--*left == 0 && done) done();
    });
  }
}

void Station::offerAfterRow(int next, bool unblock) {
  auto succ = item(next);
  if (!succ) return;
  succ->setVisible(true);
  raiseToTop(*succ);
  // nxtVar changes on arrival, right before startfun reads it, and the block is lifted at the same
  // moment.
  auto ready = [this, next, unblock] {
    if (unblock) block(false);
    nxtVar = next;
    startfun();
  };
  const Point to = itemSpec(next).offer;
  if (itemSpec(next).appears) {
    succ->setPosition(to.x, to.y);
    ready();
    return;
  }
  // An item that already stands at its place (slid there, or offered again) is offered at once.
  if (!itemSpec(next).enters || (succ->x() == to.x && succ->y() == to.y)) {
    ready();
    return;
  }
  flyTo(succ, to, params_.entrySeconds, ready, true);
}

// Sends slide i and calls itself for i + 1 when it arrives; a missing part is passed over. done
// runs after the last, or at once for an empty list.
void Station::slideInTurn(std::vector<Slide> slides, size_t i, std::function<void()> done) {
  if (i >= slides.size()) {
    if (done) done();
    return;
  }
  auto o = part(slides[i].name);
  if (!o) {
    slideInTurn(std::move(slides), i + 1, std::move(done));
    return;
  }
  o->setVisible(true);
  // Copied out because the list is moved into the callback within the same call that needs the
  // slide's target and time.
  const Slide slide = slides[i];
  if (slide.raise) raiseToTop(*o);
  flyTo(o, slide.to, slide.seconds,
        [this, slides = std::move(slides), i, done = std::move(done)]() mutable {
          slideInTurn(std::move(slides), i + 1, std::move(done));
        });
}

void Station::repeatfun1() {
  const int used = str;
  auto tl = timelineOf(used);
  const int at = tl ? tl->currentFrame().number() : 0;
  for (const auto& row : params_.sequence) {
    // The first matching row wins, and an atFrame of 0 fits all frames. A row for item 2 at frame
    // 90 must therefore stand before a general row for item 2, or it would not be reached.
    if (row.after == used && (row.atFrame == 0 || row.atFrame == at)) {
      runRow(row);
      return;
    }
  }
  auto it = item(used);
  const int next = used + 1;
  // Without a row the next number follows: after item 2 comes item 3, if the table and the screen
  // both have it. The old item fades out while the new one enters.
  if (next <= itemCount() && item(next)) {
    if (auto s = blocker()) {
      // The blocker is raised before the successor, which then rises above it, and is hidden again
      // once the successor has arrived.
      s->setVisible(true);
      raiseToTop(*s);
    }
    if (it) {
      std::weak_ptr<DisplayObject> weak = it;
      engine::Runtime::current().tweens().to(it, 0.5, {{Prop::Alpha, 0}},
                                             {.onComplete =
                                                  [weak] {
                                                    if (auto o = weak.lock()) o->setVisible(false);
                                                  },
                                              .guard = guard()});
    }
    // A true result means that the successor's entry has been taken over, so the standard flight
    // is skipped.
    if (!startSuccessor(used, next)) {
      auto succ = item(next);
      raiseToTop(*succ);
      flyTo(
          succ, {itemSpec(next).offer.x, itemSpec(next).offer.y}, params_.entrySeconds,
          [this, next] {
            if (auto s = blocker()) s->setVisible(false);
            nxtVar = next;
            startfun();
          },
          true);
    }
  }
  if (auto sh = shadowOf(used)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  auto b = timelineOf(used);
  // An endFrame of 0 turns this hand-over off. A matching row has already returned above, so this
  // check belongs to the default path.
  if (b && params_.endFrame > 0 && b->currentFrame().number() >= params_.endFrame)
    scheduleHandOver();
}

// ---------------------------------------------------------------- the kit's small clips

namespace {

class Blocker : public Clip {
 public:
  Blocker() {
    auto fill = std::make_shared<engine::display::Shape>();
    fill->fillRect({0, 0, 1280, 768}, 0x01000000);
    addChild(fill);
  }
};

// Measures 100 by 100 around its origin, so it can be scaled about its centre. It is unseen
// through alpha 0 and not through the visible flag, which matters because targetHit skips hidden
// areas.
class HitArea : public Clip {
 public:
  HitArea() {
    auto fill = std::make_shared<engine::display::Shape>();
    fill->fillRect({-50, -50, 100, 100}, 0x00000000);
    addChild(fill);
    setAlpha(0);
  }
};

class FloorShadow : public Clip {
 public:
  FloorShadow() {
    auto fill = std::make_shared<engine::display::Shape>();
    fill->fillEllipse({-55, -14, 110, 28}, 0x40302010);
    addChild(fill);
    setMouseEnabled(false);
  }
};

class HintHand : public Clip {
 public:
  HintHand() {
    // Turned over: the fingertip at the origin, the hand above it pointing down at the target.
    hand_ = std::make_shared<engine::display::Shape>("shell/hint_hand");
    hand_->setRotation(180);
    addChild(hand_);
    setMouseEnabled(false);
    setMouseChildren(false);
    // A gentle bob, once a second: the finger lifts a little off the target and comes back, so
    // that a waiting screen shows where to act. The clip's own place never changes.
    on(
        ev::ENTER_FRAME,
        [this](ev::Event&) {
          if (!visible()) return;
          tick_ = (tick_ + 1) % kBobTicks;
          pose();
        },
        {}, guard())
        .detach();
    // Placing the hint sets the pose at once, so a hand near the top doesn't point the wrong way
    // until the next frame.
    on(
        kHintPlaced, [this](ev::Event&) { pose(); }, {}, guard())
        .detach();
  }

 private:
  /// A hand pointing down at a target so near the stage's top that it would reach above the
  /// stage points up at it from below instead.
  void pose() {
    // Runs smoothly from 0 at tick 0 to 14 at tick 15 and back to 0 as the tick wraps at 30. It
    // doesn't go negative, so the fingertip moves away from the target and not past it.
    const double lift = kBobLift * 0.5 * (1 - std::cos(2 * std::numbers::pi * tick_ / kBobTicks));
    hand_->setRotation(180);
    hand_->setY(-lift);
    // The upright pose is measured after it is set, since its height above the target decides.
    // When it would cross y 0 the hand is turned and the lift changes sign, so the bob still leads
    // away from the target.
    if (hand_->getBounds(nullptr).y >= 0) return;
    hand_->setRotation(0);
    hand_->setY(lift);
  }

  static constexpr int kBobTicks = 30;
  static constexpr double kBobLift = 14;
  std::shared_ptr<engine::display::Shape> hand_;
  int tick_ = 0;
};

}  // namespace

void registerKitClasses(engine::assets::ClassRegistry& registry) {
  registry.add<Blocker>("kit.blocker");
  registry.add<HitArea>("kit.hitarea");
  registry.add<FloorShadow>("kit.shadow");
  registry.add<HintHand>("kit.hand");
}

}  // namespace game::kit
