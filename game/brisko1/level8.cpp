/*
 * Leads three items, the pan, the brush and the braid, through one carry gesture whose rules match
 * the frame of the carried clip. startfun offers item nxtVar, itemfun1 takes it into dip_, and a
 * matching drop plays the pan or the side bowl. A timeline callback then either hands the item
 * back to the finger or calls tweenfun, which frees the slot and leads to repeatfun1. That method
 * brings in the next item and moves countk on, so countk, nxtVar and str together tell how far the
 * step has come.
 */
#include "game/brisko1/level8.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::brisko1 {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Frame;
using kit::Place;
using kit::Point;

namespace {

constexpr double kKnobDelayMs = 500;
constexpr Point kKnobHint{720, 550};  // over the knob `sty.staon`
constexpr double kLightMs = 500;      // from the knob to the pan's entry
constexpr double kSlideSeconds = 0.5;
constexpr double kHomeSeconds = 1;
constexpr Point kItem1Place{1019, 576};
constexpr Point kSideBowlPlace{1030, 480};
constexpr Point kItem2Place{951, 613};
constexpr Point kItem3Place{1038, 575};
constexpr double kOffRightX = 1900;  // wholly off the stage's right edge
constexpr double kBelowY = 1000;     // wholly below the stage
constexpr double kItem3OfferMs = 1500;
constexpr Point kItemHint{0, -100};
constexpr Point kPanHint{-100, -100};  // beside the pan, off the burner
constexpr Point kSideBowlHint{0, -120};
constexpr Point kUsedSpot{450, 0};
constexpr double kDoneMs = 1000;
// Frames the pan holds at, waiting for each item.
constexpr int kPanFor1 = 1, kPanFor2 = 2, kPanFor3 = 60, kPanFor3Turned = 101;

}  // namespace

// The frames keep the drops in order. The brush must be at frame 1 for bowl1, and truefun1 sets it
// to 2, which the pan accepts; the braid is taken at 2 for the pan, and truefun4 sets it to 3,
// which only the plate bowl2 accepts.
level8::level8()
    : StepScreen("brisko1.level8"),
      dip_(*this,
           kit::DipDropParams{
               .drops = {kit::FrameDrop{.area = "bowl.bowlhit",
                                        .frame = 2,
                                        .open = [this] { return panWaitsFor(str); },
                                        .plays = "bowl"},
                         kit::FrameDrop{.area = "bowl1",
                                        .frame = 1,
                                        .item = "item2",
                                        .plays = "bowl1",
                                        .playFrom = 2},
                         kit::FrameDrop{.area = "bowl2",
                                        .frame = 3,
                                        .item = "item3",
                                        .then =
                                            [this](Clip&) {
                                              if (auto plate = childAs<Clip>("bowl2"))
                                                plate->gotoAndStop(Frame(2));
                                              handOver(kDoneMs);
                                            }}},
               .handBacks = {kit::HandBack{.callback = "truefun1",
                                           .frame = 2,
                                           .hint = Place::bowl(kPanHint)},
                             // The pan turns the braid over: it rides on the finger, its release
                             // unarmed, until the pan holds again.
                             kit::HandBack{.callback = "truefun2",
                                           .frame = 2,
                                           .armsRelease = false,
                                           .hints = false,
                                           .before =
                                               [this] {
                                                 if (auto pan = childAs<Clip>("bowl")) pan->play();
                                               }},
                             kit::HandBack{.callback = "truefun3", .hint = Place::bowl({0, 0})},
                             kit::HandBack{.callback = "truefun4",
                                           .frame = 3,
                                           .hint = Place::of("bowl2", {0, 0})}}}),
      knob_(
          *this, "sty.staon",
          kit::TapStopAction{
              .clip = "sty.staon", .gotoFrame = 2, .play = true, .sound = "click", .then = [this] {
                staonfun1();
              }}) {
  setCallback("tweenfun", [this] { tweenfun(); });
  setCallback("repeatfun1", [this] { repeatfun1(); });
  setTimeout(kKnobDelayMs, [this] { twenfk(); });
}

std::shared_ptr<Clip> level8::item(int n) const {
  return childAs<Clip>("item" + std::to_string(n));
}

bool level8::panWaitsFor(int n) const {
  auto pan = childAs<Clip>("bowl");
  // A pan stopped at frame 60 takes the braid, and at 101 takes it again after the turn; at 60 it
  // refuses the brush, which needs frame 2. While playing it refuses every item, even on a listed
  // frame.
  if (!pan || pan->isPlaying()) return false;
  const int at = pan->currentFrame().number();
  switch (n) {
    case 1:
      return at == kPanFor1;
    case 2:
      return at == kPanFor2;
    case 3:
      return at == kPanFor3 || at == kPanFor3Turned;
    default:
      return false;
  }
}

void level8::twenfk() {
  hintAt(kKnobHint);
  knob_.arm();
}

void level8::staonfun1() {
  hideHint();
  setTimeout(kLightMs, [this] { twenf(); });
}

void level8::twenf() {
  flyTo(item(1), kItem1Place, kSlideSeconds, [this] { startfun(); });
}

void level8::startfun() {
  auto it = item(nxtVar);
  if (!it) return;
  hintAt({it->x() + kItemHint.x, it->y() + kItemHint.y});
  addGlow(*it);
  breathe(it);
  const int n = nxtVar;
  press_ = listen(*it, ev::MOUSE_DOWN, [this, n](ev::Event&) { itemfun1(n); });
  engine::log::event("stove", {{"op", "offer"}, {"item", n}});
}

void level8::itemfun1(int n) {
  auto it = item(n);
  if (!it) return;
  stopBreathing();
  posX = it->x();
  posY = it->y();
  str = n;
  dropGlow(*it);
  if (n == 2) {
    auto side = getChildByName("bowl1");
    if (side) hintAt({side->x() + kSideBowlHint.x, side->y() + kSideBowlHint.y});
  } else if (auto pan = getChildByName("bowl")) {
    hintAt({pan->x() + kPanHint.x, pan->y() + kPanHint.y});
  }
  // The brush is dipped first, so it is carried fresh; the pan and the braid are carried ready.
  if (!dip_.take(it, n == 2 ? 0 : 2)) return;
  // The listener is cut only after a successful take; a refused one leaves the item pressable.
  press_.disconnect();
  engine::log::event("stove", {{"op", "press"}, {"item", n}});
}

void level8::breathe(const std::shared_ptr<Clip>& it) {
  // An earlier item is put back to rest first, so that a swollen scale is not recorded as the rest
  // scale. Only scaleX is read and later written to both axes, so an offered item must have equal
  // scales.
  stopBreathing();
  breathing_ = it;
  breathScale_ = it->scaleX();
  breatheTo(true);
}

void level8::breatheTo(bool swollen) {
  // Only ever larger than at rest, so that nothing gets smaller than a finger needs.
  constexpr double kSwell = 1.04, kHalfBreathSeconds = 0.9;
  auto it = breathing_.lock();
  if (!it) return;
  // At a rest scale of 1 the item grows to 1.04 in 0.9 s and shrinks back in another 0.9 s; the
  // end callback starts the opposite half.
  const double k = breathScale_ * (swollen ? kSwell : 1.0);
  breathTween_ = tween(
      it, kHalfBreathSeconds, {{engine::time::Prop::ScaleX, k}, {engine::time::Prop::ScaleY, k}},
      [this, swollen] { breatheTo(!swollen); }, engine::time::ease::quadInOut);
}

void level8::stopBreathing() {
  // The member is cleared so that breatheTo finds nothing to continue, and the tween is cancelled
  // before the scale is restored, as it could otherwise overwrite it.
  auto it = breathing_.lock();
  breathing_.reset();
  if (breathTween_) engine::Runtime::current().tweens().cancel(breathTween_);
  breathTween_ = 0;
  if (it) {
    it->setScaleX(breathScale_);
    it->setScaleY(breathScale_);
  }
}

void level8::tweenfun() {
  hideOverlay("dis_screen3");
  dip_.free();
  // At countk 1 nothing flies back and the bridge starts at once; at 2 the brush first flies home,
  // and at 3 only the slot is freed.
  if (countk == 1) {
    repeatfun1();
    return;
  }
  if (countk != 2) return;
  auto brush = item(2);
  auto pan = getChildByName("bowl");
  if (!brush || !pan) return;
  brush->setRotation(0);
  brush->gotoAndStop(Frame(1));
  raiseToTop(*brush);
  brush->setVisible(true);
  // The brush reappears 450 to the right of the pan and flies to where itemfun1 found it. The
  // bridge waits for the landing because it moves the same clip.
  brush->setPosition(pan->x() + kUsedSpot.x, pan->y() + kUsedSpot.y);
  brush->setHandCursor(false);
  flyTo(brush, {posX, posY}, kHomeSeconds, [this] { repeatfun1(); });
}

void level8::repeatfun1() {
  block(true);
  if (countk == 1) {
    auto first = item(1);
    // Three moves of 0.5 s follow one another, so input is blocked for 1.5 s. countk and nxtVar
    // change only at the end, just ahead of startfun, which reads nxtVar.
    flyTo(first, {kOffRightX, first ? first->y() : 0}, kSlideSeconds, [this] {
      flyTo(getChildByName("bowl1"), kSideBowlPlace, kSlideSeconds, [this] {
        flyTo(item(2), kItem2Place, kSlideSeconds, [this] {
          countk = 2;
          nxtVar = 2;
          block(false);
          startfun();
        });
      });
    });
    return;
  }
  auto side = getChildByName("bowl1");
  auto brush = item(2);
  // The side bowl leaves alongside the brush and nothing waits for it; the brush's flight alone
  // brings in the braid.
  if (side) flyTo(side, {side->x(), kBelowY}, kSlideSeconds);
  flyTo(brush, {brush ? brush->x() : 0, kBelowY}, kSlideSeconds, [this] {
    flyTo(item(3), kItem3Place, kSlideSeconds, [this] {
      countk = 3;
      nxtVar = 3;
      block(false);
      // The block is lifted 1.5 s before the offer, but item 3 has no press listener until
      // startfun runs. From the start of this branch to the offer, 0.5 + 0.5 + 1.5 = 2.5 s pass.
      setTimeout(kItem3OfferMs, [this] { startfun(); });
    });
  });
}

}  // namespace game::brisko1
