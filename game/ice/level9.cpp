#include "game/ice/level9.h"

#include <algorithm>
#include <cmath>

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "game/localization/caption_clips.h"

namespace game::ice {

namespace ev = engine::events;
using engine::display::Bitmap;
using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

namespace {

constexpr double kBiteMinX = 450, kBiteMaxX = 750, kBiteMinY = 400, kBiteMaxY = 550;
constexpr double kBiteRadius = 40;
constexpr int kBiteHintFrame = 6;

/// Paints an opaque disc into a bitmap (pixel coordinates).
void paintDisc(Bitmap& bitmap, double cx, double cy, double r) {
  const int x0 = std::max(0, int(std::floor(cx - r))),
            x1 = std::min(bitmap.pixelWidth() - 1, int(std::ceil(cx + r)));
  const int y0 = std::max(0, int(std::floor(cy - r))),
            y1 = std::min(bitmap.pixelHeight() - 1, int(std::ceil(cy + r)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) bitmap.setPixel32(x, y, 0xFF000000);
    }
  }
}

}  // namespace

bool level9::inBiteArea(double x, double y) {
  return x > kBiteMinX && x < kBiteMaxX && y > kBiteMinY && y < kBiteMaxY;
}

level9::level9() : StepScreen("ice.level9") {
  stop();
  eraserClip_ = std::make_shared<engine::display::Shape>();
  armPanel("panel", kCategories, &level9::clickFunc, false);
  armPanel("panel1", kOptions, &level9::dragFunc, false);
  if (auto d = getChildByName("done_bt")) armButton(*d, &level9::donefun, false);
  if (auto a = getChildByName("again_btn")) armButton(*a, &level9::againFun1, false);
  if (auto m = getChildByName("more_btn")) m->setMouseEnabled(false);
  setTimeout(500, [this] { strfun(); });
}

level9::~level9() = default;

void level9::stageChanged(bool onStage) {
  Clip::stageChanged(onStage);
  if (onStage && !captioned_) addCaptions();
}

void level9::addCaptions() {
  if (!host()) return;
  captioned_ = true;
  // Done's caption goes below it: above, it would meet the sound toggles.
  addButtonCaptions({{"done_bt", localization::CaptionClip::DoneA, 94},
                     {"again_btn", localization::CaptionClip::Again, -124, 260},
                     {"more_btn", localization::CaptionClip::MoreGamesB, 92}});
}

std::shared_ptr<Clip> level9::layer(const char* name) const {
  auto plate = childAs<Clip>("plate");
  if (!plate) return nullptr;
  if (auto l = plate->childAs<Clip>(name)) return l;
  auto holder = plate->childAs<Clip>("mc");
  return holder ? holder->childAs<Clip>(name) : nullptr;
}

void level9::slideX(const char* name, double x, double seconds) {
  if (auto p = getChildByName(name)) tween(p, seconds, {{Prop::X, x}});
}

void level9::armButton(DisplayObject& b, void (level9::*tap)(ev::Event&), bool on) {
  b.setMouseEnabled(on);
  if (auto* c = dynamic_cast<Container*>(&b)) c->setMouseChildren(on);
  b.setHandCursor(on);
  if (on)
    b.addEventListener(ev::MOUSE_DOWN, this, tap);
  else
    b.removeEventListener(ev::MOUSE_DOWN, this, tap);
}

void level9::armPanel(const char* panelName, int buttons, void (level9::*tap)(ev::Event&),
                      bool on) {
  auto panel = childAs<Clip>(panelName);
  if (!panel) return;
  for (int k = 1; k <= buttons; ++k)
    if (auto b = panel->getChildByName("c" + std::to_string(k))) armButton(*b, tap, on && !done_);
}

// ---------------------------------------------------------------- decorating

void level9::strfun() {
  if (auto p = getChildByName("panel")) {
    tween(p, 1, {{Prop::X, 90}, {Prop::Y, 382}}, [this] { startf(); });
  }
  // Armed at once, though still outside the visible stage until the first option tap.
  if (auto d = getChildByName("done_bt")) armButton(*d, &level9::donefun, !done_);
}

void level9::startf() {
  armPanel("panel", kCategories, &level9::clickFunc, true);
}

void level9::clickFunc(ev::Event& e) {
  auto* b = e.currentTarget<DisplayObject>();
  if (!b || done_) return;
  str = engine::display::instanceNumber(b->name(), "c");
  if (auto p = getChildByName("panel1")) tween(p, 1, {{Prop::X, 1196}, {Prop::Y, 383}});
  fun();
}

void level9::fun() {
  playSound("click");
  armPanel("panel1", kOptions, &level9::dragFunc, false);
  if (auto p = childAs<Clip>("panel1")) p->gotoAndStop(Frame(str));
  armPanel("panel1", kOptions, &level9::dragFunc, true);
}

void level9::dragFunc(ev::Event& e) {
  auto* b = e.currentTarget<DisplayObject>();
  if (!b || done_ || str < 1) return;
  playSound("click");
  str4 = engine::display::instanceNumber(b->name(), "c");
  const std::string name = "c" + std::to_string(str);
  if (auto l = layer(name.c_str())) l->gotoAndStop(Frame(str4));
  if (str == 2) {
    if (auto l = layer("c22")) l->gotoAndStop(Frame(str4));
  }
  engine::log::event("decorate", {{"category", str}, {"option", str4}});
  if (auto d = getChildByName("done_bt")) tween(d, 1, {{Prop::X, 988}, {Prop::Y, 226}});
}

void level9::donefun(ev::Event&) {
  if (done_) return;  // Done is final: a second tap while it slides out does nothing
  done_ = true;
  playSound("fireworks");
  slideX("done_bt", 1700, 1);
  slideX("panel", -380, 1);
  slideX("panel1", 1783, 1);
  if (auto d = getChildByName("done_bt")) armButton(*d, &level9::donefun, false);
  armPanel("panel", kCategories, &level9::clickFunc, false);
  armPanel("panel1", kOptions, &level9::dragFunc, false);
  engine::log::event("decorate", {{"op", "done"}});
  eatFun();
  if (auto a = getChildByName("again_btn")) armButton(*a, &level9::againFun1, true);
}

// ---------------------------------------------------------------- eating

void level9::eatFun() {
  showOverlay("dis_screen", kBiteHintFrame, "dis");
  const int w = engine::display::Stage::kWidth, h = engine::display::Stage::kHeight;
  erasable_ = std::make_shared<Bitmap>(w, h, 0xFFFFFFFF);
  drawn_ = std::make_shared<Bitmap>(w, h, 0x00000000);
  addChild(erasable_);
  auto plate = childAs<Clip>("plate");
  auto holder = plate ? plate->childAs<Container>("mc") : nullptr;
  if (holder) {
    if (auto lolly = plate->childAs<Clip>("c4")) holder->addChild(lolly);
    holder->setMask(erasable_);
  }
  if (auto* s = stage()) {
    biteListener_ = listen(*s, ev::MOUSE_DOWN, [this](ev::Event& e) { startDrawing(e); });
  }
}

void level9::startDrawing(ev::Event& e) {
  if (auto* p = dynamic_cast<ev::PointerEvent*>(&e)) bite(p->stageX, p->stageY);
}

bool level9::bite(double stageX, double stageY) {
  if (!erasable_ || cout >= kBites) return false;
  const auto at = globalToLocal({stageX, stageY});
  if (!inBiteArea(at.x, at.y)) return false;
  playSound("cut");
  eraserClip_->fillCircle(stageX, stageY, kBiteRadius, 0xFF000000);
  drawn_->fill(0x00000000);
  for (const auto& disc : eraserClip_->fills()) {
    paintDisc(*drawn_, disc.rect.x + disc.rect.width / 2, disc.rect.y + disc.rect.height / 2,
              disc.rect.width / 2);
  }
  erasable_->fill(0xFFFFFFFF);
  erasable_->eraseWith(*drawn_, 0, 0);
  cout += 1;
  engine::log::event("bite", {{"count", cout}, {"x", stageX}, {"y", stageY}});
  if (cout < kBites) return true;
  hideOverlay("dis_screen");
  biteListener_.disconnect();
  if (auto plate = getChildByName("plate")) plate->setAlpha(0);
  setTimeout(800, [this] { callButtonFun(); });
  return true;
}

// ---------------------------------------------------------------- the end screen

void level9::callButtonFun() {
  if (erasable_) removeChild(*erasable_);
  auto plate = childAs<Clip>("plate");
  if (auto holder = plate ? plate->getChildByName("mc") : nullptr) holder->setMask(nullptr);
  erasable_.reset();
  drawn_.reset();
  eraserClip_->clear();
  biteListener_.disconnect();
  auto* root = host();
  if (root) {
    if (auto more = root->pageButton("more_btn")) more->setVisible(false);
  }
  if (plate) plate->setAlpha(1);
  slideX("more_btn", 1070, 2);
  slideX("again_btn", 1065, 2);
  if (auto z = getChildByName("zenlarkMc")) tween(z, 1, {{Prop::X, 12}, {Prop::Y, 161}});
  engine::log::event("endscreen", {{"shown", true}});
  if (auto more = getChildByName("more_btn"); more && root) {
    more->setMouseEnabled(true);
    more->setHandCursor(true);
    moreListener_ = listen(*more, ev::MOUSE_DOWN, [this](ev::Event& e) {
      if (auto* h = host()) h->moreGames(&e);
    });
  }
  if (root) root->endScreenAdvert();
}

void level9::againFun1(ev::Event&) {
  // Taken once: a second tap on the way back to the title does nothing.
  if (againTaken_) return;
  againTaken_ = true;
  if (auto a = getChildByName("again_btn")) armButton(*a, &level9::againFun1, false);
  auto* root = host();
  engine::log::event("again", {});
  if (!root) return;
  if (auto more = root->pageButton("more_btn")) more->setVisible(true);
  root->setStepNumber(1);
  root->backToTitle();
}

}  // namespace game::ice
