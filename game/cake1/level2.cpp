/*
 * Runs the egg step as an exchange between pointer events and the mixer's timeline. Pressing an
 * egg hides it and puts a new clip on the pointer; the first move that brings this clip over
 * `egghit` removes it and plays the mixer, which calls back `eggWaits` and `table2End`.
 * `dummyItem_` is set only while an egg is carried, and it blocks a second pick-up.
 */
#include "game/cake1/level2.h"

#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace game::cake1 {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;

namespace {
constexpr kit::Point kEggsHint{452.5, 420.9};
constexpr kit::Point kMixerHint{871.5, 380.9};
constexpr kit::Point kSecondEggHint{449.8, 393};
constexpr int kCarryHintFrame = 8;  // dis_screen1: carrying an egg to the mixer
}  // namespace

level2::level2() : StepScreen("cake1.level2") {
  block(false);
  // The drop zone is shown only during a carry: taking an egg turns it on and the drop turns it
  // off again.
  if (auto hit = part("egghit")) hit->setVisible(false);
  setCallback("eggWaits", [this] { eggWaits(); });
  setCallback("table2End", [this] { table2End(); });
  setTimeout(10, [this] { table2Fun(); });
}

std::shared_ptr<Clip> level2::mixer() const {
  return partAs<Clip>("mixer_mc");
}

void level2::table2Fun() {
  hintAt(kEggsHint);
  for (const char* name : {"egg1", "egg2"}) {
    if (auto egg = part(name)) {
      egg->setHandCursor(true);
      egg->addEventListener(ev::MOUSE_DOWN, this, &level2::eggTakeFun);
    }
  }
}

void level2::eggTakeFun(ev::Event& e) {
  auto m = mixer();
  if (!m) return;
  const int frame = m->currentFrame().number();
  // A press while the mixer is between its two waiting frames returns before anything changes, so
  // the egg stays visible and armed for a later press.
  if (frame != 1 && frame != 37) return;
  // One egg in hand at a time: a press on the other egg during a carry is ignored.
  if (dummyItem_) return;
  auto* egg = e.currentTarget<DisplayObject>();
  if (!egg) return;
  egg->setVisible(false);
  egg->removeEventListener(ev::MOUSE_DOWN, this, &level2::eggTakeFun);
  egg->setHandCursor(false);
  auto carried = std::make_shared<Clip>("cake1.eggMc");
  carried->setName("eggDrag_mc");
  const auto* pe = dynamic_cast<const ev::PointerEvent*>(&e);
  // The carried clip becomes a child of this screen, so the stage position of the press is
  // converted to the screen's coordinates first. An event without pointer data falls back to the
  // egg's own place.
  const engine::display::Point at =
      pe ? globalToLocal({pe->stageX, pe->stageY}) : engine::display::Point{egg->x(), egg->y()};
  carried->setX(at.x);
  carried->setY(at.y);
  addChild(carried);
  carried->startDrag(false);
  dummyItem_ = carried;
  hintAt(kMixerHint);
  carried->addEventListener(ev::MOUSE_MOVE, this, &level2::itemfuns2);
  if (auto hit = part("egghit")) hit->setVisible(true);
  showOverlay("dis_screen1", kCarryHintFrame, "pl");
  engine::log::event("cake1", {{"op", "eggTaken"}, {"egg", egg->name()}});
}

void level2::itemfuns2(ev::Event&) {
  // This copy keeps the clip alive until the handler ends, after `removeChild` and the reset have
  // both let go of it.
  auto carried = dummyItem_;
  auto hit = part("egghit");
  if (!carried || !hit) return;
  if (!carried->getBounds(nullptr).intersects(hit->getBounds(nullptr))) return;
  hit->setVisible(false);
  hideHint();
  carried->stopDrag();
  carried->setVisible(false);
  carried->removeEventListener(ev::MOUSE_MOVE, this, &level2::itemfuns2);
  removeChild(*carried);
  dummyItem_.reset();
  if (auto m = mixer()) m->play();
  engine::log::event("cake1", {{"op", "eggDropped"}});
}

void level2::eggWaits() {
  hintAt(kSecondEggHint);
}

void level2::table2End() {
  hideHint();
  handOver(800);
}

}  // namespace game::cake1
