/*
 * Runs a cooking step in which the pan's timeline sets the course: the code plays the pan, the pan
 * stops at a frame and calls autofun or tweenfun, and these prepare the player's next move. An
 * offered item passes through startfun, itemfun1 and itemfuns1, and its drop plays the pan again;
 * the spatula and the spoon go to a Stir instead. nxtVar is the item on offer, str the item last
 * pressed, and dummy_ the clip on the finger, which has to be empty before an item can be picked
 * up.
 */
#include "game/brisko/level7.h"

#include "engine/assets/class_registry.h"
#include "engine/display/instance_name.h"
#include "engine/log/log.h"

namespace game::brisko {

using engine::display::Clip;
using engine::display::Frame;
using engine::events::Event;
using engine::time::Prop;
namespace ev = engine::events;

namespace {
constexpr double kIntroMs = 500;
constexpr double kSlideSeconds = 0.5;
constexpr double kHomeSeconds = 1;
constexpr double kCutMs = 500;
constexpr double kHandOverMs = 1000;
constexpr const char* kOverlay = "dis_screen2";
constexpr int kSpreadOverlay = 6, kSpoonOverlay = 7, kSecondSpreadOverlay = 8;
constexpr int kSecondSpreadFrom = 119;

kit::StirParams stir(int limit, int step, int threshold, int landing, bool hides) {
  kit::StirParams p;
  p.limitFrame = limit;
  p.meterStep = step;
  p.threshold = threshold;
  p.landingFrame = landing;
  p.hitObject = "hit";
  p.hidesTool = hides;
  return p;
}
}  // namespace

// Frame 118 still gets the first spread, with limit 30 and landing 31; frame 119 gets the second,
// whose limit and landing are both 169.
kit::StirParams spreadParams(int panFrame) {
  return panFrame < kSecondSpreadFrom ? stir(30, 4, 92, 31, false) : stir(169, 2, 98, 169, false);
}

// autofun hands over the spoon at frames 37, 63 and 89, one in each range. The first two stirs
// land a frame past their limit, on 61 and 87; the third lands on its limit, 112. All three
// landings are cases of autofun.
kit::StirParams spoonParams(int panFrame) {
  if (panFrame <= 60) return stir(60, 4, 92, 61, true);
  if (panFrame <= 86) return stir(86, 4, 92, 87, true);
  return stir(112, 4, 88, 112, true);
}

// Both stirs share the pan and the meter. They get a function instead of fixed numbers because the
// pan stands at a different frame each time; without a pan it answers for frame 1.
level7::level7()
    : StepScreen("brisko.level7"),
      spread_(*this, childAs<Clip>("bowl"), childAs<Clip>("loader"), kit::Stir::Select([this] {
        auto p = pan();
        return spreadParams(p ? p->currentFrame().number() : 1);
      }),
              [this] { hideOverlay(kOverlay); }),
      spoon_(*this, childAs<Clip>("bowl"), childAs<Clip>("loader"), kit::Stir::Select([this] {
        auto p = pan();
        return spoonParams(p ? p->currentFrame().number() : 1);
      }),
             [this] { hideOverlay(kOverlay); }) {
  stop();
  dummy_.reset();
  block(false);
  hideHint();
  if (auto meter = clip("loader")) meter->setVisible(false);
  if (auto f = clip("fade")) {
    // cut raises the fade above everything else, so it must let presses through to what lies
    // beneath.
    f->setMouseEnabled(false);
    f->setMouseChildren(false);
  }
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("autofun", [this] { autofun(); });
  setCallback("setStr2", [this] { str = 2; });
  // A wait of 500 ms and two slides of 0.5 s in a row: the bar can be taken about 1500 ms after
  // the start.
  setTimeout(kIntroMs, [this] {
    tween(pan(), kSlideSeconds, {{Prop::X, kPanAt.x}, {Prop::Y, kPanAt.y}}, [this] {
      tween(clip("item1"), kSlideSeconds, {{Prop::X, kBarAt.x}, {Prop::Y, kBarAt.y}},
            [this] { startfun(); });
    });
  });
}

std::shared_ptr<Clip> level7::clip(std::string_view name) const {
  return std::dynamic_pointer_cast<Clip>(part(name));
}

kit::Point level7::panAt(kit::Point offset) const {
  auto p = pan();
  return p ? kit::Point{p->x() + offset.x, p->y() + offset.y} : offset;
}

void level7::startfun() {
  auto it = clip("item" + std::to_string(nxtVar));
  if (!it) return;
  hintAt({it->x(), it->y() - 100});
  it->addEventListener(ev::MOUSE_DOWN, this, &level7::itemfun1);
  addGlow(*it);
}

// Empties the finger slot first: itemfuns1 leaves the dropped clip in it, and itemfun1 turns a
// press away while it is filled.
void level7::offer(int item) {
  dummy_.reset();
  nxtVar = item;
  startfun();
}

void level7::take(const std::shared_ptr<Clip>& c) {
  dummy_ = c;
  c->startDrag(true);
  raiseToTop(*c);
}

void level7::itemfun1(Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = clip(target->name());
  if (!it || it.get() != target) return;
  // The place is noted before the item moves, because tweenfun flies the spatula back to it.
  posX = it->x();
  posY = it->y();
  str = engine::display::instanceNumber(it->name(), "item");
  dropGlow(*it);
  hintAt(panAt({0, -120}));
  if (dummy()) return;  // a press while something is on the finger only moves the hint
  it->nextFrame();
  std::shared_ptr<Clip> held = it;
  // The bar stays where it is and steps a frame; the piece on the finger is the separate clip
  // obj1.
  if (str == 1) {
    held = clip("obj1");
    if (!held) return;
    held->nextFrame();
    held->setVisible(true);
  }
  take(held);
  it->removeEventListener(ev::MOUSE_DOWN, this, &level7::itemfun1);
  // The spatula gets no release handler, since spread_ takes over from here.
  if (str == 3) {
    hideHint();
    auto p = pan();
    const int frame = p ? p->currentFrame().number() : 1;
    showOverlay(kOverlay, frame <= 50 ? kSpreadOverlay : kSecondSpreadOverlay, "pl");
    spread_.start(it);
    return;
  }
  held->addEventListener(ev::MOUSE_UP, this, &level7::itemfuns1);
}

void level7::itemfuns1(Event&) {
  auto c = dummy();
  auto p = pan();
  if (!c || !p) return;
  auto area = p->getChildByName("bowlhit");
  // Off the pan the piece or the milk stays on the finger.
  if (!area || !area->hitTestObject(*c)) return;
  hideHint();
  c->stopDrag();
  c->removeEventListener(ev::MOUSE_UP, this, &level7::itemfuns1);
  hideOverlay(kOverlay);
  c->setVisible(false);
  // Playing on brings the pan to its next scripted frame, whose callback carries the step forward.
  p->play();
}

void level7::tweenfun() {
  hideOverlay(kOverlay);
  spread_.stop();
  spoon_.stop();
  dummy_.reset();
  auto p = pan();
  if (p) p->stop();
  // The sequencer runs for the item whose use ends here, also when it comes after the flight
  // home: by then the pan may have handed the finger something else, and `str` with it.
  const int used = str;
  if (used != 3) {
    repeatfun1(used);
    return;
  }
  auto tool = clip("item3");
  if (!tool || !p) return;
  tool->setRotation(0);
  tool->gotoAndStop(Frame(1));
  raiseToTop(*tool);
  tool->setVisible(true);
  // With the pan at 670, 560 the spatula is laid at 790, 500 and flies home from there.
  tool->setPosition(p->x() + 120, p->y() - 60);
  tool->setHandCursor(false);
  flyTo(tool, posX, posY, kHomeSeconds, [this, used] { repeatfun1(used); });
}

void level7::repeatfun1(int used) {
  // A late flight may end while the pan's spoon is already stirring: its hint stays up.
  if (!spread_.running() && !spoon_.running()) hideOverlay(kOverlay);
  engine::log::event("pan", {{"sequencer", used}});
  // Input is blocked while the clips slide, and the next item is offered only when they have
  // arrived. Nothing is offered after the spatula; the pan's tap frames lead on from there.
  switch (used) {
    case 1:
      block(true);
      tween(clip("item2"), kSlideSeconds, {{Prop::X, kMilkAt.x}, {Prop::Y, kMilkAt.y}}, [this] {
        block(false);
        offer(2);
      });
      break;
    case 2:
      block(true);
      tween(clip("item2"), kSlideSeconds, {{Prop::X, kMilkAway.x}, {Prop::Y, kMilkAway.y}}, [this] {
        tween(clip("item3"), kSlideSeconds, {{Prop::X, kSpatulaAt.x}, {Prop::Y, kSpatulaAt.y}},
              [this] {
                block(false);
                offer(3);
              });
      });
      break;
    case 3:
      block(true);
      tween(clip("item3"), kSlideSeconds, {{Prop::X, kSpatulaGone.x}, {Prop::Y, kSpatulaGone.y}},
            [this] { block(false); });
      break;
    default:
      break;
  }
}

void level7::armPan() {
  auto p = pan();
  if (!p) return;
  hintAt(panAt({0, -120}));
  panArmed_ = true;
  p->setHandCursor(true);
  p->addEventListener(ev::MOUSE_DOWN, this, &level7::bowlfun1);
}

void level7::bowlfun1(Event&) {
  auto p = pan();
  if (!p || !panArmed_) return;
  // Disarmed before the pan plays, so each arming gives one tap.
  panArmed_ = false;
  hideHint();
  p->setHandCursor(false);
  p->removeEventListener(ev::MOUSE_DOWN, this, &level7::bowlfun1);
  engine::log::event("pan", {{"tap", p->currentFrame().number()}});
  p->play();
}

void level7::cut() {
  auto f = clip("fade");
  if (!f) return;
  raiseToTop(*f);
  f->gotoAndPlay(Frame(2));
}

void level7::autofun() {
  auto p = pan();
  if (!p) return;
  const int frame = p->currentFrame().number();
  switch (frame) {
    case 31:
    case 169:
    case 175:
    case 179:
    case 184:
    case 186:
    case 187:
      armPan();
      break;
    case 35:
      setTimeout(kCutMs, [this] {
        cut();
        if (auto q = pan()) q->gotoAndStop(Frame(36));  // its script calls autofun again
      });
      break;
    case 36:
      offer(1);
      break;
    case 37:
    case 63:
    case 89:
      if (auto spoon = clip("obj2")) {
        spoon->setVisible(true);
        take(spoon);
        hideHint();
        showOverlay(kOverlay, kSpoonOverlay, "pl");
        spoon_.start(spoon);
      }
      break;
    // Frames 62 and 88 are not cases here, so the piece is offered directly after the step.
    case 61:
    case 87:
      setTimeout(kCutMs, [this] {
        cut();
        if (auto q = pan()) q->nextFrame();
        offer(1);
      });
      break;
    // offer(2) would let the milk be taken before it has slid in, so the slot and nxtVar are set
    // by hand and startfun waits for the slide. The first drop hid the milk, so it is also shown
    // again.
    case 112:
      setTimeout(kCutMs, [this] {
        cut();
        if (auto q = pan()) q->gotoAndStop(Frame(114));
        dummy_.reset();
        nxtVar = 2;
        auto milk = clip("item2");
        if (!milk) return;
        milk->setPosition(kMilkWait.x, kMilkWait.y);
        milk->setVisible(true);
        tween(milk, kSlideSeconds, {{Prop::X, kMilkAt.x}, {Prop::Y, kMilkAt.y}},
              [this] { startfun(); });
      });
      break;
    case 189:
      handOver(kHandOverMs);
      break;
    default:
      break;
  }
}

void registerLevel7(engine::assets::ClassRegistry& registry) {
  registry.add<level7>("brisko.level7");
}

}  // namespace game::brisko
