/*
 * Takes a piece through two drags with a stretch of the bowl's timeline between them. A press
 * swaps the piece for its carried clip, a release over the bowl plays that piece's segment, and
 * startfun2 then arms the bowl for the tap that begins the drag to the plate. str_ and dummy_ hold
 * the piece for the whole trip, and only the plate drop clears dummy_ for the next one. startfun
 * then offers the pieces still on frame 1 or, with none left, hands over.
 */
#include "game/kit/carry_out.h"

#include "engine/display/instance_name.h"
#include "engine/log/log.h"
#include "game/kit/step_bits.h"

namespace game::kit {

using engine::display::Clip;
using engine::display::Frame;
using engine::events::Event;
namespace ev = engine::events;

CarryOut::CarryOut(std::string_view libraryName, CarryOutParams params)
    : StepScreen(libraryName), params_(std::move(params)) {
  stop();
  if (auto blocker = getChildByName("stop_mc")) blocker->setVisible(false);
  dummy_.reset();
  hideHint();
  for (int k = 1; k <= count(); ++k) {
    if (auto c = carried(k)) c->setVisible(false);
  }
  if (auto b = bowl()) {
    // The area takes no presses itself; itemfuns1 uses it purely for the hit test.
    if (auto area = b->getChildByName("bowlhit")) area->setMouseEnabled(false);
  }
  setCallback("startfun2", [this] { startfun2(); });
  setTimeout(params_.introDelayMs, [this] { startfun(); });
}

std::shared_ptr<Clip> CarryOut::piece(int k) const {
  return childAs<Clip>(params_.pieceName + std::to_string(k));
}
std::shared_ptr<Clip> CarryOut::carried(int k) const {
  return childAs<Clip>(params_.carriedName + std::to_string(k));
}
std::shared_ptr<Clip> CarryOut::bowl() const {
  return childAs<Clip>(params_.bowlName);
}

void CarryOut::startfun() {
  bool hinted = false;
  for (int k = 1; k <= count(); ++k) {
    auto p = piece(k);
    if (!p || p->currentFrame() != Frame(1)) continue;
    if (!hinted) {
      hintAt({p->x() + params_.pieceHintX, p->y() + params_.pieceHintY});
      hinted = true;
    }
    p->addEventListener(ev::MOUSE_DOWN, this, &CarryOut::itemfun1);
    addGlow(*p);
  }
  // startfun can be called again after the last piece, so a hand-over already scheduled is not
  // scheduled twice.
  if (hinted || handOverScheduled()) return;
  hideHint();
  handOver(params_.handOverMs);
}

void CarryOut::disarmPieces() {
  for (int k = 1; k <= count(); ++k) {
    if (auto p = piece(k)) {
      p->removeEventListener(ev::MOUSE_DOWN, this, &CarryOut::itemfun1);
      removeGlow(*p);
    }
  }
}

void CarryOut::itemfun1(Event& e) {
  if (dummy_.lock()) return;  // one piece at a time
  auto* target = e.currentTarget<Clip>();
  if (!target) return;
  const std::string name = target->name();
  const int k = engine::display::instanceNumber(name, params_.pieceName);
  auto p = piece(k);
  auto c = carried(k);
  // The number read from the name must lead back to the pressed clip: "item2" gives 2, and
  // piece(2) has to be that very object. A missing carried clip also stops here, before anything
  // has changed.
  if (!p || !c || p.get() != target) return;
  str_ = k;
  removeGlow(*p);
  if (auto b = bowl()) hintAt({b->x() + params_.bowlHintX, b->y() + params_.bowlHintY});
  // The hidden piece keeps its position, and itemfun2 later finds it by its invisibility to show
  // where it came from.
  p->setVisible(false);
  raiseToTop(*p);
  p->removeEventListener(ev::MOUSE_DOWN, this, &CarryOut::itemfun1);
  dummy_ = c;
  c->setVisible(true);
  c->startDrag(true);
  raiseToTop(*c);
  if (auto hand = getChildByName("hand_mc")) raiseToTop(*hand);
  c->addEventListener(ev::MOUSE_UP, this, &CarryOut::itemfuns1);
}

void CarryOut::itemfuns1(Event&) {
  auto c = dummy_.lock();
  auto b = bowl();
  if (!c || !b) return;
  auto area = b->getChildByName("bowlhit");
  // Beside the bowl the piece stays on the finger until a release over it.
  if (!area || !c->hitTestObject(*area)) return;
  hideHint();
  c->stopDrag();
  c->setVisible(false);
  // The same clip is dragged again later; left in place, this listener would also answer the
  // release meant for the plate.
  c->removeEventListener(ev::MOUSE_UP, this, &CarryOut::itemfuns1);
  // Pieces count from 1 and the table from 0: with the default frames, piece 2 plays the bowl from
  // frame 11.
  const int from = params_.dropFrames[size_t(str_ - 1)];
  engine::log::event("carry", {{"piece", str_}, {"bowlFrom", from}});
  b->gotoAndPlay(Frame(from));
  // The other pieces were still armed during the drag, held off by dummy_ alone; now they stay
  // disarmed until the next startfun.
  disarmPieces();
}

void CarryOut::startfun2() {
  auto b = bowl();
  if (!b) return;
  hintAt({b->x() + params_.bowlHintX, b->y() + params_.bowlHintY});
  b->setHandCursor(true);
  b->addEventListener(ev::MOUSE_DOWN, this, &CarryOut::itemfun2);
}

void CarryOut::itemfun2(Event&) {
  auto b = bowl();
  auto c = dummy_.lock();
  // The tap needs the clip from the first drag, so dummy_ has to survive the bowl's segment.
  if (!b || !c) return;
  for (int k = 1; k <= count(); ++k) {
    auto p = piece(k);
    if (p && !p->visible()) {
      hintAt({p->x() + params_.pieceHintX, p->y() + params_.pieceHintY});
      break;
    }
  }
  b->gotoAndStop(Frame(1));
  c->gotoAndStop(Frame(params_.resultFrame));
  c->setVisible(true);
  c->startDrag(true);
  raiseToTop(*c);
  c->addEventListener(ev::MOUSE_UP, this, &CarryOut::itemfuns2);
  b->setHandCursor(false);
  b->removeEventListener(ev::MOUSE_DOWN, this, &CarryOut::itemfun2);
}

void CarryOut::itemfuns2(Event&) {
  auto c = dummy_.lock();
  auto plate = getChildByName(params_.plateName);
  // A release away from the plate changes nothing, and the clip stays on the finger.
  if (!c || !plate || !c->hitTestObject(*plate)) return;
  if (auto p = piece(str_)) {
    // finishedFrame must not be 1, or startfun would offer the piece again as fresh.
    p->gotoAndStop(Frame(params_.finishedFrame));
    p->setVisible(true);
  }
  c->setVisible(false);
  c->stopDrag();
  c->removeEventListener(ev::MOUSE_UP, this, &CarryOut::itemfuns2);
  // Cleared before the new offer, since itemfun1 ignores presses while dummy_ is set.
  dummy_.reset();
  engine::log::event("carry", {{"piece", str_}, {"finished", true}});
  startfun();
}

}  // namespace game::kit
