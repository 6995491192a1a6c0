/*
 * Runs the cutting board as a loop over one piece clip whose frames hold all the fruit. Once the
 * knife is taken, table11Fun arms the board; a press sets cutVar, frame ticks count its length in
 * cutCnt, and the release either cuts or shows the popup. checkDone disarms the board at a done
 * frame, then nextfun and nextfun1 slide the piece out, pick the next frame and slide it in, which
 * arms the board again. When count reaches 3 the step is handed over instead.
 */
#include "game/ice/level2.h"

#include <array>

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "game/localization/caption_clips.h"

namespace game::ice {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {

constexpr double kPieceY = 402;
constexpr double kPieceInX = -513;
constexpr double kPieceHomeX = 628;
constexpr double kSlideOut = 1200;
constexpr double kTryX = 561, kTryY = 328, kTryRise = 100;
// The last frame at which a release still counts.
constexpr int kLastCutFrame = 62;

}  // namespace

// ---------------------------------------------------------------- the piece

Piece::Piece() : Clip("ice.cheese") {
  setCallback("selfAdvance", [this] { arrived(); });
}

// Frames 4 and 19 are also done frames: the piece moves on to 5 and 20 during the one-second wait
// before it slides out, and nextfun1 builds on that.
bool Piece::selfAdvancing(int frame) {
  static constexpr std::array<int, 7> kFrames{2, 4, 7, 9, 10, 16, 19};
  for (int f : kFrames)
    if (f == frame) return true;
  return false;
}

void Piece::arrived() {
  setTimeout(kSelfAdvanceMs, [this] {
    // One frame on from wherever the piece stands now; cuts may have moved it meanwhile.
    gotoAndStop(Frame(currentFrame().number() + 1));
  });
}

// ---------------------------------------------------------------- the board

bool level2::doneFrame(int frame) {
  return frame == 4 || frame == 19 || frame == 25;
}

level2::level2() : StepScreen("ice.level2") {
  if (auto g = guide()) g->setVisible(false);
  if (auto t = getChildByName("try_mc")) {
    t->setVisible(false);
    t->setMouseEnabled(false);
  }
  setTimeout(10, [this] { table2Fun(); });
}

std::shared_ptr<Clip> level2::piece() const {
  return childAs<Clip>("cheese_mc");
}
std::shared_ptr<Clip> level2::knife() const {
  return childAs<Clip>("knife_mc");
}
std::shared_ptr<DisplayObject> level2::guide() const {
  auto p = piece();
  return p ? p->getChildByName("arrow_mc") : nullptr;
}

// Does nothing without a host or when the caption is already there, so a repeated call adds no
// second one.
void level2::addCaption() {
  auto t = std::dynamic_pointer_cast<engine::display::Container>(getChildByName("try_mc"));
  if (!t || !host() || t->getChildByName("caption")) return;
  auto caption =
      localization::makeCaptionClip(localization::CaptionClip::TryAgain, hostLocTx(), 300, 90, 40);
  caption->setName("caption");
  caption->setMouseEnabled(false);
  t->addChild(caption);
}

void level2::table2Fun() {
  auto k = knife();
  if (!k) return;
  addCaption();
  hintAt({k->x(), k->y() + 200});
  k->setHandCursor(true);
  k->addEventListener(ev::MOUSE_DOWN, this, &level2::dragKnifeFun);
  engine::log::event("board", {{"op", "knife offered"}});
}

void level2::dragKnifeFun(ev::Event&) {
  auto k = knife();
  if (!k) return;
  k->removeEventListener(ev::MOUSE_DOWN, this, &level2::dragKnifeFun);
  if (auto g = guide()) g->setVisible(true);
  if (k->currentFrame().number() != 1) return;
  hideHint();
  raiseToTop(*k);
  k->gotoAndStop(Frame(2));
  // In hand, presses pass through the knife to the board below.
  k->setMouseEnabled(false);
  k->setMouseChildren(false);
  // The knife itself no longer takes mouse events, so it follows moves heard on the stage.
  if (auto* st = stage())
    knifeMove_ = listen(*st, ev::MOUSE_MOVE, [this](ev::Event& e) { movefun(e); });
  setTimeout(100, [this] { table11Fun(); });
  engine::log::event("board", {{"op", "knife taken"}});
}

void level2::movefun(ev::Event& e) {
  auto* p = dynamic_cast<ev::PointerEvent*>(&e);
  auto k = knife();
  if (!p || !k) return;
  const auto at = globalToLocal({p->stageX, p->stageY});
  k->setPosition(at.x, at.y);
}

// Arms the board for one piece. checkDone drops these three connections, and nextfun1 comes back
// here when the next piece has slid in.
void level2::table11Fun() {
  if (auto g = guide()) g->setVisible(true);
  if (auto k = knife()) k->setVisible(true);
  setHandCursor(true);
  boardDown_ = listen(*this, ev::MOUSE_DOWN, [this](ev::Event& e) { cutDownFun(e); });
  boardUp_ = listen(*this, ev::MOUSE_UP, [this](ev::Event& e) { cutFun(e); });
  boardTick_ = listen(*this, ev::ENTER_FRAME, [this](ev::Event& e) { timeFun(e); });
  engine::log::event("board",
                     {{"op", "armed"}, {"frame", piece() ? piece()->currentFrame().number() : 0}});
}

void level2::cutDownFun(ev::Event&) {
  cutVar = true;
}

// For example, a cut brings the piece to frame 2 and a second one to 3 within 200 ms; the timer
// started at 2 then moves it to 4, a done frame, with no release to notice it.
void level2::timeFun(ev::Event&) {
  if (cutVar) ++cutCnt;
  // The piece may have moved onto its done frame by itself since the last release.
  checkDone();
}

void level2::cutFun(ev::Event&) {
  auto p = piece();
  if (!cutVar || !p || p->currentFrame().number() > kLastCutFrame) return;
  // A press of 3 ticks shows the popup, one of 4 cuts. Both branches clear cutVar and cutCnt, so
  // the next press counts from zero.
  if (cutCnt < kCutTicks) {
    cutVar = false;
    cutCnt = 0;
    if (auto t = getChildByName("try_mc")) {
      // Set anew each time, because the last popup ended transparent at y 228.
      t->setPosition(kTryX, kTryY);
      t->setAlpha(1);
      t->setVisible(true);
      raiseToTop(*t);
      tween(t, 1, {{Prop::Alpha, 0}, {Prop::Y, kTryY - kTryRise}}, [this] { removeFun(); });
    }
    engine::log::event("board", {{"op", "short press"}});
  } else {
    playSound("cut1");
    cutCnt = 0;
    cutVar = false;
    p->gotoAndStop(Frame(p->currentFrame().number() + 1));
    engine::log::event("board", {{"op", "cut"}, {"frame", p->currentFrame().number()}});
  }
  checkDone();
}

void level2::removeFun() {
  if (auto t = getChildByName("try_mc")) t->setVisible(false);
}

// Releases and ticks both call this. Dropping boardDown_ makes cutting() false, so later calls
// return early and a piece is counted once.
void level2::checkDone() {
  auto p = piece();
  if (!p || !cutting()) return;
  const int f = p->currentFrame().number();
  if (!doneFrame(f)) return;
  boardDown_.disconnect();
  boardUp_.disconnect();
  boardTick_.disconnect();
  setHandCursor(false);
  if (f == 4) {
    // The three strawberries together add one to count, the banana and the apple one each, which
    // makes the 3 that nextfun1 waits for.
    if (++mycount == 3) ++count;
  } else {
    ++count;
  }
  engine::log::event("board", {{"op", "piece done"}, {"frame", f}, {"count", count}});
  setTimeout(1000, [this] { nextfun(); });
}

void level2::nextfun() {
  auto p = piece();
  if (!p) return;
  // From its place at x 628 the piece ends at 1828.
  tween(p, 1, {{Prop::X, p->x() + kSlideOut}}, [this] { nextfun1(); });
}

void level2::nextfun1() {
  auto p = piece();
  if (!p) return;
  if (count >= 3) {
    if (!handOverScheduled()) engine::log::event("board", {{"op", "finished"}});
    handOver(800);
    if (auto k = knife()) {
      k->setHandCursor(false);
      k->setVisible(false);
    }
    return;
  }
  // A press still held when a tick ended the piece leaves cutVar set; without this reset its ticks
  // would count towards the next piece.
  cutVar = false;
  cutCnt = 0;
  const int f = p->currentFrame().number();
  // After the first two strawberries frame 5 goes back to 1 for another one. After the third it
  // goes on to 6, the banana, whose frame 20 later leads to 21, the apple.
  p->gotoAndStop(Frame(f == 5 && mycount <= 2 ? 1 : f + 1));
  if (auto g = guide()) g->setVisible(false);
  p->setPosition(kPieceInX, kPieceY);
  tween(p, 1, {{Prop::X, kPieceHomeX}, {Prop::Y, kPieceY}}, [this] { table11Fun(); });
}

}  // namespace game::ice
