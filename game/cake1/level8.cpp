#include "game/cake1/level8.h"

#include "engine/display/instance_name.h"
#include "engine/log/log.h"

namespace game::cake1 {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {
constexpr int kCategories = 6;
constexpr int kOptions = 5;
constexpr kit::Point kCategoryPanelIn{116.7, 373.95};
constexpr kit::Point kOptionPanelIn{696.7, 100.6};
constexpr kit::Point kDoneIn{1159.15, 608};
constexpr double kButtonsX = 1159.15;
constexpr double kAwayX = 1700;
constexpr kit::Point kZenlarkIn{12, 188};
}  // namespace

level8::level8() : StepScreen("cake1.level8") {
  for (const char* name : {"hint_ani", "stop_mc"})
    if (auto p = getChildByName(name)) p->setVisible(false);
  // The hint hand stays where it stands, from the start to the end.
  if (auto h = hand()) h->setVisible(true);
  stop();
  setTimeout(500, [this] { start(); });
}

void level8::arm(DisplayObject& button, void (level8::*handler)(ev::Event&)) {
  button.setHandCursor(true);
  button.addEventListener(ev::MOUSE_DOWN, this, handler);
}

void level8::setPageButton(const char* name, bool visible) {
  if (auto* h = host())
    if (auto b = h->pageButton(name)) b->setVisible(visible);
}

void level8::slideX(const char* name, double x, double seconds, std::function<void()> done) {
  tween(part(name), seconds, {{Prop::X, x}}, std::move(done));
}

void level8::start() {
  for (const char* name : {"mute_mc", "sound_mc", "more_btn"}) setPageButton(name, false);
  tween(part("panel"), 1, {{Prop::X, kCategoryPanelIn.x}, {Prop::Y, kCategoryPanelIn.y}}, [this] {
    for (int k = 1; k <= kCategories; ++k)
      if (auto c = part("panel.c" + std::to_string(k))) arm(*c, &level8::catfun);
  });
  if (auto d = part("done_bt")) arm(*d, &level8::donefun);
  if (auto m = part("more_btn2")) arm(*m, &level8::morefun);
}

void level8::catfun(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  auto options = partAs<Clip>("panel1");
  // Once served, a category would slide the option panel back and its slide away, which
  // starts the end screen, would never end.
  if (!target || !options || served_) return;
  const int k = engine::display::instanceNumber(target->name(), "c");
  if (k < 1 || k > kCategories) return;
  tween(options, 0.5, {{Prop::X, kOptionPanelIn.x}, {Prop::Y, kOptionPanelIn.y}});
  options->gotoAndStop(Frame(k));
  for (int m = 1; m <= kOptions; ++m) {
    if (auto o = options->childAs<Clip>("c" + std::to_string(m))) {
      o->gotoAndPlay(Frame(2));
      arm(*o, &level8::optfun);
    }
  }
}

void level8::optfun(ev::Event& e) {
  auto* target = e.currentTarget<DisplayObject>();
  auto options = partAs<Clip>("panel1");
  if (!target || !options || served_) return;
  playSound("click");
  const int m = engine::display::instanceNumber(target->name(), "c");
  const int f = options->currentFrame().number();
  if (auto layer = partAs<Clip>("plate.c" + std::to_string(f))) layer->gotoAndStop(Frame(m));
  engine::log::event("cake1", {{"op", "option"}, {"category", f}, {"option", m}});
  tween(part("done_bt"), 1, {{Prop::X, kDoneIn.x}, {Prop::Y, kDoneIn.y}},
        [this] { slideX("more_btn2", kButtonsX, 1); });
}

void level8::morefun(ev::Event& e) {
  if (auto* h = host()) h->moreGames(&e);
}

void level8::donefun(ev::Event&) {
  // Done is final: the plate is served once.
  if (served_) return;
  served_ = true;
  for (int k = 1; k <= kCategories; ++k)
    if (auto c = part("panel.c" + std::to_string(k))) c->setHandCursor(false);
  if (auto m = part("more_btn2")) m->setVisible(false);
  slideX("more_btn2", kAwayX, 1);
  playSound("fireworks");
  slideX("done_bt", kAwayX, 1);
  slideX("panel", -380, 1);
  tween(part("panel1"), 1, {{Prop::Y, -500}}, [this] { endScreen(); });
  engine::log::event("cake1", {{"op", "served"}});
}

void level8::endScreen() {
  ended_ = true;
  if (auto m = part("more_btn2")) m->setVisible(true);
  setPageButton("sound_mc", true);
  setPageButton("mute_mc", true);
  if (auto plate = part("plate")) {
    plate->setAlpha(1);
    tween(plate, 0.5, {{Prop::ScaleX, 1.2}, {Prop::ScaleY, 1.2}});
  }
  slideX("more_btn2", kButtonsX, 1, [this] {
    slideX("again_btn", kButtonsX, 1);
    if (auto a = part("again_btn")) arm(*a, &level8::againfun);
  });
  tween(part("zenlarkMc"), 1, {{Prop::X, kZenlarkIn.x}, {Prop::Y, kZenlarkIn.y}});
  if (auto* h = host()) h->endScreenAdvert();
  engine::log::event("cake1", {{"op", "endScreen"}});
}

void level8::againfun(ev::Event&) {
  playSound("click");
  if (auto* h = host()) {
    h->setStepNumber(1);
    h->backToTitle();
  }
}

}  // namespace game::cake1
