/*
 * Runs a paged shopping list: the panel fades in, its slots pop up one after another, and then the
 * shelf goods are armed for taps. A tap goes through pick(), which matches the good against the
 * open entries of the page showing, and either reports a wrong answer or starts a flight to the
 * basket and counts the entry. That count decides when the page turns or the step hands over, and
 * a page turn rejoins the intro at delay(). The panel's current frame number is the page number,
 * so matching, slot pops and ticks all depend on it.
 */
#include "game/kit/list_shop.h"

#include <algorithm>
#include <numeric>

#include "engine/display/instance_name.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/kit/host.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Point;
using engine::time::Prop;

namespace {

engine::time::Tweens& tweens() {
  return engine::Runtime::current().tweens();
}

// Takes the largest page, so the remembered scales cover the slots of whichever page is showing.
int maxSlots(const ListShopParams& p) {
  return p.pageSizes.empty() ? 0 : *std::max_element(p.pageSizes.begin(), p.pageSizes.end());
}

}  // namespace

ListShop::ListShop(std::string_view clipName, ListShopParams params)
    : Clip(clipName), params_(std::move(params)), answers_(*this, params_.answers) {
  gotoAndStop(Frame(1));
  // Entries are numbered from 1, so the vector has one element more than the table.
  one.assign(params_.entries.size() + 1, false);
  setBlocker(false);
  if (auto h = getChildByName("hand_mc")) {
    h->setVisible(false);
    h->setMouseEnabled(false);
  }
  const int slots = maxSlots(params_);
  sx.assign(slots + 1, 1);
  sy.assign(slots + 1, 1);
  if (auto p = panel()) {
    p->gotoAndStop(Frame(1));
    p->setAlpha(0);
    sendSlots(1);
    for (int s = 1; s <= slots; ++s) {
      if (auto c = slot(s)) {
        // The scale must be read before it is set to 0, because popSlot() grows the slot back to
        // exactly this value. A slot that is not found here keeps the default of 1.
        sx[s] = c->scaleX();
        sy[s] = c->scaleY();
        c->setScaleX(0);
        c->setScaleY(0);
      }
    }
  }
  if (auto b = basket()) {
    if (params_.basketSlides) b->setAlpha(0);
    for (int k = 1; k <= int(params_.entries.size()); ++k) {
      if (auto in = b->getChildByName("item" + std::to_string(k))) in->setVisible(false);
    }
  }
  setTimeout(params_.listFadeDelayMs, [this] { delay1(); });
}

int ListShop::page() const {
  auto p = panel();
  return p ? p->currentFrame().number() : 1;
}

// Gives the number of right picks needed to finish pages 1 to pg. With page sizes 4, 4, 4, page 2
// is done at 8.
int ListShop::pageTarget(int pg) const {
  int sum = 0;
  for (int i = 0; i < pg && i < int(params_.pageSizes.size()); ++i) sum += params_.pageSizes[i];
  return sum;
}

std::shared_ptr<Clip> ListShop::shelfItem(int n) const {
  const std::string name = "it" + std::to_string(n);
  if (params_.shelf.empty()) return childAs<Clip>(name);
  auto holder = childAs<Clip>(params_.shelf);
  return holder ? holder->childAs<Clip>(name) : nullptr;
}

std::shared_ptr<Clip> ListShop::panel() const {
  return childAs<Clip>("panel");
}

std::shared_ptr<Clip> ListShop::basket() const {
  return findAs<Clip>(params_.basket);
}

void ListShop::sendSlots(int pg) {
  if (pg < 1 || pg > int(params_.slotFrames.size())) return;
  const auto& frames = params_.slotFrames[pg - 1];
  for (int s = 1; s <= int(frames.size()); ++s) {
    if (auto c = slot(s)) c->gotoAndStop(Frame(frames[s - 1]));
  }
}

std::shared_ptr<Clip> ListShop::slot(int s) const {
  auto p = panel();
  return p ? p->childAs<Clip>("panel" + std::to_string(s)) : nullptr;
}

void ListShop::setBlocker(bool shown) {
  if (auto b = getChildByName("stop_mc")) b->setVisible(shown);
}

void ListShop::delay1() {
  if (params_.basketSlides) {
    if (auto b = basket()) {
      b->setAlpha(1);
      tweens().to(b, params_.listFadeSeconds,
                  {{Prop::X, params_.basketToX}, {Prop::Y, params_.basketToY}}, {.guard = guard()});
    }
  }
  // The rest of the intro hangs on the completion of this fade, so without a panel the shelf is
  // not armed.
  auto p = panel();
  if (!p) return;
  tweens().to(p, params_.listFadeSeconds, {{Prop::Alpha, 1}},
              {.onComplete = [this] { delay(); }, .guard = guard()});
}

void ListShop::delay() {
  setTimeout(params_.popDelayMs, [this] { popSlot(1); });
}

// Pops one slot and calls itself for the next when the tween completes, so the slots appear in
// turn. A missing slot is passed over at once, and the step past the last slot ends the intro in
// startFun().
void ListShop::popSlot(int s) {
  const int pg = page();
  const int slots = pg <= int(params_.pageSizes.size()) ? params_.pageSizes[pg - 1] : 0;
  if (s > slots) {
    startFun();
    return;
  }
  auto c = slot(s);
  if (!c) {
    popSlot(s + 1);
    return;
  }
  tweens().to(c, params_.popSeconds, {{Prop::ScaleX, sx[s]}, {Prop::ScaleY, sy[s]}},
              {.onComplete = [this, s] { popSlot(s + 1); }, .guard = guard()});
}

void ListShop::startFun() {
  // This comes before the early returns because a page turn leaves the blocker up, even when the
  // shelf needs no new arming.
  setBlocker(false);
  if (armed_ && !params_.armEveryIntro) return;
  if (page() != 1 && !params_.armEveryIntro) return;
  for (int n = 1; n <= params_.shelfItems; ++n) {
    auto it = shelfItem(n);
    if (!it) continue;
    // Listeners are taken off before they are added, so that arming at a later page does not stack
    // a second set.
    it->removeEventListener(ev::MOUSE_DOWN, this, &ListShop::itemfun1);
    it->removeEventListener(ev::MOUSE_OVER, this, &ListShop::overFun);
    it->removeEventListener(ev::MOUSE_OUT, this, &ListShop::outFun);
    it->setHandCursor(true);
    it->addEventListener(ev::MOUSE_DOWN, this, &ListShop::itemfun1);
    it->addEventListener(ev::MOUSE_OVER, this, &ListShop::overFun);
    it->addEventListener(ev::MOUSE_OUT, this, &ListShop::outFun);
  }
  armed_ = true;
  engine::log::event("shop", {{"op", "list armed"}, {"page", page()}});
}

// The first open entry in table order wins. If entries 1 and 2 of a page both take goods 5 to 8,
// the first such tap gives 1 and the next gives 2. Numbering from 1 leaves 0 free to mean no
// match.
int ListShop::entryFor(int n) const {
  const int pg = page();
  for (int k = 1; k <= int(params_.entries.size()); ++k) {
    const ListEntry& e = params_.entries[k - 1];
    if (n >= e.first && n <= e.last && !one[k] && e.page == pg) return k;
  }
  return 0;
}

void ListShop::itemfun1(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  if (!target) return;
  pick(engine::display::instanceNumber(target->name(), "it"));
}

void ListShop::pick(int n) {
  if (auto h = getChildByName("hand_mc")) h->setVisible(false);
  auto* root = hostOf(*this);
  if (params_.clickOnTap && root) root->playSound("click");
  str = n;
  auto good = shelfItem(n);
  const int k = entryFor(n);
  engine::log::event("shop", {{"op", k ? "right" : "wrong"}, {"item", n}, {"entry", k}});
  if (!k) {
    answers_.wrong(good);
    return;
  }
  // Marked at the tap and not at the landing, so a second tap during the flight cannot match the
  // same entry.
  one[k] = true;
  if (std::find(params_.blockedFlights.begin(), params_.blockedFlights.end(), k) !=
      params_.blockedFlights.end())
    setBlocker(true);
  fly(k, good);
  answers_.right();
  ++count;
  nextfun();
}

void ListShop::fly(int k, const std::shared_ptr<Clip>& good) {
  const ListEntry& e = params_.entries[k - 1];
  std::shared_ptr<DisplayObject> flyer;
  if (params_.flyer == ListFlyer::ItemItself && good) {
    flyer = good;
    // Raised among its siblings, so the good passes over its neighbours on the way.
    if (auto* holder = dynamic_cast<engine::display::Container*>(good->parent()))
      holder->raiseToTop(*good);
  } else {
    auto made = std::make_shared<Clip>(params_.flyerClip);
    if (auto pic = made->childAs<Clip>(params_.flyerPicture)) pic->gotoAndStop(Frame(k));
    // The flyer lies over the shelf while it moves, and without this it could catch taps meant for
    // the goods below.
    made->setMouseEnabled(false);
    made->setMouseChildren(false);
    double x = e.flyFromX, y = e.flyFromY;
    if (params_.flyer == ListFlyer::NewAtItem && good) {
      // The good may sit inside a shelf clip, so its origin is converted through global
      // coordinates to this screen's own, where the new flyer is added.
      const auto at = globalToLocal(good->localToGlobal({0, 0}));
      x = at.x;
      y = at.y;
    }
    made->setPosition(x, y);
    addChild(made);
    flyer = made;
  }
  if (good && params_.flyer != ListFlyer::ItemItself) good->setVisible(false);
  // The flyer lands `lift` above the basket, in the coordinates of the flyer's own parent (the
  // screen, or the shelf clip that holds both the good and the basket).
  double toX = 0, toY = -e.lift;
  auto b = basket();
  if (b && b->parent()) {
    Point at{b->x(), b->y()};
    auto* from = b->parent();
    auto* into = flyer->parent();
    if (into && into != from) at = into->globalToLocal(from->localToGlobal(at));
    toX = at.x;
    toY = at.y - e.lift;
  }
  // The callback holds the flyer weakly, so it does not keep the clip alive; landed() accepts a
  // null flyer and still fills the basket and ticks the entry.
  std::weak_ptr<DisplayObject> weak = flyer;
  tweens().to(flyer, params_.flySeconds, {{Prop::X, toX}, {Prop::Y, toY}},
              {.easing = params_.flyEasing,
               .onComplete = [this, k, weak] { landed(k, weak.lock()); },
               .guard = guard()});
}

void ListShop::landed(int k, const std::shared_ptr<DisplayObject>& flyer) {
  if (flyer) {
    flyer->setVisible(false);
    // A new flyer has done its work; the good itself stays (hidden) on its shelf.
    if (params_.flyer != ListFlyer::ItemItself && flyer->parent() == this) removeChild(*flyer);
  }
  if (auto b = basket()) {
    if (auto in = b->getChildByName("item" + std::to_string(k))) in->setVisible(true);
  }
  const ListEntry& e = params_.entries[k - 1];
  // The list may have turned during the flight, and the same slot would then show another entry.
  if (page() == e.page) {
    if (auto c = slot(e.slot)) {
      if (auto pic = c->getChildByName("it")) pic->setAlpha(params_.doneAlpha);
      if (auto tick = c->getChildByName("ti")) tick->setAlpha(1);
    }
  }
  if (std::find(params_.blockedFlights.begin(), params_.blockedFlights.end(), k) !=
      params_.blockedFlights.end())
    setBlocker(false);
}

void ListShop::nextfun() {
  const int pages = int(params_.pageSizes.size());
  // The last page is tested first. With sizes 4, 4, 4, a count of 12 hands over, 4 and 8 turn the
  // page, and other counts do nothing.
  if (count >= pageTarget(pages)) {
    setBlocker(true);
    // New flyers are added above the existing children, so the blocker is raised to cover them
    // too.
    if (auto b = getChildByName("stop_mc")) raiseToTop(*b);
    setTimeout(params_.handOverFirstMs, [this] {
      if (handOverScheduled_) return;
      handOverScheduled_ = true;
      engine::log::event("shop", {{"op", "list done"}});
      if (auto* root = hostOf(*this)) root->handOverAfter(params_.handOverSecondMs, *this);
    });
    return;
  }
  for (int pg = 1; pg < pages; ++pg) {
    if (count != pageTarget(pg)) continue;
    setBlocker(true);
    setTimeout(params_.pageTurnMs, [this, pg] {
      auto p = panel();
      if (!p) return;
      p->gotoAndStop(Frame(pg + 1));
      // The index is zero-based, so pageSizes[pg] is the size of page pg + 1, the one just shown.
      for (int s = 1; s <= params_.pageSizes[pg]; ++s) {
        if (auto c = slot(s)) {
          if (params_.turnClearsTicks) {
            if (auto tick = c->getChildByName("ti")) tick->setAlpha(0);
          }
          c->setScaleX(0);
          if (!params_.turnResetsWidthOnly) c->setScaleY(0);
        }
      }
      sendSlots(pg + 1);
      delay();
    });
    return;
  }
}

void ListShop::overFun(ev::Event& e) {
  if (auto* o = e.currentTarget<DisplayObject>())
    o->setFilters({engine::display::GlowFilter{0xFFFFFF, 1, 5, 5, 4, 4, false, false}});
}

// Empties the whole filter list, not just the glow from overFun().
void ListShop::outFun(ev::Event& e) {
  if (auto* o = e.currentTarget<DisplayObject>()) o->setFilters({});
}

}  // namespace game::kit
