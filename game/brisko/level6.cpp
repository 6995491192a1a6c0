#include "game/brisko/level6.h"

#include "engine/assets/class_registry.h"
#include "engine/log/log.h"
#include "game/kit/gestures/bounds.h"

namespace game::brisko {

using engine::display::Clip;
using engine::display::Frame;
using engine::events::Event;
namespace ev = engine::events;

namespace {
constexpr int kBatches = 3;
constexpr double kHandOverMs = 1000;
}  // namespace

kit::StationParams level6Params() {
  kit::StationParams p;
  p.introDelayMs = 500;
  p.intro = {{"bowl", kBowl6At, 0.5}, {"item1", kBoardAt, 0.5}};
  p.targetHintOffset = {0, -120};
  p.usedSpot = {120, -60};
  p.overlay = "dis_screen2";
  p.mixOverlayFrame = 5;
  p.mixEndFrames = {49, 99, 149};
  p.mixEndExact = true;  // silent: no mix loop
  // A dough piece from the board (the board and the piece step a frame per take; nothing comes
  // back), then the raisins and the butter, each left on the finger until it is over the bowl.
  kit::ItemSpec piece = kit::ItemSpec::of(kit::ItemKind::Portion, kBoardAt);
  piece.enters = false;
  piece.portionClip = "obj1";
  piece.sourceSteps = true;
  piece.portionSteps = true;
  piece.takeSound = "objectPut";
  piece.usedUp = true;
  kit::ItemSpec raisins = kit::ItemSpec::of(kit::ItemKind::DropIn, kSpot6);
  raisins.missStaysOnFinger = true;
  kit::ItemSpec butter = raisins;
  butter.usedFrame = 1;
  p.items = {piece, raisins, butter};
  // After the piece the raisins come up; after the raisins go down, the butter comes up.
  kit::SequencerRow afterPiece;
  afterPiece.after = 1;
  afterPiece.slides = {{"item2", kSpot6, 0.5}};
  afterPiece.offer = 2;
  kit::SequencerRow afterRaisins;
  afterRaisins.after = 2;
  afterRaisins.inTurn = true;
  afterRaisins.slides = {{"item2", {kSpot6.x, kRaisinsDownY}, 0.5}, {"item3", kSpot6, 0.5}};
  afterRaisins.offer = 3;
  p.sequence = {afterPiece, afterRaisins};
  return p;
}

level6::level6() : Station("brisko.level6", level6Params()) {}

void level6::tweenfun() {
  // The raisins come back beside the bowl showing the frame they had.
  auto it = item(str);
  const int keep = it ? it->currentFrame().number() : 1;
  const int used = str;
  Station::tweenfun();
  if (used == 2 && it) it->gotoAndStop(Frame(keep));
}

void level6::repeatfun1() {
  if (str == 1) {
    // The raisins show a further frame at the start of each batch's second part.
    if (auto raisins = item(2)) raisins->nextFrame();
    Station::repeatfun1();
    return;
  }
  if (str != 3) {
    Station::repeatfun1();
    return;
  }
  // The butter goes down; then the bowl takes one tap.
  block(true);
  flyTo(item(3), {kSpot6.x, kButterDownY}, 0.5, [this] {
    nxtVar = 1;
    block(false);
    armBowl();
  });
}

void level6::armBowl() {
  auto b = bowl();
  if (!b) return;
  handAt(bowlAt({0, -120}));
  bowlArmed_ = true;
  b->setHandCursor(true);
  b->addEventListener(ev::MOUSE_DOWN, this, &level6::bowlfun1);
}

void level6::bowlfun1(Event&) {
  auto b = bowl();
  auto batch = childAs<Clip>("obj2");
  auto second = getChildByName("bowl1");
  if (!b || !batch || !second || !bowlArmed_) return;
  bowlArmed_ = false;
  playSound("objectPut");
  handAt({second->x(), second->y() - 120});
  b->setHandCursor(false);
  b->removeEventListener(ev::MOUSE_DOWN, this, &level6::bowlfun1);
  b->nextFrame();
  batch->nextFrame();
  batch->setVisible(true);
  dummy_mc = batch;
  batch->startDrag(true);
  raiseToTop(*batch);
  batch->addEventListener(ev::MOUSE_UP, this, &level6::itemfunsy);
  engine::log::event("station", {{"op", "carry"}, {"bowl", b->currentFrame().number()}});
}

void level6::itemfunsy(Event&) {
  auto batch = dummy_mc;
  auto second = childAs<Clip>("bowl1");
  // Beside the second bowl the batch stays on the finger.
  if (!batch || !second || !kit::boundsMeet(*second, *batch)) return;
  handHide();
  batch->stopDrag();
  batch->removeEventListener(ev::MOUSE_UP, this, &level6::itemfunsy);
  batch->setVisible(false);
  second->nextFrame();
  const int carried = second->currentFrame().number() - 1;
  engine::log::event("station", {{"op", "carried"}, {"batches", carried}});
  if (carried >= kBatches) {
    handOver(kHandOverMs);
    return;
  }
  dummy_mc.reset();
  nxtVar = 1;
  startfun();
}

void registerLevel6(engine::assets::ClassRegistry& registry) {
  registry.add<level6>("brisko.level6");
}

}  // namespace game::brisko
