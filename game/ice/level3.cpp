#include "game/ice/level3.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::ice {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Point;
using engine::time::Prop;

namespace {

// Before the change of bowls the first bowl is the station's target (`bowl`); from then on the
// second bowl takes that name and the first one waits as `bowl0`, hidden but still tested first.
constexpr const char* kFirstAfterChange = "bowl0";
constexpr Point kFirstHint{0, -200}, kFirstPour{50, -200};
constexpr Point kSecondHint{0, -150}, kSecondPour{50, -150};

bool meets(const DisplayObject& a, const DisplayObject& b) {
  const auto p = a.getBounds(nullptr);
  const auto q = b.getBounds(nullptr);
  return p.x <= q.x + q.width && q.x <= p.x + p.width && p.y <= q.y + q.height &&
         q.y <= p.y + p.height;
}

}  // namespace

kit::StationParams level3::params() {
  kit::StationParams p;
  kit::ItemSpec pour = kit::ItemSpec::of(kit::ItemKind::TiltPour, {0, 0});
  pour.enters = false;
  kit::ItemSpec standing = pour;  // items 2 to 4 are never offered
  kit::ItemSpec drop = kit::ItemSpec::of(kit::ItemKind::DropIn, kItem5At);
  kit::ItemSpec second = kit::ItemSpec::of(kit::ItemKind::TiltPour, kItem6At);
  p.items = {pour, standing, standing, standing, drop, second};
  p.targetHintOffset = kFirstHint;
  p.pourSpot = kFirstPour;
  p.mixOverlayFrame = 3;
  p.mixLoop = "mixer";
  p.mixEndFrame = kMixEndFrame;
  p.endFrame = 0;  // the hand-over comes from the closing
  p.handOverDelayMs = kClosingMs;
  return p;
}

level3::level3() : Station("ice.level3", params()) {}

std::shared_ptr<Clip> level3::firstBowl() const {
  return childAs<Clip>(changed_ ? kFirstAfterChange : "bowl");
}
std::shared_ptr<Clip> level3::secondBowl() const {
  return childAs<Clip>(changed_ ? "bowl" : "bowl1");
}

void level3::startfun() {
  if (nxtVar == 6) {
    if (auto it = item(6)) {
      // Registered before the station's own release handler, so that it is asked first.
      item6Up_ = it->on(
          ev::MOUSE_UP, [this](ev::Event& e) { item6Up(e); }, {}, guard());
    }
  }
  Station::startfun();
}

void level3::item6Up(ev::Event& e) {
  auto it = item(6);
  auto first = firstBowl();
  auto hit = first ? first->getChildByName("bowlhit") : nullptr;
  if (!it || dummy_mc != it || !hit || !meets(*it, *hit)) return;
  e.stopImmediatePropagation();
  handHide();
  it->stopDrag();
  it->removeEventListener(ev::MOUSE_UP, static_cast<kit::Station*>(this), &level3::itemfuns1);
  item6Up_.disconnect();
  it->setPosition(first->x() + kFirstPour.x, first->y() + kFirstPour.y);
  it->setRotation(0);
  overlayShow(params_.tiltFrame);
  waitForTilt(it);
  engine::log::event("station", {{"op", "hit"}, {"item", 6}, {"bowl", "first"}});
}

void level3::repeatfun1() {
  const int used = str;
  auto& tweens = engine::Runtime::current().tweens();
  dummy_mc.reset();
  if (used == 1) {
    if (auto s = blocker()) {
      s->setVisible(true);
      raiseToTop(*s);
    }
    if (auto sh = shadowOf(1)) sh->setVisible(true);
    if (auto it = item(1)) {
      tweens.to(it, 0.5, {{Prop::Alpha, 0}},
                {.onComplete =
                     [this] {
                       if (auto first = item(1)) first->setVisible(false);
                       if (auto s = blocker()) s->setVisible(false);
                       nxtVar = 5;
                       if (auto fifth = item(5)) {
                         fifth->setPosition(kItem5At.x, kItem5At.y);
                         fifth->setVisible(true);
                         raiseToTop(*fifth);
                       }
                       startfun();
                     },
                 .guard = guard()});
    }
  } else if (used == 5) {
    for (int n = 1; n <= 4; ++n)
      if (auto it = item(n)) tweens.to(it, 0.5, {{Prop::Alpha, 0}}, {.guard = guard()});
    if (auto b = firstBowl())
      tweens.to(b, 0.5, {{Prop::Alpha, 0}},
                {.onComplete = [this] { changeBowls(); }, .guard = guard()});
  } else if (used == 6) {
    closing();
  }
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
}

void level3::changeBowls() {
  for (int n = 1; n <= 4; ++n)
    if (auto it = item(n)) it->setVisible(false);
  auto first = firstBowl();
  auto second = secondBowl();
  if (!first || !second) return;
  first->setVisible(false);
  first->setName(kFirstAfterChange);
  second->setName("bowl");
  changed_ = true;
  params_.targetHintOffset = kSecondHint;
  params_.pourSpot = kSecondPour;
  nxtVar = 6;
  second->gotoAndStop(Frame(second->currentFrame().number() + 1));
  engine::log::event("station", {{"op", "bowls changed"}});
  if (auto sixth = item(6)) {
    raiseToTop(*sixth);
    flyTo(sixth, {kItem6At.x, kItem6At.y}, params_.entrySeconds, [this] { startfun(); });
  }
  flyTo(second, {kBowl1At.x, kBowl1At.y}, params_.entrySeconds, {});
}

void level3::closing() {
  if (auto s = blocker()) {
    s->setVisible(true);
    raiseToTop(*s);
  }
  if (auto sh = shadowOf(6)) sh->setVisible(true);
  if (auto second = secondBowl()) flyTo(second, {kBowl1At.x, -220}, params_.entrySeconds, {});
  auto sixth = item(6);
  if (!sixth) return;
  flyTo(sixth, {kItem6At.x, -211}, params_.entrySeconds, [this] {
    auto& tweens = engine::Runtime::current().tweens();
    for (int n = 1; n <= 4; ++n) {
      auto it = item(n);
      if (!it) continue;
      it->gotoAndStop(Frame(n == 1 ? 3 : 2));
      it->setVisible(true);
      tweens.to(it, 0.5, {{Prop::Alpha, 1}}, {.guard = guard()});
    }
    if (auto first = firstBowl()) {
      first->gotoAndStop(Frame(first->currentFrame().number() + 2));
      first->setVisible(true);
      tweens.to(first, 0.5, {{Prop::Alpha, 1}}, {.guard = guard()});
    }
    engine::log::event("station", {{"op", "closing picture"}});
    scheduleHandOver();
  });
}

}  // namespace game::ice
