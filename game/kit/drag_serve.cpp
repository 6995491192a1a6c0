#include "game/kit/drag_serve.h"

#include "engine/display/instance_name.h"
#include "engine/log/log.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {

/// The end screen: Again (armed as it starts), more games and the placeholder slide in together,
/// the food fades in where the table says, the burst plays; Again shows the page's more-games
/// button again and starts over from step 1.
EndScreenParams endParams(const DragServeParams& p) {
  EndScreenParams e;
  if (p.foodFadesIn) e.entrances.push_back({.part = p.drag.food, .alpha = 1.0});
  e.entrances.push_back(
      {.part = "again_btn", .x = p.againIn.x, .y = p.againIn.y, .armsAgain = true});
  e.entrances.push_back({.part = "more_btn2", .x = p.moreIn.x, .y = p.moreIn.y});
  e.entrances.push_back({.part = "zenlarkMc", .x = p.zenlarkIn.x, .y = p.zenlarkIn.y});
  e.pageButtons = {{"more_btn", false, p.pageMoreEnd}};
  e.more = "more_btn2";
  e.burst = "party_mc";
  e.againPageButtons = {{"more_btn", true}};
  e.againStepOne = true;
  return e;
}

}  // namespace

DragServe::DragServe(std::string_view clipName, DragServeParams params)
    : StepScreen(clipName),
      params_(std::move(params)),
      drag_(*this, params_.drag, [this](bool) { released(); }),
      end_(*this, endParams(params_)) {
  if (auto options = partAs<Clip>("panel1")) options->gotoAndStop(Frame(params_.optionPanelStart));
  for (const auto& [path, frame] : params_.startFrames)
    if (auto layer = partAs<Clip>(path)) layer->gotoAndStop(Frame(frame));
  if (auto plate = part("plate")) {
    plateScaleX_ = plate->scaleX();
    plateScaleY_ = plate->scaleY();
    plate->setScale(0);
  }
  stop();
  setTimeout(params_.startMs, [this] { start(); });
}

void DragServe::arm(DisplayObject& button, void (DragServe::*handler)(ev::Event&)) {
  button.setHandCursor(true);
  button.addEventListener(ev::MOUSE_DOWN, this, handler);
}

void DragServe::armCategories(bool on) {
  for (int k = 1; k <= categories(); ++k) {
    auto c = part("panel.c" + std::to_string(k));
    if (!c) continue;
    if (on) {
      arm(*c, &DragServe::catfun);
    } else {
      c->setHandCursor(false);
      c->removeEventListener(ev::MOUSE_DOWN, this, &DragServe::catfun);
    }
  }
}

void DragServe::armOptions(bool on) {
  auto options = partAs<Clip>("panel1");
  if (!options) return;
  for (int m = 1; m <= params_.options; ++m) {
    auto o = options->getChildByName("c" + std::to_string(m));
    if (!o) continue;
    if (on) {
      arm(*o, &DragServe::optfun);
    } else {
      o->setHandCursor(false);
      o->removeEventListener(ev::MOUSE_DOWN, this, &DragServe::optfun);
    }
  }
}

void DragServe::pointAt(std::string_view name) {
  auto target = part(name);
  auto h = hand();
  if (!target || !h) return;
  // The hand (drawn pointing down) comes from the side of the stage's middle, so that it stays
  // on the stage and covers neither the other buttons of the panel nor the picture it points at:
  // the fingertip rests on the target's edge on that side.
  const auto b = target->getBounds(this);
  const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
  Point tip{cx, b.y + b.height * 0.2};
  double turn = 0;
  if (cx < 320) {
    tip = {b.x + b.width * 0.8, cy};
    turn = 90;
  } else if (cx > 960) {
    tip = {b.x + b.width * 0.2, cy};
    turn = -90;
  } else if (cy < 384) {
    tip = {cx, b.y + b.height * 0.8};
    turn = 180;
  }
  h->setRotation(turn);
  hintAt(tip);
}

void DragServe::slideTo(std::string_view name, Point to, double seconds) {
  tween(part(name), seconds, {{Prop::X, to.x}, {Prop::Y, to.y}});
}

std::shared_ptr<DisplayObject> DragServe::putPageMore(Point at) {
  auto* h = host();
  auto more = h ? h->pageButton("more_btn") : nullptr;
  if (!more) return nullptr;
  more->setPosition(at.x, at.y);
  // The shell may still be sliding it in: a tween of no time takes the position over.
  tween(more, 0, {{Prop::X, at.x}, {Prop::Y, at.y}});
  return more;
}

void DragServe::start() {
  if (auto d = part("done_bt")) arm(*d, &DragServe::donefun);
  if (params_.moreWhileDecorating) end_.armMore();
  tween(part("plate"), params_.growSeconds,
        {{Prop::ScaleX, plateScaleX_}, {Prop::ScaleY, plateScaleY_}}, [this] {
          // Served already (Done is armed while the plate grows): the panel stays away.
          if (served_) return;
          putPageMore(params_.pageMoreAt);
          tween(part("panel"), 1, {{Prop::X, params_.panelIn.x}, {Prop::Y, params_.panelIn.y}},
                [this] {
                  if (served_) return;
                  armCategories(true);
                  // Until the first option is carried, the hint hand shows where to start.
                  if (!picked_) pointAt("panel.c" + std::to_string((categories() + 1) / 2));
                });
        });
}

void DragServe::catfun(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  auto options = partAs<Clip>("panel1");
  if (!target || !options || served_) return;
  const int k = engine::display::instanceNumber(target->name(), "c");
  if (k < 1 || k > categories() || options->currentFrame().number() == k) return;
  const double s = params_.optionSlideSeconds;
  hideHint();  // it comes back over the new options
  tween(options, s, {{Prop::X, params_.optionPanelOut.x}, {Prop::Y, params_.optionPanelOut.y}},
        [this, k, s] {
          auto panel = partAs<Clip>("panel1");
          if (!panel || served_) return;
          panel->gotoAndStop(Frame(k));
          tween(panel, s, {{Prop::X, params_.optionPanelIn.x}, {Prop::Y, params_.optionPanelIn.y}},
                [this] {
                  if (!picked_ && !served_) pointAt("panel1.c1");
                });
          armOptions(true);
        });
}

void DragServe::optfun(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  auto options = partAs<Clip>("panel1");
  if (!target || !options || served_) return;
  const int m = engine::display::instanceNumber(target->name(), "c");
  const int f = options->currentFrame().number();
  if (m < 1 || m > params_.options || f < 1 || f > categories()) return;
  playSound("click");
  if (drag_.pick(f, m)) {
    picked_ = true;
    hideHint();
  }
}

void DragServe::released() {
  slideTo("done_bt", params_.doneAfterRelease);
}

void DragServe::donefun(ev::Event&) {
  // Done is final: decorating ends once, and nothing of it takes a press any more.
  if (served_) return;
  served_ = true;
  hideHint();
  drag_.finish();
  armCategories(false);
  armOptions(false);
  tween(part("done_bt"), 1, {params_.doneOut});
  tween(part("panel"), 1, {{Prop::X, params_.panelOutX}});
  tween(part("panel1"), 1, {params_.optionPanelAway});
  setTimeout(params_.endDelayMs, [this] { endScreen(); });
  engine::log::event("serve", {{"op", "served"}});
}

void DragServe::endScreen() {
  ended_ = true;
  // The shell may still be sliding the page's button in when Done comes early: its place is
  // taken over first.
  putPageMore(params_.pageMoreEnd);
  end_.show();
  engine::log::event("serve", {{"op", "endScreen"}});
}

}  // namespace game::kit
