#include "game/cookie/level1.h"

#include <cctype>

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/time/easing.h"
#include "engine/runtime/runtime.h"
#include "game/kit/Station.h"
#include "game/nature/randomNumber.h"
#include "game/shell/Mainclass.h"

namespace game::cookie {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {

engine::time::Tweens& tweens() {
  return engine::Runtime::current().tweens();
}

}  // namespace

level1::level1() : Clip("cookie.level1") {
  gotoAndStop(Frame(1));
  shv = setInterval(params_.shelfShakeMs, [this] { shakefff(); });
  if (auto s = getChildByName("stop_mc")) s->setVisible(false);
  // The badges pass over the shelf: they must never take a tap meant for a good.
  for (const char* name : {"yes_mc", "wrong_mc"}) {
    if (auto badge = getChildByName(name)) badge->setMouseEnabled(false);
  }
  auto b = bucket();
  if (b) {
    for (int k = 1; k <= int(params_.groups.size()); ++k) {
      if (auto it = b->getChildByName("item" + std::to_string(k))) it->setVisible(false);
    }
    if (auto h = b->getChildByName("hand_mc")) {
      h->setVisible(false);
      h->setMouseEnabled(false);
    }
    tweens().to(b, 2, {{Prop::X, params_.basketEntryX}, {Prop::Y, params_.basketEntryY}},
                {.onComplete = [this] { startFun(); }, .guard = guard()});
  }
  setCallback("bucketFun", [this] { bucketFun(); });
  setCallback("objjfun", [this] { objjfun(); });
}

std::shared_ptr<Clip> level1::store() const {
  return childAs<Clip>("store");
}
std::shared_ptr<Clip> level1::bucket() const {
  auto s = store();
  return s ? s->childAs<Clip>("bucket") : nullptr;
}
std::shared_ptr<Clip> level1::shelfItem(int n) const {
  auto s = store();
  return s ? s->childAs<Clip>("it" + std::to_string(n)) : nullptr;
}

void level1::playSound(std::string_view id) {
  if (auto* root = shell::Mainclass::of(*this)) root->playSound(id);
}

int level1::groupOf(int n) const {
  for (int k = 0; k < int(params_.groups.size()); ++k) {
    if (n >= params_.groups[k].first && n <= params_.groups[k].second) return k + 1;
  }
  return 0;
}

void level1::startFun() {
  if (count < int(params_.groups.size())) {
    for (int n = 1; n <= params_.shelfItems; ++n) {
      auto it = shelfItem(n);
      if (!it) continue;
      it->setHandCursor(true);
      it->addEventListener(ev::MOUSE_DOWN, this, &level1::itemfun1);
      it->addEventListener(ev::MOUSE_OVER, this, &level1::overFun);
      it->addEventListener(ev::MOUSE_OUT, this, &level1::outFun);
    }
    engine::log::event("shop", {{"op", "shelf armed"}});
    return;
  }
  // The checkout.
  engine::Runtime::current().timers().cancel(shv);
  shv = 0;
  gotoAndStop(Frame(2));
  if (auto s = store()) s->gotoAndStop(Frame(2));
  auto b = bucket();
  if (!b) return;
  for (int k : params_.droppedAtCheckout) {
    if (auto it = b->getChildByName("item" + std::to_string(k))) it->setVisible(false);
  }
  if (auto s = getChildByName("stop_mc")) s->setVisible(false);
  setTimeout(params_.checkoutPauseMs, [this] {
    if (auto b = bucket())
      tweens().to(b, 2, {{Prop::X, params_.checkoutX}, {Prop::Y, params_.checkoutY}},
                  {.onComplete = [this] { bucketFun(); }, .guard = guard()});
  });
  engine::log::event("shop", {{"op", "checkout"}});
}

void level1::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  if (!target) return;
  auto it = target->shared_from_this();
  str = engine::display::instanceNumber(it->name(), "it");
  const int k = groupOf(str);
  const bool right = k > 0 && !one[k] && currentLabel() == "page1";
  engine::log::event("shop", {{"op", right ? "right" : "wrong"}, {"item", str}, {"group", k}});
  if (!right) {
    playSound("noobj");
    shake(it, params_.shakeFrames, params_.shakeAmount);
    badge("wrong_mc", params_.wrongX, params_.wrongY, false, params_.wrongExitX);
    return;
  }
  auto s = store();
  auto b = bucket();
  if (!s || !b) return;
  s->raiseToTop(*it);
  one[k] = true;
  mc[k] = it;
  std::weak_ptr<DisplayObject> flyer = it;
  tweens().to(it, 1, {{Prop::X, b->x()}, {Prop::Y, b->y() - params_.flyerRise}},
              {.easing = engine::time::ease::cubicInOut,
               .onComplete =
                   [this, flyer, k] {
                     if (auto f = flyer.lock()) f->setVisible(false);
                     if (auto b = bucket()) {
                       if (auto in = b->getChildByName("item" + std::to_string(k)))
                         in->setVisible(true);
                     }
                   },
               .guard = guard()});
  for (int n = params_.groups[k - 1].first; n <= params_.groups[k - 1].second; ++n) {
    auto member = shelfItem(n);
    if (!member) continue;
    member->setHandCursor(false);
    member->setFilters({});
    member->removeEventListener(ev::MOUSE_OVER, this, &level1::overFun);
    member->removeEventListener(ev::MOUSE_OUT, this, &level1::outFun);
  }
  yesfun();
  ++count;
  nextfun();
}

void level1::badge(const char* name, double x, double y, bool exitUp, double exit) {
  auto b = getChildByName(name);
  if (!b) return;
  raiseToTop(*b);
  std::weak_ptr<DisplayObject> weak = b;
  tweens().to(
      b, 0.8, {{Prop::X, x}, {Prop::Y, y}},
      {.easing = engine::time::ease::elasticInOut,
       .onComplete =
           [weak, exitUp, exit] {
             if (auto o = weak.lock())
               tweens().to(o, 0.5, {{exitUp ? Prop::Y : Prop::X, exit}}, {.guard = o->guard()});
           },
       .guard = guard()});
}

void level1::yesfun() {
  playSound("yesobj");
  badge("yes_mc", params_.yesX, params_.yesY, true, params_.yesExitY);
}

void level1::nextfun() {
  if (count < int(params_.groups.size())) return;
  if (auto s = getChildByName("stop_mc")) {
    s->setVisible(true);
    raiseToTop(*s);
  }
  setTimeout(params_.checkoutWaitMs, [this] {
    if (auto b = bucket())
      tweens().to(b, 2, {{Prop::X, params_.basketExitX}, {Prop::Y, params_.basketExitY}},
                  {.onComplete = [this] { startFun(); }, .guard = guard()});
  });
}

void level1::shake(const std::shared_ptr<DisplayObject>& target, int frames,
                   double maxShakeAmount) {
  if (!target) return;
  Shaking& s = shakes_[target.get()];
  if (s.object.lock() != target) s = Shaking{};
  s.object = target;
  // Already shaking: the displaced position becomes the new rest point.
  s.restX = target->x();
  s.restY = target->y();
  s.amount = maxShakeAmount;
  const bool running = s.left > 0;
  s.left += frames;
  if (running) return;
  const DisplayObject* key = target.get();
  s.tick = target->on(
      ev::ENTER_FRAME,
      [this, key](ev::Event&) {
        auto found = shakes_.find(key);
        if (found == shakes_.end()) return;
        Shaking& st = found->second;
        auto o = st.object.lock();
        if (!o || st.left <= 0) return;
        const double a = std::min(st.amount, double(st.left));
        const double r = nature::randomNumber::random();
        const double q = nature::randomNumber::random();
        o->setPosition(st.restX - a / 2 + r * a, st.restY - a / 2 + q * a);
        if (--st.left <= 0) st.tick.disconnect();
      },
      {}, guard());
}

void level1::shakefff() {
  for (int k = 1; k <= int(params_.groups.size()); ++k) {
    if (one[k]) continue;
    auto order = nature::randomNumber::generateRandom(params_.groups[k - 1].first,
                                                      params_.groups[k - 1].second);
    if (order.empty()) continue;
    shake(shelfItem(order.front()), params_.shakeFrames, params_.shakeAmount);
  }
}

void level1::bucketFun() {
  scanning_ = false;
  auto b = bucket();
  if (!b) return;
  if (ddd >= params_.scans) {
    if (auto paper = store() ? store()->childAs<Clip>("paper") : nullptr)
      paper->gotoAndPlay(Frame(2));
    b->setHandCursor(false);
    b->removeEventListener(ev::MOUSE_DOWN, this, &level1::bucketf1);
    if (!handedOver_) {
      handedOver_ = true;
      engine::log::event("shop", {{"op", "receipt"}});
      if (auto* root = shell::Mainclass::of(*this))
        root->handOverAfter(params_.handOverDelayMs, *this);
    }
    return;
  }
  bucketFun1();
}

void level1::bucketFun1() {
  auto b = bucket();
  if (!b) return;
  if (auto h = b->getChildByName("hand_mc")) h->setVisible(true);
  if (auto s = getChildByName("stop_mc")) s->setVisible(false);
  b->setHandCursor(true);
  b->addEventListener(ev::MOUSE_DOWN, this, &level1::bucketf1);
}

void level1::bucketf1(ev::Event&) {
  // One scan at a time: a tap while the scanner runs is not a scan.
  if (scanning_ || ddd >= params_.scans) return;
  auto b = bucket();
  auto s = store();
  if (!b || !s) return;
  scanning_ = true;
  if (auto h = b->getChildByName("hand_mc")) h->setVisible(false);
  if (auto stop = getChildByName("stop_mc")) {
    stop->setVisible(true);
    raiseToTop(*stop);
  }
  ++ddd;
  if (auto in = b->getChildByName("item" + std::to_string(ddd))) in->setVisible(false);
  engine::log::event("shop", {{"op", "scan"}, {"n", ddd}});
  if (ddd >= params_.scans) {
    b->setHandCursor(false);
    b->removeEventListener(ev::MOUSE_DOWN, this, &level1::bucketf1);
  }
  if (auto scanner = s->childAs<Clip>("scaner")) {
    scanner->gotoAndPlay(Frame(2));
    objjfun();
  }
}

void level1::objjfun() {
  auto s = store();
  auto scanner = s ? s->childAs<Clip>("scaner") : nullptr;
  auto objj = scanner ? scanner->childAs<Clip>("objj") : nullptr;
  // Frame numbers start at 1: before the first scan there is no picture to show.
  if (objj && ddd >= 1) objj->gotoAndStop(Frame(std::min(ddd, objj->totalFrames())));
}

void level1::overFun(ev::Event& e) {
  if (auto* o = e.currentTarget<DisplayObject>())
    o->setFilters({engine::display::GlowFilter{0xFFFFFF, 1, 5, 5, 4, 4, false, false}});
}

void level1::outFun(ev::Event& e) {
  if (auto* o = e.currentTarget<DisplayObject>()) o->setFilters({});
}

}  // namespace game::cookie
