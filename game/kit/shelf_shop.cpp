/*
 * Runs a shop in two phases, the shelf and the checkout, that share the basket. The basket's entry
 * ends in startFun(), which arms the shelf; itemfun1() judges each tap and counts the picked
 * groups, and nextfun() sends the basket off after the last one. That exit ends in startFun()
 * again, whose test of `count` now leads to the checkout. There bucketFun() and bucketf1() take
 * turns, one offering the basket and the other scanning a good, until `ddd` reaches params_.scans.
 */
#include "game/kit/shelf_shop.h"

#include <algorithm>

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/easing.h"
#include "game/nature/randomNumber.h"

namespace game::kit {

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

// `one` and `mc` are declared before params_, so they are sized while `params` still holds its
// groups; with params_ declared first they would be sized from a moved-from table. The extra slot
// leaves index 0 unused, as groups count from 1.
ShelfShop::ShelfShop(std::string_view clipName, ShopParams params)
    : StepScreen(clipName),
      one(params.groups.size() + 1, false),
      mc(params.groups.size() + 1),
      params_(std::move(params)),
      answers_(*this, params_.answers) {
  gotoAndStop(Frame(1));
  shv = setInterval(params_.shelfShakeMs, [this] { shakefff(); });
  auto b = bucket();
  // The entry tween is what calls startFun(), so the shelf is armed only when there is a basket to
  // fly in.
  if (b) {
    for (int k = 1; k <= groupCount(); ++k) {
      if (auto it = basketItem(k)) it->setVisible(false);
    }
    if (auto h = b->getChildByName("hand_mc")) {
      h->setVisible(false);
      h->setMouseEnabled(false);
    }
    tween(b, 2, {{Prop::X, params_.basketEntry.x}, {Prop::Y, params_.basketEntry.y}},
          [this] { startFun(); });
  }
  setCallback("bucketFun", [this] { bucketFun(); });
  setCallback("objjfun", [this] { objjfun(); });
}

std::shared_ptr<Clip> ShelfShop::store() const {
  return childAs<Clip>("store");
}
std::shared_ptr<Clip> ShelfShop::bucket() const {
  auto s = store();
  return s ? s->childAs<Clip>("bucket") : nullptr;
}
std::shared_ptr<Clip> ShelfShop::shelfItem(int n) const {
  auto s = store();
  return s ? s->childAs<Clip>("it" + std::to_string(n)) : nullptr;
}
std::shared_ptr<DisplayObject> ShelfShop::basketItem(int k) const {
  auto b = bucket();
  return b ? b->getChildByName("item" + std::to_string(k)) : nullptr;
}

// With groups {1,3} and {4,6}, item 5 gives 2 and item 7 gives 0. If ranges overlap, the first
// match wins.
int ShelfShop::groupOf(int n) const {
  for (int k = 0; k < groupCount(); ++k) {
    if (n >= params_.groups[size_t(k)].first && n <= params_.groups[size_t(k)].second) return k + 1;
  }
  return 0;
}

// Called after the basket's entry and again after its exit; `count` decides which phase begins. A
// shop with no groups goes straight to the checkout.
void ShelfShop::startFun() {
  if (count < groupCount()) {
    for (int n = 1; n <= params_.shelfItems; ++n) {
      auto it = shelfItem(n);
      if (!it) continue;
      it->setHandCursor(true);
      it->addEventListener(ev::MOUSE_DOWN, this, &ShelfShop::itemfun1);
      it->addEventListener(ev::MOUSE_OVER, this, &ShelfShop::overFun);
      it->addEventListener(ev::MOUSE_OUT, this, &ShelfShop::outFun);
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
    if (auto it = basketItem(k)) it->setVisible(false);
  }
  // Lifts the blocker that nextfun() raised. The basket still takes no taps until bucketFun1()
  // adds its listener on arrival.
  block(false);
  setTimeout(params_.checkoutPauseMs, [this] {
    tween(bucket(), 2, {{Prop::X, params_.checkoutAt.x}, {Prop::Y, params_.checkoutAt.y}},
          [this] { bucketFun(); });
  });
  engine::log::event("shop", {{"op", "checkout"}});
}

// Shelf items keep this press listener after their group is picked, so a later tap on any member
// of that group is answered as wrong.
void ShelfShop::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  if (!target) return;
  auto it = target->shared_from_this();
  str = engine::display::instanceNumber(it->name(), "it");
  const int k = groupOf(str);
  // The k > 0 test has to come first: one[0] exists and stays false, so an item in no group would
  // otherwise pass as right and index groups at -1 below.
  const bool right = k > 0 && !one[size_t(k)] && currentLabel() == "page1";
  engine::log::event("shop", {{"op", right ? "right" : "wrong"}, {"item", str}, {"group", k}});
  if (!right) {
    answers_.wrong(it);
    return;
  }
  auto s = store();
  auto b = bucket();
  if (!s || !b) return;
  s->raiseToTop(*it);
  one[size_t(k)] = true;
  mc[size_t(k)] = it;
  std::weak_ptr<DisplayObject> flyer = it;
  // Goods and basket are both children of `store`, so the basket's position can be used as it is.
  // With the default entry point (53, 183) and rise 80 the good flies to (53, 103).
  tweens().to(it, 1, {{Prop::X, b->x()}, {Prop::Y, b->y() - params_.flyerRise}},
              {.easing = engine::time::ease::cubicInOut,
               .onComplete =
                   [this, flyer, k] {
                     if (auto f = flyer.lock()) f->setVisible(false);
                     if (auto in = basketItem(k)) in->setVisible(true);
                   },
               .guard = guard()});
  // The whole group loses its hand cursor and glow, not just the tapped good. The filters are
  // cleared by hand because outFun() will no longer do it for a good still under the pointer.
  const auto [first, last] = params_.groups[size_t(k - 1)];
  for (int n = first; n <= last; ++n) {
    auto member = shelfItem(n);
    if (!member) continue;
    member->setHandCursor(false);
    member->setFilters({});
    member->removeEventListener(ev::MOUSE_OVER, this, &ShelfShop::overFun);
    member->removeEventListener(ev::MOUSE_OUT, this, &ShelfShop::outFun);
  }
  answers_.right();
  // Counted at the tap, not when the good lands, so nextfun() can raise the blocker at once after
  // the last pick. The default checkoutWaitMs of 1000 matches the one-second flight, so the basket
  // leaves at about the time the good reaches it.
  ++count;
  nextfun();
}

void ShelfShop::nextfun() {
  if (count < groupCount()) return;
  block(true);
  setTimeout(params_.checkoutWaitMs, [this] {
    tween(bucket(), 2, {{Prop::X, params_.basketExit.x}, {Prop::Y, params_.basketExit.y}},
          [this] { startFun(); });
  });
}

void ShelfShop::shake(const std::shared_ptr<DisplayObject>& target, int frames,
                      double maxShakeAmount) {
  answers_.shake(target, frames, maxShakeAmount);
}

// Hints at what is still needed by shaking one randomly chosen good in each group not yet picked.
void ShelfShop::shakefff() {
  for (int k = 1; k <= groupCount(); ++k) {
    if (one[size_t(k)]) continue;
    const auto [first, last] = params_.groups[size_t(k - 1)];
    auto order = nature::randomNumber::generateRandom(first, last);
    if (order.empty()) continue;
    shake(shelfItem(order.front()), params_.answers.shakeFrames, params_.answers.shakeAmount);
  }
}

// Ends a scan and either offers the next or finishes. With scans = 3 the arrival finds ddd at 0
// and offers the basket, as do the calls after scans 1 and 2; the call after the third finds 3 and
// plays the receipt. With scans = 0 the receipt comes on arrival.
void ShelfShop::bucketFun() {
  scanning_ = false;
  auto b = bucket();
  if (!b) return;
  if (ddd >= params_.scans) {
    if (auto paper = store() ? store()->childAs<Clip>("paper") : nullptr)
      paper->gotoAndPlay(Frame(2));
    b->setHandCursor(false);
    b->removeEventListener(ev::MOUSE_DOWN, this, &ShelfShop::bucketf1);
    if (!handOverScheduled()) {
      engine::log::event("shop", {{"op", "receipt"}});
      handOver(params_.handOverDelayMs);
    }
    return;
  }
  bucketFun1();
}

void ShelfShop::bucketFun1() {
  auto b = bucket();
  if (!b) return;
  if (auto h = b->getChildByName("hand_mc")) h->setVisible(true);
  block(false);
  b->setHandCursor(true);
  b->addEventListener(ev::MOUSE_DOWN, this, &ShelfShop::bucketf1);
}

void ShelfShop::bucketf1(ev::Event&) {
  // One scan at a time: a tap while the scanner runs is not a scan.
  if (scanning_ || ddd >= params_.scans) return;
  auto b = bucket();
  auto s = store();
  if (!b || !s) return;
  scanning_ = true;
  if (auto h = b->getChildByName("hand_mc")) h->setVisible(false);
  block(true);
  // Raised before it is used, so the first tap hides `item1` and shows picture 1. The count must
  // also be up before bucketFun() tests it at the end of the scan.
  ++ddd;
  if (auto in = basketItem(ddd)) in->setVisible(false);
  engine::log::event("shop", {{"op", "scan"}, {"n", ddd}});
  if (ddd >= params_.scans) {
    b->setHandCursor(false);
    b->removeEventListener(ev::MOUSE_DOWN, this, &ShelfShop::bucketf1);
  }
  if (auto scanner = s->childAs<Clip>("scaner")) {
    scanner->gotoAndPlay(Frame(2));
    // Sets the picture for the new `ddd` right away; the scanner's timeline can also ask for it by
    // the callback name.
    objjfun();
  }
}

void ShelfShop::objjfun() {
  auto s = store();
  auto scanner = s ? s->childAs<Clip>("scaner") : nullptr;
  auto objj = scanner ? scanner->childAs<Clip>("objj") : nullptr;
  // Frame numbers start at 1: before the first scan there is no picture to show.
  if (objj && ddd >= 1) objj->gotoAndStop(Frame(std::min(ddd, objj->totalFrames())));
}

void ShelfShop::overFun(ev::Event& e) {
  if (auto* o = e.currentTarget<DisplayObject>())
    o->setFilters({engine::display::GlowFilter{0xFFFFFF, 1, 5, 5, 4, 4, false, false}});
}

void ShelfShop::outFun(ev::Event& e) {
  if (auto* o = e.currentTarget<DisplayObject>()) o->setFilters({});
}

}  // namespace game::kit
