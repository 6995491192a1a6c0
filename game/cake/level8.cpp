/*
 * Sprays cream on two cakes with one can, keeping the progress in cnt. The bowl's frame 71
 * callback sets cnt to 3 and offers the can; a press hands it to the carry slot, and a hit runs
 * onCake, which starts a hold-to-spray drive. At the layer's end frame tweenfun brings the can
 * back and repeatfun1 raises cnt, offering the can again at 4 and handing over at 5.
 */
#include "game/cake/level8.h"

#include "engine/log/log.h"

namespace game::cake {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Frame;
using kit::Point;

namespace {

constexpr Point kBowlAt{713.2, 381.55};

}  // namespace

level8::level8()
    : StepScreen("cake.level8"),
      // The can goes onto the bowl's hit area; a miss flies home and is offered again.
      slot_(*this,
            {.rules = {{.area = "bowl.bowlhit", .action = [this](auto&, auto&) { onCake(); }}},
             .onHome =
                 [this](engine::display::DisplayObject&) {
                   if (auto c = can()) {
                     if (auto sh = c->getChildByName("shadow2")) sh->setVisible(true);
                   }
                   startfun();
                 },
             .onMiss = [this](engine::display::DisplayObject&) { dummy_mc.reset(); }}) {
  setCallback("tkkkk", [this] { tkkkk(); });
  setCallback("tweenfun", [this] { tweenfun(); });
  setTimeout(0, [this] {
    if (auto c = can())
      flyTo(c, {877.4, 472.85}, 1, [this] {
        auto b = bowl();
        if (!b) return;
        // Frame 71 fires tkkkk, which must set cnt to 3 before the startfun below can offer
        // anything.
        b->gotoAndStop(Frame(71));
        flyTo(b, kBowlAt, 0.5, [this] { startfun(); });
      });
  });
}

void level8::tkkkk() {
  cnt = 3;
  nxtVar = 2;
  startfun();
}

void level8::startfun() {
  auto c = can();
  // Outside 3 and 4 there is no cake to spray, so a call before tkkkk or after the second cake
  // does nothing.
  if (!c || cnt < 3 || cnt > 4) return;
  hintAt({c->x(), c->y() - 180});
  addGlow(*c);
  c->addEventListener(ev::MOUSE_DOWN, this, &level8::itemfun1);
}

void level8::itemfun1(ev::Event&) {
  auto c = can();
  if (!c) return;
  // Remembers where the can stood, since tweenfun flies it back there after the spray.
  posX = c->x();
  posY = c->y();
  dropGlow(*c);
  hintAt(cnt == 3 ? Point{664.7, 308.1} : Point{512.7, 308.1});
  if (dummy_mc) return;
  if (auto sh = c->getChildByName("shadow2")) sh->setVisible(false);
  dummy_mc = c;
  c->removeEventListener(ev::MOUSE_DOWN, this, &level8::itemfun1);
  slot_.take(c);
}

void level8::onCake() {
  auto c = dummy_mc;
  auto b = bowl();
  if (!c || !b) return;
  hideHint();
  c->setVisible(false);
  // The bowl moves on a frame before ob1 is looked up, so the layer is taken from the frame that
  // is now showing.
  b->nextFrame();
  auto layer = b->childAs<Clip>("ob1");
  if (!layer) return;
  layer->nextFrame();
  // cnt - 2 gives the cake number: 3 is cake 1 and 4 is cake 2.
  engine::log::event("spray", {{"op", "spraying"}, {"cake", cnt - 2}});
  showOverlay("dis_screen1", 11, "pl");
  // The spray layer stops at 25 on the first cake and at 50 on the second.
  spray_.emplace(*this, layer,
                 kit::DriveParams{.endFrame = cnt == 3 ? 25 : 50,
                                  .loopSound = "sparysound",
                                  .armDelayMs = 100,
                                  .pageHandCursor = true},
                 [this] { hideOverlay("dis_screen1"); });
  spray_->start();
}

void level8::tweenfun() {
  hideOverlay("dis_screen1");
  // Must be cleared before the can is offered again, because itemfun1 ignores a press while
  // dummy_mc is set.
  dummy_mc.reset();
  if (auto b = bowl()) b->stop();
  auto c = can();
  auto b = bowl();
  if (!c || !b) return;
  // cnt still names the cake just sprayed; repeatfun1 raises it only after the flight home.
  const bool first = cnt == 3;
  c->setRotation(0);
  raiseToTop(*c);
  c->setVisible(true);
  c->gotoAndStop(Frame(first ? 2 : 3));
  const Point at = first ? Point{b->x() + 30, b->y() - 50} : Point{590.65, 348.3};
  c->setPosition(at.x, at.y);
  c->setHandCursor(false);
  flyTo(c, {posX, posY}, 1, [this] { repeatfun1(); });
}

void level8::repeatfun1() {
  if (auto c = can()) {
    if (auto sh = c->getChildByName("shadow2")) sh->setVisible(true);
  }
  if (auto h = hand()) raiseToTop(*h);
  hideOverlay("dis_screen1");
  ++cnt;
  if (cnt == 4) {
    startfun();
    return;
  }
  hideHint();
  handOver(800);
}

}  // namespace game::cake
