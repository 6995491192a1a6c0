/*
 * Takes items one at a time through a cycle of carry, pour, blend and return. A press hands the
 * item to the carry slot, an accepted drop pours it at once or waits for a tilt, and the pour
 * plays the blender timeline, which calls back into tapStop and tweenfun. The item's number in str
 * and its clip in dummy_mc link these steps; while dummy_mc is set, a further press picks nothing
 * up. The counters move at different moments: cnt at acceptance, roCnt when a pour begins, bCount
 * when a segment ends. startfun makes the next offer after the intro, a miss or a finished
 * segment.
 */
#include "game/kit/blender_station.h"

#include <algorithm>

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

BlenderStation::BlenderStation(std::string_view clipName, BlenderParams params)
    : StepScreen(clipName),
      params_(std::move(params)),
      // The blender takes the item due next, unused (frame 1); a miss flies home. Its hit area
      // counts also while the blender is hidden.
      slot_(*this, {.rules = {{.area = "bowl.bowlhit",
                               .whileHidden = true,
                               .accepts =
                                   [this](DisplayObject& it, DisplayObject&) {
                                     auto* clip = dynamic_cast<Clip*>(&it);
                                     // The rule tests str, which itemfun1 sets before the slot
                                     // takes the item. An item outside the groups must be turned
                                     // away here, because accepted() has no values to work it
                                     // with.
                                     return groupOf(str) && takesNext(str) && clip &&
                                            clip->currentFrame().number() == 1;
                                   },
                               .action = [this](auto&, auto&) { accepted(); }}},
                    .returnSeconds = params_.returnSeconds,
                    .onHome = [this](DisplayObject&) { repeatfun(); },
                    .onMiss =
                        [this](DisplayObject&) {
                          // A miss frees the hand at once, but the items stay disarmed until
                          // onHome runs repeatfun. cnt is untouched, so the same item is still
                          // due.
                          dummy_mc.reset();
                          engine::log::event("blender", {{"op", "miss"}, {"item", str}});
                        }}) {
  acc_ = ev::Accelerometer::create();
  isSupported = ev::Accelerometer::isSupported();
  if (auto b = blender()) {
    // The authored scale is saved before it is zeroed; intro() grows the blender back to exactly
    // these values.
    bx = b->scaleX();
    by = b->scaleY();
    b->setScaleX(0);
    b->setScaleY(0);
  }
  for (int n : params_.hiddenAtStart) {
    if (auto it = item(n)) it->setVisible(false);
  }
  for (const auto& name : params_.partsHidden) {
    if (auto p = getChildByName(name)) p->setVisible(false);
  }
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("tapStop", [this] { tapStop(); });
  setTimeout(params_.introDelayMs, [this] { intro(); });
}

std::shared_ptr<Clip> BlenderStation::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}
std::shared_ptr<Clip> BlenderStation::blender() const {
  return childAs<Clip>("bowl");
}

Point BlenderStation::spot(const Spot& s) const {
  auto b = blender();
  // A blender-relative spot follows the blender: with the blender at (600, 400), an offset of (10,
  // -50) gives (610, 350). Without a blender the raw point is used.
  if (!s.fromBlender || !b) return s.at;
  return {b->x() + s.at.x, b->y() + s.at.y};
}

const BlenderGroup* BlenderStation::groupOf(int n) const {
  for (const auto& g : params_.groups) {
    // Both ends of the range are inclusive, and where groups overlap the earlier entry wins.
    if (n >= g.first && n <= g.last) return &g;
  }
  return nullptr;
}

bool BlenderStation::takesNext(int n) const {
  // With anyOrderFrom at 5 and cnt at 3, only item 3 passes. With cnt at 6, item 7 passes, and so
  // does an already used item 5; the slot's frame 1 test is what turns a used one away.
  return cnt == n || (cnt >= params_.anyOrderFrom && n >= params_.anyOrderFrom);
}

void BlenderStation::intro() {
  auto b = blender();
  if (!b) return;
  tween(
      b, params_.growSeconds, {{Prop::ScaleX, bx}, {Prop::ScaleY, by}},
      [this] {
        // then each entry in turn, 1 s each, and the first offer
        // The chain holds itself only weakly; each pending flight keeps it alive, so it is
        // freed once the last entry has landed (a strong self-capture would never be).
        auto next = std::make_shared<std::function<void(size_t)>>();
        *next = [this, weakNext = std::weak_ptr(next)](size_t i) {
          auto self = weakNext.lock();
          if (!self) return;
          // An empty entry list ends here on the first call, so the offer follows the growing
          // directly.
          if (i >= params_.entries.size()) {
            startfun();
            return;
          }
          auto it = item(params_.entries[i].first);
          // A missing item is passed over without a flight; stopping here would leave startfun
          // uncalled and the items unarmed.
          if (!it) {
            (*self)(i + 1);
            return;
          }
          flyTo(it, params_.entries[i].second, 1, [self, i] { (*self)(i + 1); });
        };
        (*next)(0);
      },
      engine::time::ease::elasticInOut);
}

void BlenderStation::startfun() {
  // The hint goes to the lowest-numbered item that is both visible and on frame 1, as tweenfun
  // leaves used items on frame 2. The arming below looks at the frame alone, so hidden fresh items
  // get their listener too.
  std::shared_ptr<Clip> first;
  for (int n = 1; n <= params_.itemCount && !first; ++n) {
    auto it = item(n);
    if (it && it->visible() && it->currentFrame().number() == 1) first = it;
  }
  if (first) hintAt({first->x() + params_.itemHintOffset.x, first->y() + params_.itemHintOffset.y});
  for (int n = 1; n <= params_.itemCount; ++n) {
    auto it = item(n);
    if (!it) continue;
    addGlow(*it);
    if (it->currentFrame().number() == 1)
      it->addEventListener(ev::MOUSE_DOWN, this, &BlenderStation::itemfun1);
    else
      it->removeEventListener(ev::MOUSE_DOWN, this, &BlenderStation::itemfun1);
  }
  engine::log::event("blender", {{"op", "offer"}, {"next", cnt}});
}

// Takes the press listener off used and fresh items alike; startfun is what arms the fresh ones
// again.
void BlenderStation::disarmAll(bool keepCursor) {
  for (int n = 1; n <= params_.itemCount; ++n) {
    auto it = item(n);
    if (!it) continue;
    it->removeEventListener(ev::MOUSE_DOWN, this, &BlenderStation::itemfun1);
    if (keepCursor)
      dropGlow(*it);
    else
      removeGlow(*it);
  }
}

void BlenderStation::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = std::static_pointer_cast<Clip>(target->shared_from_this());
  // The home position is read before the drag moves the item; tweenfun flies the used item back to
  // it.
  posX = it->x();
  posY = it->y();
  str = engine::display::instanceNumber(it->name(), "item");
  dropGlow(*it);
  const BlenderGroup* g = groupOf(str);
  if (auto h = hand()) {
    // For an item out of turn the hint is set to the hand's present position, so it does not point
    // to the blender.
    hintAt(takesNext(str) && g ? spot(g->targetHint) : Point{h->x(), h->y()});
  }
  if (g && g->carryFrame > 0) showOverlay(params_.overlay, g->carryFrame, params_.overlayAnim);
  if (dummy_mc) return;
  // Set before the slot takes the item, because accepted() and the tilt handling work on dummy_mc.
  dummy_mc = it;
  disarmAll(true);
  slot_.take(it);
  engine::log::event("blender", {{"op", "press"}, {"item", str}});
}

void BlenderStation::accepted() {
  auto it = dummy_mc;
  const BlenderGroup* g = groupOf(str);
  if (!it || !g) return;
  playSound(params_.acceptSound);
  hideHint();
  // The counter moves on at the drop, not at the end of the segment, so during the pour takesNext
  // already speaks of the following item.
  ++cnt;
  engine::log::event("blender", {{"op", "accepted"}, {"item", str}});
  showOverlay(params_.overlay, g->acceptFrame, params_.overlayAnim);
  if (!g->tilt) {
    rotafun();
    return;
  }
  // The item waits upright at the pour spot, so the turn to pourAngle starts from zero.
  const Point at = spot(g->pourSpot);
  it->setPosition(at.x, at.y);
  it->setRotation(0);
  if (isSupported) {
    gestureAcc_ = listen(*acc_, ev::UPDATE, [this](ev::Event& e) { updateHandler(e); });
  } else if (auto* st = stage()) {
    // A device that gives no readings: a tap on the stage stands for the tilt.
    gestureTap_ = listen(*st, ev::MOUSE_DOWN, [this](ev::Event&) {
      // The middle of the window lies inside its exclusive bounds: -0.6 and 0 give -0.3, which
      // starts the pour. With those defaults a second tap does nothing, since -0.3 is not below
      // undoBelow.
      ev::AccelerometerEvent reading((params_.tiltLow + params_.tiltHigh) / 2, 0, 1);
      updateHandler(reading);
    });
  }
}

void BlenderStation::repeatfun() {
  // The missed item is raised first and the listed ones after it, so the last in the list ends on
  // top.
  if (auto it = item(str)) raiseToTop(*it);
  for (int n : params_.raisedAfterReturn) {
    if (auto it = item(n)) raiseToTop(*it);
  }
  startfun();
}

void BlenderStation::stopGestures() {
  gestureAcc_.disconnect();
  gestureTap_.disconnect();
}

void BlenderStation::updateHandler(ev::Event& e) {
  auto* a = dynamic_cast<ev::AccelerometerEvent*>(&e);
  if (!a || !dummy_mc) return;
  const double x = a->accelerationX;
  auto it = dummy_mc;
  auto& tweens = engine::Runtime::current().tweens();
  // accVar latches the pour, so a stream of readings inside the window starts one turn only. With
  // the defaults, -0.3 starts it, -0.7 then undoes it, and exactly -0.6 or a later 0.2 changes
  // nothing.
  if (x > params_.tiltLow && x < params_.tiltHigh && !accVar) {
    accVar = true;
    // The blender's frame is remembered so that an undo can put it back.
    cframe = blender() ? blender()->currentFrame().number() : 1;
    hideOverlay(params_.overlay);
    turnTween_ = tween(it, params_.pourSeconds, {{Prop::Rotation, params_.pourAngle}},
                       [this] { rotafun(); });
  } else if (x < params_.undoBelow && accVar) {
    // Undone: upright again; the tilt hint stays away until the next carry or accept frame.
    accVar = false;
    it->setVisible(true);
    raiseToTop(*it);
    // Without the cancel the forward turn would run on beside the backward one and end in rotafun.
    tweens.cancel(turnTween_);
    turnTween_ = tween(it, params_.pourSeconds, {{Prop::Rotation, 0}});
    if (auto b = blender()) b->gotoAndStop(Frame(cframe));
  }
}

void BlenderStation::rotafun() {
  ++roCnt;
  // From here the pour is final: no reading or tap can undo it any more. dummy_mc is hidden but
  // stays set until tweenfun, which keeps a second item from being taken.
  stopGestures();
  if (dummy_mc) dummy_mc->setVisible(false);
  auto b = blender();
  if (!b) return;
  raiseToTop(*b);
  b->play();
  // The first pour uses index 0. With three starts, a fourth pour still runs the blender but
  // leaves the meter alone.
  if (roCnt <= int(params_.meterStarts.size())) {
    if (auto meter = childAs<Clip>(params_.meter))
      meter->gotoAndPlay(Frame(params_.meterStarts[roCnt - 1]));
  }
  engine::log::event("blender", {{"op", "pour"}, {"item", str}, {"pours", roCnt}});
}

void BlenderStation::tapStop() {
  auto b = blender();
  if (!b) return;
  // The frame the blender stands on chooses the group, not the item in str; the first group with
  // that tapStop supplies the hint and the button. If none matches, no tap is armed.
  const int at = b->currentFrame().number();
  disarmAll(false);
  for (const auto& g : params_.groups) {
    if (g.tapStop != at) continue;
    hintAt(g.tapPoint);
    auto child = b->getChildByName(g.tapChild);
    if (!child) return;
    child->setHandCursor(true);
    armedTap_ = g.tapChild;
    tapConn_ = listen(*child, ev::MOUSE_DOWN, [this](ev::Event& e) { clickfun(e); });
    return;
  }
}

void BlenderStation::clickfun(ev::Event&) {
  hideHint();
  // The connection goes before the blender plays on, so one stop takes one tap.
  tapConn_.disconnect();
  if (auto b = blender()) {
    if (auto child = b->getChildByName(armedTap_)) child->setHandCursor(false);
    armedTap_.clear();
    b->play();
  }
}

void BlenderStation::tweenfun() {
  // Input stays blocked during the flight home; repeatfun1 lifts the block on landing.
  block(true);
  ++bCount;
  auto it = item(str);
  if (it) {
    it->removeEventListener(ev::MOUSE_DOWN, this, &BlenderStation::itemfun1);
    // Frame 2 marks the item as used: both the slot rule and startfun accept frame 1 only.
    it->gotoAndStop(Frame(2));
  }
  hideOverlay(params_.overlay);
  stopGestures();
  dummy_mc.reset();
  accVar = false;
  if (auto b = blender()) b->stop();
  if (!it) return;
  const BlenderGroup* g = groupOf(str);
  it->setRotation(0);
  it->setVisible(true);
  raiseToTop(*it);
  // An item without a group has no used spot and is placed straight at its home position.
  const Point at = g ? spot(g->usedSpot) : Point{posX, posY};
  it->setPosition(at.x, at.y);
  it->setHandCursor(false);
  flyTo(it, {posX, posY}, params_.returnSeconds, [this] { repeatfun1(); });
}

void BlenderStation::repeatfun1() {
  block(false);
  if (auto b = blender(); b && !params_.restFrames.empty()) {
    // Past the end of the list the last rest frame repeats: with two entries and bCount at 3, k
    // becomes 2 and index 1 is read.
    const size_t k = std::min<size_t>(std::max(bCount, 1), params_.restFrames.size());
    b->gotoAndStop(Frame(params_.restFrames[k - 1]));
  }
  // Runs before startfun, so items swapped or shown by a derived station are part of the next
  // offer.
  afterSegment(bCount);
  startfun();
  if (bCount >= params_.itemCount) {
    hideHint();
    handOver(params_.handOverDelayMs);
  }
  // tweenfun raised the used item to the top, so the hand has to be lifted above it again.
  if (auto h = hand()) raiseToTop(*h);
  hideOverlay(params_.overlay);
}

}  // namespace game::kit
