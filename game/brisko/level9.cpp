/*
 * Runs a step of two scenes with one set of drag handlers. A tap opens the pot, whose timeline
 * calls twenff to bring in the brush; startfun, itemfun1 and itemfuns1 then serve first the brush
 * and later the buns, told apart by scene label and str. The last dip leads through tweenfun and
 * repeatfun1 to the second scene, where the work bowl's timeline calls autofun1 between the bowl
 * and the plate. dummy_ must be empty before another item can be taken.
 */
#include "game/brisko/level9.h"

#include "engine/assets/class_registry.h"
#include "engine/display/instance_name.h"
#include "engine/log/log.h"

namespace game::brisko {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::events::Event;
using engine::time::Prop;
namespace ev = engine::events;

namespace {
constexpr double kIntroMs = 500;
constexpr double kSlideSeconds = 0.5;
constexpr double kHomeSeconds = 1;
constexpr int kLastDipFrame = 22;
constexpr int kFullPlateFrame = 6;
constexpr double kHandOverMs = 800;
}  // namespace

level9::level9() : StepScreen("brisko.level9") {
  stop();
  dummy_.reset();
  block(false);
  hideHint();
  if (auto f = clip("fade")) {
    f->setMouseEnabled(false);
    f->setMouseChildren(false);
  }
  setCallback("twenff", [this] { twenff(); });
  setCallback("autofun1", [this] { autofun1(); });
  setTimeout(kIntroMs, [this] {
    tween(bowl(), kSlideSeconds, {{Prop::X, kPotAt.x}, {Prop::Y, kPotAt.y}}, [this] { autofun(); });
  });
}

std::shared_ptr<Clip> level9::clip(std::string_view name) const {
  return std::dynamic_pointer_cast<Clip>(part(name));
}

std::shared_ptr<Clip> level9::bowl() const {
  return clip("bowl");
}

kit::Point level9::from(const DisplayObject& o, kit::Point offset) const {
  return {o.x() + offset.x, o.y() + offset.y};
}

void level9::autofun() {
  auto pot = bowl();
  // Only a pot still at frame 1 is armed, so an opened one takes no second tap.
  if (!pot || pot->currentFrame() != Frame(1)) return;
  hintAt(from(*pot, {0, -120}));
  potArmed_ = true;
  pot->setHandCursor(true);
  pot->addEventListener(ev::MOUSE_DOWN, this, &level9::bowlfun1);
}

void level9::bowlfun1(Event&) {
  auto pot = bowl();
  if (!pot || !potArmed_) return;
  potArmed_ = false;
  hideHint();
  pot->setHandCursor(false);
  pot->removeEventListener(ev::MOUSE_DOWN, this, &level9::bowlfun1);
  engine::log::event("pot", {{"op", "open"}});
  pot->gotoAndPlay(Frame(2));
}

void level9::twenff() {
  tween(clip("item1"), kSlideSeconds, {{Prop::X, kBrushAt.x}, {Prop::Y, kBrushAt.y}},
        [this] { startfun(); });
}

void level9::startfun() {
  auto it = clip("item" + std::to_string(nxtVar));
  if (!it) return;
  hintAt(from(*it, {0, -100}));
  it->addEventListener(ev::MOUSE_DOWN, this, &level9::itemfun1);
  addGlow(*it);
}

void level9::take(const std::shared_ptr<Clip>& c) {
  dummy_ = c;
  c->startDrag(true);
  raiseToTop(*c);
  // The hand is raised after the clip, so that the clip does not cover the hint.
  if (auto h = hand()) raiseToTop(*h);
  c->addEventListener(ev::MOUSE_UP, this, &level9::itemfuns1);
}

// Undoes the drag and the listener set by take, but leaves dummy_ and the clip's visibility to the
// caller.
void level9::letGo(const std::shared_ptr<Clip>& c) {
  hideHint();
  c->stopDrag();
  c->removeEventListener(ev::MOUSE_UP, this, &level9::itemfuns1);
}

void level9::itemfun1(Event& e) {
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  auto it = clip(target->name());
  if (!it || it.get() != target) return;
  posX = it->x();
  posY = it->y();
  str = engine::display::instanceNumber(it->name(), "item");
  dropGlow(*it);
  auto b = bowl();
  if (b) hintAt(from(*b, {0, -120}));
  if (dummy()) return;  // a press while something is on the finger only moves the hint
  std::shared_ptr<Clip> held = it;
  if (str == 1) {
    it->nextFrame();
  } else {
    if (b) hintAt(from(*b, {380, -120}));
    // The board steps a frame and stays; the bun on the finger is obj1, put back to frame 1
    // because autofun1 left the previous one at frame 2.
    it->nextFrame();
    held = clip("obj1");
    if (!held) return;
    held->gotoAndStop(Frame(1));
    held->setVisible(true);
  }
  it->removeEventListener(ev::MOUSE_DOWN, this, &level9::itemfun1);
  take(held);
}

void level9::itemfuns1(Event&) {
  auto c = dummy();
  auto b = bowl();
  if (!c || !b) return;
  const std::string scene = currentLabel();
  if (scene == "bg1" && str == 1) {
    auto area = b->getChildByName("bowlhit");
    if (!area || !area->hitTestObject(*c)) return;
    b->nextFrame();
    // The first dip takes the pot from frame 16 to 17 and logs 1; the sixth reaches 22, logs 6 and
    // ends the dipping.
    engine::log::event("pot", {{"dip", b->currentFrame().number() - 16}});
    if (b->currentFrame().number() < kLastDipFrame) return;  // the brush stays on the finger
    letGo(c);
    tweenfun();
    return;
  }
  if (scene != "bg2" || str != 2) return;
  // The frame of obj1 tells how far the bun is: at 1 only the bowl accepts it, at 2 only the
  // plate. Released elsewhere, it stays on the finger.
  if (c->currentFrame() == Frame(1) && b->hitTestObject(*c)) {
    letGo(c);
    c->setVisible(false);
    b->gotoAndPlay(Frame(2));
    return;
  }
  auto plate = clip("bowl1");
  if (c->currentFrame() != Frame(2) || !plate || !plate->hitTestObject(*c)) return;
  letGo(c);
  c->setVisible(false);
  plate->nextFrame();
  engine::log::event("pot", {{"portions", plate->currentFrame().number() - 1}});
  // The plate's frame less one is the number of buns, so frame 6 means five.
  if (plate->currentFrame() == Frame(kFullPlateFrame)) {
    handOver(kHandOverMs);
    return;
  }
  nxtVar = 2;
  // Must come before the next press, which itemfun1 would otherwise turn away.
  dummy_.reset();
  startfun();
}

void level9::autofun1() {
  auto c = clip("obj1");
  if (!c) return;
  if (auto plate = clip("bowl1")) hintAt(from(*plate, {0, -120}));
  c->gotoAndStop(Frame(2));
  c->setVisible(true);
  // The drop into the bowl ended the drag and removed the release handler; take sets up both
  // again.
  take(c);
}

void level9::tweenfun() {
  dummy_.reset();
  auto pot = bowl();
  auto it = clip("item1");
  if (!pot || !it) return;
  pot->stop();
  it->setRotation(0);
  it->gotoAndStop(Frame(1));
  raiseToTop(*it);
  it->setVisible(true);
  // With the pot at 666, 591 the brush is laid at 786, 531, then flies to the place noted when it
  // was pressed.
  it->setPosition(pot->x() + 120, pot->y() - 60);
  it->setHandCursor(false);
  flyTo(it, posX, posY, kHomeSeconds, [this] { repeatfun1(); });
}

void level9::repeatfun1() {
  block(true);
  tween(clip("item1"), kSlideSeconds, {{Prop::X, kBrushGone.x}, {Prop::Y, kBrushGone.y}}, [this] {
    if (auto f = clip("fade")) f->gotoAndPlay(Frame(2));
    gotoAndStop("bg2");
    // Looked up again because a scene change can replace or reorder the children, and the fade has
    // to lie above the new scene.
    if (auto f = clip("fade")) raiseToTop(*f);
    nxtVar = 2;
    block(false);
    startfun();
  });
}

void registerLevel9(engine::assets::ClassRegistry& registry) {
  registry.add<level9>("brisko.level9");
}

}  // namespace game::brisko
