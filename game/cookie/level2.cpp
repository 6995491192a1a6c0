/*
 * Runs a bowl station whose third item is a tray of eggs, handled here by a chain of its own. The
 * tray flies in, a pressed egg follows the finger to the bowl, shakes carry the bowl on to the
 * crack, and a tap on the cracked egg plays the rest before the shared sequence takes over again.
 * The bowl's current frame decides which presses count, and dummy_mc marks an egg as in use from
 * the press until tweenfunr2.
 */
#include "game/cookie/level2.h"

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::cookie {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Frame;
using kit::DropAdvance;
using kit::ItemKind;
using Item = kit::ItemSpec;

namespace {
constexpr int kEggTakeFrame = 66;   // the bowl waits for the egg here
constexpr int kEggCrackFrame = 89;  // the cracked egg waits for its tap here
constexpr engine::display::Point kTrayHint{0, -130};
constexpr engine::display::Point kEggHint{0, -130};
constexpr engine::display::Point kCrackHint{30, -200};
}  // namespace

kit::StationParams level2Params() {
  kit::StationParams p;
  p.mixOverlayFrame = 4;
  p.mixLoop = "mixer";
  p.mixEndFrame = 339;
  p.endFrame = 339;
  // The order is the item numbering, counted from 1: the third entry is the egg tray, and
  // startSuccessor looks for exactly that number.
  p.items = {
      Item::of(ItemKind::TiltPour, {712, 590}),
      Item::of(ItemKind::TiltPour, {726, 536}),
      Item::of(ItemKind::Custom, {732, 588}),
      Item::of(ItemKind::TiltPour, {715, 541}),
      Item::of(ItemKind::TiltPour, {708, 554}),
      Item::of(ItemKind::TiltPour, {716, 580}),
      Item::of(ItemKind::TiltPour, {717, 569}),
      Item::of(ItemKind::ShakeIn, {699, 575}),
      Item::of(ItemKind::DropIn, {733, 543}, DropAdvance::MixingItem),
  };
  return p;
}

// The base is built before eggShakes_, so params_ already holds the shake threshold. The loose egg
// starts hidden and appears when a tray egg is pressed.
level2::level2()
    : Station("cookie.level2", level2Params()),
      eggShakes_(*this, isSupported, {params_.shakeThreshold, false}, [this] { eggShaken(); }) {
  if (auto egg = childAs<Clip>("egg")) {
    egg->setVisible(false);
    egg->setMouseEnabled(false);
  }
  setCallback("tweenfunr1", [this] { tweenfunr1(); });
  setCallback("tweenfunr2", [this] { tweenfunr2(); });
}

std::shared_ptr<Clip> level2::trayEgg(int k) const {
  auto tray = item(3);
  return tray ? tray->childAs<Clip>("egg" + std::to_string(k)) : nullptr;
}

// Takes over only when item 3 is next and the tray exists; otherwise it returns false before
// anything has moved. The blocker is hidden once the tray has landed, just before the eggs start
// to listen.
bool level2::startSuccessor(int used, int next) {
  if (next != 3) return false;
  auto tray = item(3);
  if (!tray) return false;
  raiseToTop(*tray);
  flyTo(
      tray, itemSpec(3).offer, params_.entrySeconds,
      [this] {
        if (auto s = blocker()) s->setVisible(false);
        eggfun();
      },
      true);
  return true;
}

// With the tray at its offer point (732, 588) the hand shows at (732, 458). A missing egg is
// skipped and the others are still offered.
void level2::eggfun() {
  auto tray = item(3);
  if (!tray) return;
  handAt({tray->x() + kTrayHint.x, tray->y() + kTrayHint.y});
  for (int k = 1; k <= 3; ++k) {
    auto egg = trayEgg(k);
    if (!egg) continue;
    addGlow(*egg);
    egg->addEventListener(ev::MOUSE_DOWN, this, &level2::eggitemfun1);
  }
  engine::log::event("station", {{"op", "offer"}, {"item", "eggs"}});
}

// A press counts only while no egg is in use and the bowl waits at frame 66. The pressed tray egg
// is hidden and the single clip "egg" takes its place under the finger.
void level2::eggitemfun1(ev::Event& e) {
  auto b = bowl();
  if (dummy_mc || !b || b->currentFrame().number() != kEggTakeFrame) return;
  playSound("click");
  if (auto* pressed = e.currentTarget<Clip>()) pressed->setVisible(false);
  auto egg = childAs<Clip>("egg");
  if (!egg) return;
  dummy_mc = egg;
  egg->setVisible(true);
  if (auto* st = stage()) egg->setPosition(st->mouseX(), st->mouseY());
  egg->startDrag(true);
  raiseToTop(*egg);
  egg->addEventListener(ev::MOUSE_UP, this, &level2::itemfuns2);
  handAt(bowlAt(kEggHint));
  // All three lose their listener, the hidden one included, so the tray gives a single egg.
  for (int k = 1; k <= 3; ++k) {
    auto other = trayEgg(k);
    if (!other) continue;
    removeGlow(*other);
    other->removeEventListener(ev::MOUSE_DOWN, this, &level2::eggitemfun1);
  }
  engine::log::event("station", {{"op", "press"}, {"item", "egg"}});
}

void level2::itemfuns2(ev::Event&) {
  auto egg = childAs<Clip>("egg");
  auto b = bowl();
  // A miss leaves the egg on the finger: it is dropped by a later release over the bowl.
  if (!egg || !b || !hitsBowl(*egg)) return;
  // dummy_mc stays set after the hit; tweenfunr2 clears it once the egg is in.
  handHide();
  egg->stopDrag();
  egg->setVisible(false);
  egg->removeEventListener(ev::MOUSE_UP, this, &level2::itemfuns2);
  overlayShow(params_.shakeFrame);
  b->play();
  eggShakes_.start(nullptr, b);
  engine::log::event("station", {{"op", "hit"}, {"item", "egg"}});
}

void level2::eggShaken() {
  // The overlay blinks off for the shake and stays shown; a shake while the bowl plays is lost.
  overlayHide();
  if (auto* h = host()) {
    if (auto overlay = h->hintOverlay(params_.overlay)) overlay->setVisible(true);
  }
}

// Ends the shaking before the tap is offered, so that the two inputs do not overlap while the bowl
// waits at frame 89.
void level2::tweenfunr1() {
  auto b = bowl();
  if (!b) return;
  handAt(bowlAt(kCrackHint));
  overlayHide();
  stopGestures();
  eggShakes_.stop();
  if (auto htt = b->findAs<Clip>("htt")) {
    htt->setHandCursor(true);
    htt->addEventListener(ev::MOUSE_DOWN, this, &level2::eggClick);
  }
}

// An ignored tap leaves the listener in place, so a later tap at frame 89 still works. The
// accepted tap removes it before the bowl plays on.
void level2::eggClick(ev::Event& e) {
  auto b = bowl();
  // The tap belongs to the cracked egg only: at any other stop it would play a segment without
  // its ingredient.
  if (!b || b->currentFrame().number() != kEggCrackFrame) return;
  if (auto* htt = e.currentTarget<Clip>()) {
    htt->setHandCursor(false);
    htt->removeEventListener(ev::MOUSE_DOWN, this, &level2::eggClick);
  }
  handHide();
  b->play();
  engine::log::event("station", {{"op", "egg open"}});
}

// Rejoins the shared sequence: str names the tray as the used item and the bowl is stopped before
// repeatfun1 goes on to item 4.
void level2::tweenfunr2() {
  overlayHide();
  handHide();
  str = 3;
  dummy_mc.reset();
  if (auto b = bowl()) b->stop();
  repeatfun1();
}

}  // namespace game::cookie
