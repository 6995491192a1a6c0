/*
 * Runs four items through one bowl, whose frame scripts decide when a segment ends. A drop hides
 * or pours the item and moves the bowl on; the scripts then call choco for a chocolate piece or
 * tweenfun at the end of a segment. From there repeatfun1 fades the used item out and brings on
 * the next. The item in use is str and the one to be offered is nxtVar, which has to be set before
 * Station::startfun is called.
 */
#include "game/cake/level2.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::cake {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

kit::StationParams level2Params() {
  kit::StationParams p;
  p.overlay = "dis_screen1";
  p.introDelayMs = 0;
  p.itemHintOffset = {0, -150};
  p.targetHintOffset = {-30, -120};
  p.pourSpot = {-140, -70};
  // Tilted the other way: any reading above -0.9 starts the turn, one below -0.3 undoes it.
  p.tiltLow = -0.9;
  p.tiltHigh = 100;
  p.undoBelow = -0.3;
  p.pourAngle = 60;
  p.tiltFrame = 1;
  p.tiltHintStaysWhileTurning = true;
  p.mixOverlayFrame = 4;
  p.mixLoop = "mixx";
  p.mixPace = 1;
  p.mixEndFrame = 111;
  p.handOverDelayMs = 800;
  kit::ItemSpec oil = kit::ItemSpec::of(kit::ItemKind::TiltPour, {257.85, 469.25});
  oil.enters = false;  // the intro brings items 1 and 2 in together
  p.items = {oil, kit::ItemSpec::of(kit::ItemKind::Custom, {1062.45, 476.75}),
             kit::ItemSpec::of(kit::ItemKind::Custom, {259.9, 507.4}),
             kit::ItemSpec::of(kit::ItemKind::Custom, {1065.05, 510.25})};
  return p;
}

level2::level2() : Station("cake.level2", level2Params()) {
  setCallback("choco", [this] { choco(); });
}

std::string level2::armedPiece() const {
  auto p = piece_.armed();
  return p ? p->name() : "";
}

// The first call plays the intro and later ones go straight to the base. The flag is set before
// the flights begin, so a call during them cannot start the intro again.
void level2::startfun() {
  if (introDone_) {
    Station::startfun();
    return;
  }
  introDone_ = true;
  // Item 1, then item 2, each in 1 s at its placed scale; then item 1 is offered.
  flyTo(item(1), params_.items[0].offer, 1,
        [this] { flyTo(item(2), params_.items[1].offer, 1, [this] { Station::startfun(); }); });
}

void level2::customHit(int n) {
  auto b = bowl();
  auto it = item(n);
  if (!b || !it) return;
  it->setVisible(false);
  engine::log::event("station", {{"op", "drop"}, {"item", n}});
  if (n == 3) overlayShow(3);
  // The bowl moves to its next frame and holds there, running that frame's script: 41 ends the
  // sugar's segment, 42 is the first piece stop, 82 begins the mixing.
  b->nextFrame();
  // The frame step has to come first, because the flour's holding starts from the frame it
  // reaches.
  if (n == 4) mixCallFun();
}

void level2::choco() {
  handAt(kPiecePoint);
  auto b = bowl();
  if (!b) return;
  const int at = b->currentFrame().number();
  // The bowl's frame picks the piece: at 56, k is 2 and the piece is mm3. At a frame that is not
  // in the table nothing is armed.
  for (int k = 0; k < 6; ++k) {
    if (kPieceStops[k] != at) continue;
    auto piece = b->getChildByName("mm" + std::to_string(k + 1));
    piece_.arm(piece, [this] {
      playSound("click");
      handHide();
      if (auto b = bowl()) b->play();
    });
    return;
  }
}

void level2::tweenfun() {
  overlayHide();
  stopGestures();
  piece_.disarm();
  dummy_mc.reset();
  accVar = false;
  auto b = bowl();
  if (b) b->stop();
  // Sugar and chocolate were hidden when they dropped and have no way home. Oil and flour reappear
  // over the bowl on frame 2 and fly back first.
  if (str == 2 || str == 3) {
    repeatfun1();
    return;
  }
  auto it = item(str);
  if (!it) return;
  it->setRotation(0);
  it->gotoAndStop(Frame(2));
  raiseToTop(*it);
  it->setVisible(true);
  const engine::display::Point at =
      bowlAt(str == 1 ? engine::display::Point{-140, -70} : engine::display::Point{120, -80});
  it->setPosition(at.x, at.y);
  it->setHandCursor(false);
  flyTo(it, {posX, posY}, params_.returnSeconds, [this] { repeatfun1(); });
}

// The tween holds the item weakly, and then still runs if the item is gone by the end of the fade.
// If the item is missing at the start, then is not called.
void level2::fadeOut(int n, std::function<void()> then) {
  auto it = item(n);
  if (!it) return;
  std::weak_ptr<DisplayObject> weak = it;
  tween(it, 0.5, {{Prop::Alpha, 0}}, [weak, then = std::move(then)] {
    if (auto o = weak.lock()) o->setVisible(false);
    if (then) then();
  });
}

void level2::moveIn(int n, engine::display::Point to, double seconds) {
  auto it = item(n);
  if (!it) return;
  nxtVar = n;
  Station::startfun();
  raiseToTop(*it);
  // Arrival drops the press listener and a press cancels the move, so whichever comes first ends
  // the other.
  entry_ = tween(it, seconds, {{Prop::X, to.x}, {Prop::Y, to.y}}, [this] {
    entryPress_.disconnect();
    Station::startfun();
  });
  // A press while it moves in takes it: the drag starts and the move stops where it is.
  entryPress_ = it->on(ev::MOUSE_DOWN, [this](ev::Event&) {
    engine::Runtime::current().tweens().cancel(entry_);
    entryPress_.disconnect();
  });
  // The blocker goes now and not on arrival, or the item could not be pressed while it moves.
  if (auto s = blocker()) s->setVisible(false);
}

void level2::repeatfun1() {
  const int used = str;
  if (auto sh = shadowOf(used)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  auto s = blocker();
  if (s) {
    s->setVisible(true);
    raiseToTop(*s);
  }
  // Item 2 has stood in place since the intro and needs only its offer, while 3 and 4 still have
  // to move in. After the last item the hand-over is scheduled without waiting for the fade.
  switch (used) {
    case 1:
      fadeOut(1, [this] {
        nxtVar = 2;
        Station::startfun();
        if (auto s = blocker()) s->setVisible(false);
      });
      break;
    case 2:
      fadeOut(2, [this] { moveIn(3, params_.items[2].offer, 1); });
      break;
    case 3:
      fadeOut(3, [this] { moveIn(4, params_.items[3].offer, 0.5); });
      break;
    default:
      fadeOut(used, [this] {
        if (auto s = blocker()) s->setVisible(false);
      });
      handHide();
      scheduleHandOver();
      break;
  }
}

}  // namespace game::cake
