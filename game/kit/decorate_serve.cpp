#include "game/kit/decorate_serve.h"

#include <cmath>
#include <cstdlib>

#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/kit/step_bits.h"
#include "game/localization/caption_clips.h"

namespace game::kit {

using engine::display::Bitmap;
using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::events::Event;
using engine::time::Prop;
namespace ev = engine::events;

namespace {

engine::time::Tweens& tweens() {
  return engine::Runtime::current().tweens();
}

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

int optionFrame(int current, int option, int options) {
  return current == options + 1 ? 2 : option + 1;
}

DecorateServe::DecorateServe(std::string_view libraryName, DecorateParams params)
    : StepScreen(libraryName), params_(std::move(params)), end_(*this, params_.endScreen) {
  stop();
  for (int n = 1; n <= foodCount(); ++n) {
    if (auto f = food(n)) {
      const auto& at = params_.foodStart[size_t(n - 1)];
      f->setPosition(at.x, at.y);
    }
  }
  if (auto plate = part("plate")) {
    plx_ = plate->scaleX();
    ply_ = plate->scaleY();
  }
  eraserClip_ = std::make_shared<engine::display::Shape>();
  // Nothing takes taps until it is armed.
  armFood(false);
  armCategories(false);
  armOptions(false);
  armDone(false);
  if (auto next = part("next_bt")) armButton(*next, &DecorateServe::nextfun, false);
  if (auto hint = std::dynamic_pointer_cast<Container>(part("hint_ani1"))) {
    // The cup hint points at the cups and never takes their taps.
    hint->setVisible(false);
    hint->setMouseEnabled(false);
    hint->setMouseChildren(false);
  }
  setTimeout(0, [this] { strfun(); });
}

DecorateServe::~DecorateServe() = default;

void DecorateServe::stageChanged(bool onStage) {
  Clip::stageChanged(onStage);
  if (onStage && !captioned_) addCaptions();
}

void DecorateServe::addCaptions() {
  if (!host()) return;
  captioned_ = true;
  // Labels beside the buttons (above where the bottom edge or a neighbour is near).
  addButtonCaptions({{"next_bt", localization::CaptionClip::NextA, 96},
                     {"done_bt", localization::CaptionClip::DoneA, -94},
                     {"again_btn", localization::CaptionClip::Again, -124, 260},
                     {"more_btn", localization::CaptionClip::MoreGamesB, 92}});
}

std::shared_ptr<Clip> DecorateServe::food(int n) const {
  if (n < 1 || n > foodCount()) return nullptr;
  const std::string& name = params_.food[size_t(n - 1)];
  if (auto f = childAs<Clip>(name)) return f;
  // From bite-to-eat on, the food lies in the masked holder.
  auto holder = std::dynamic_pointer_cast<Container>(getChildByName("mc"));
  return holder ? holder->childAs<Clip>(name) : nullptr;
}

std::shared_ptr<Clip> DecorateServe::clipPart(std::string_view name) const {
  return partAs<Clip>(name);
}

void DecorateServe::slide(std::string_view name, double x, double y) {
  if (auto p = part(name)) tweens().to(p, 1, {{Prop::X, x}, {Prop::Y, y}});
}

void DecorateServe::armButton(DisplayObject& b, void (DecorateServe::*tap)(Event&), bool on) {
  b.setMouseEnabled(on);
  if (auto* c = dynamic_cast<Container*>(&b)) c->setMouseChildren(on);
  b.setHandCursor(on);
  if (on) {
    b.addEventListener(ev::MOUSE_DOWN, this, tap);
  } else {
    b.removeEventListener(ev::MOUSE_DOWN, this, tap);
  }
}

void DecorateServe::armFood(bool on) {
  for (int n = 1; n <= foodCount(); ++n) {
    if (auto f = food(n)) armButton(*f, &DecorateServe::cupfun, on && !done_);
  }
}

void DecorateServe::armPanel(std::string_view panelName, int buttons,
                             void (DecorateServe::*tap)(Event&), bool on) {
  auto panel = clipPart(panelName);
  if (!panel) return;
  for (int k = 1; k <= buttons; ++k) {
    if (auto b = panel->getChildByName("c" + std::to_string(k))) armButton(*b, tap, on && !done_);
  }
}

void DecorateServe::armCategories(bool on) {
  armPanel("panel", params_.categories, &DecorateServe::clickfun, on);
}

void DecorateServe::armOptions(bool on) {
  armPanel("panel1", params_.options, &DecorateServe::clickfun2, on);
}

void DecorateServe::armDone(bool on) {
  if (auto done = part("done_bt")) armButton(*done, &DecorateServe::donefun, on && !done_);
}

void DecorateServe::showCupHint(bool restart) {
  auto hint = clipPart("hint_ani1");
  if (!hint) return;
  hint->setVisible(true);
  if (!restart) return;
  if (auto pl = hint->childAs<Clip>("pl")) pl->gotoAndPlay(Frame(2));
}

// --- choosing

void DecorateServe::strfun() {
  eventAdd();
}

void DecorateServe::eventAdd() {
  // A Next return that ends after Done re-arms nothing: decorating is over.
  if (done_) return;
  showCupHint(true);
  armFood(true);
}

void DecorateServe::cupfun(Event& e) {
  if (done_) return;
  auto* target = e.currentTarget<DisplayObject>();
  const int n = target ? engine::display::instanceNumber(target->name()) : 0;
  auto cup = food(n);
  if (!cup) return;
  playSound("click");
  if (auto hint = part("hint_ani1")) hint->setVisible(false);
  if (!on1_) {
    on1_ = true;
    setTimeout(params_.panelDelayMs, [this] { startfunc(); });
  } else {
    fun1();
  }
  str1_ = n;
  for (int m = 1; m <= foodCount(); ++m) {
    if (m == n) continue;
    if (auto other = food(m)) tweens().to(other, 1, {{Prop::Alpha, 0}});
  }
  cup->setAlpha(1);
  cax_ = cup->scaleX();
  cay_ = cup->scaleY();
  tweens().to(cup, 1,
              {{Prop::X, params_.chosenAt.x},
               {Prop::Y, params_.chosenAt.y},
               {Prop::ScaleX, cax_ + params_.chosenGrow},
               {Prop::ScaleY, cay_ + params_.chosenGrow}});
  armDone(false);
  if (auto plate = part("plate")) {
    tweens().to(plate, 1,
                {{Prop::ScaleX, plate->scaleX() - params_.plateShrink},
                 {Prop::ScaleY, plate->scaleY() - params_.plateShrink}},
                {.onComplete = [this] { armDone(true); }, .guard = guard()});
  }
  armFood(false);
}

void DecorateServe::startfunc() {
  if (done_) return;
  if (auto panel = part("panel")) {
    tweens().to(panel, 1, {{Prop::X, params_.panelIn.x}, {Prop::Y, params_.panelIn.y}},
                {.onComplete = [this] { fun1(); }, .guard = guard()});
  }
}

void DecorateServe::fun1() {
  if (done_) return;
  armCategories(true);
  if (auto next = part("next_bt")) armButton(*next, &DecorateServe::nextfun, true);
  armDone(true);
}

// --- decorating

void DecorateServe::clickfun(Event& e) {
  if (done_) return;
  auto* target = e.currentTarget<DisplayObject>();
  const int k = target ? engine::display::instanceNumber(target->name()) : 0;
  if (k < 1 || k > params_.categories) return;
  slide("panel1", params_.optionPanelIn.x, params_.optionPanelIn.y);
  playSound("click");
  if (auto panel1 = clipPart("panel1")) {
    panel1->gotoAndStop(Frame(k));
    category_ = k;
    armOptions(true);
  }
}

void DecorateServe::clickfun2(Event& e) {
  if (done_) return;
  auto* target = e.currentTarget<DisplayObject>();
  const int j = target ? engine::display::instanceNumber(target->name()) : 0;
  const int k = category_;
  auto cup = food(str1_);
  if (j < 1 || j > params_.options || k < 1 || !cup) return;
  playSound("click");
  const int clears = k <= int(params_.clears.size()) ? params_.clears[size_t(k - 1)] : 0;
  if (clears > 0) {
    if (auto layer = cup->childAs<Clip>("c" + std::to_string(clears))) layer->gotoAndStop(Frame(1));
  }
  if (auto layer = cup->childAs<Clip>("c" + std::to_string(k))) {
    layer->gotoAndStop(Frame(optionFrame(layer->currentFrame().number(), j, params_.options)));
    engine::log::event("decorate",
                       {{"cup", str1_}, {"layer", k}, {"frame", layer->currentFrame().number()}});
  }
  slide("next_bt", params_.nextIn.x, params_.nextIn.y);
  slide("done_bt", params_.doneIn.x, params_.doneIn.y);
}

void DecorateServe::putBack(std::function<void()> then) {
  if (auto cup = food(str1_)) tweens().to(cup, 1, {{Prop::ScaleX, cax_}, {Prop::ScaleY, cay_}});
  if (auto plate = part("plate")) {
    tweens().to(plate, 1, {{Prop::ScaleX, plx_}, {Prop::ScaleY, ply_}},
                {.onComplete = std::move(then), .guard = guard()});
  }
}

void DecorateServe::nextfun(Event&) {
  if (done_) return;
  playSound("click");
  showCupHint(false);
  putBack([this] {
    for (int n = 1; n <= foodCount(); ++n) {
      auto f = food(n);
      if (!f) continue;
      const auto& at = params_.foodStart[size_t(n - 1)];
      engine::time::TweenOptions o;
      if (n == foodCount()) {
        o.onComplete = [this] { eventAdd(); };
        o.guard = guard();
      }
      tweens().to(f, 1, {{Prop::X, at.x}, {Prop::Y, at.y}, {Prop::Alpha, 1}}, o);
    }
    slide("panel1", params_.optionPanelBack.x, params_.optionPanelBack.y);
  });
  slide("next_bt", params_.nextBack.x, params_.nextBack.y);
  armCategories(false);
  armOptions(false);
  armFood(false);
  // Next takes one tap per return; the next cup choice arms it again.
  if (auto next = part("next_bt")) armButton(*next, &DecorateServe::nextfun, false);
}

void DecorateServe::donefun(Event&) {
  if (done_) return;  // a double tap starts bite-to-eat once
  done_ = true;
  setTimeout(params_.biteDelayMs, [this] { eatFun(); });
  playSound("fireworks");
  celebrate();
  putBack([this] {
    for (int n = 1; n <= foodCount(); ++n) {
      auto f = food(n);
      if (!f) continue;
      const auto& at = params_.foodStart[size_t(n - 1)];
      f->setPosition(at.x, at.y);
      // Eaten food stays hidden until the end screen shows it.
      if (!eaten_) tweens().to(f, 1, {{Prop::Alpha, 1}});
    }
    end_.armAgain();
  });
  if (auto p = part("panel")) tweens().to(p, 1, {{Prop::X, params_.panelOutX}});
  if (auto p = part("panel1")) tweens().to(p, 1, {{Prop::X, params_.optionPanelOutX}});
  if (auto p = part("done_bt")) tweens().to(p, 1, {{Prop::Y, params_.doneOutY}, {Prop::Alpha, 0}});
  slide("next_bt", params_.nextOut.x, params_.nextOut.y);
  if (auto next = part("next_bt")) armButton(*next, &DecorateServe::nextfun, false);
  if (auto done = part("done_bt")) armButton(*done, &DecorateServe::donefun, false);
  armCategories(false);
  armOptions(false);
  armFood(false);
}

// --- eating

void DecorateServe::eatFun() {
  showOverlay(params_.overlay, params_.biteHintFrame, "dis");
  if (auto hint = part("hint_ani1")) hint->setVisible(false);
  armFood(false);
  const int w = engine::display::Stage::kWidth, h = engine::display::Stage::kHeight;
  erasable_ = std::make_shared<Bitmap>(w, h, 0xFFFFFFFF);
  drawn_ = std::make_shared<Bitmap>(w, h, 0x00000000);
  addChild(erasable_);
  auto holder = std::dynamic_pointer_cast<Container>(part("mc"));
  if (holder) {
    for (int n = 1; n <= foodCount(); ++n) {
      if (auto f = food(n)) holder->addChild(f);
    }
    holder->setMask(erasable_);
  }
  if (auto* s = stage()) {
    biteListener_ = s->on(
        ev::MOUSE_DOWN, [this](Event& e) { startDrawing(e); }, {}, guard());
  }
}

void DecorateServe::startDrawing(Event& e) {
  auto* p = dynamic_cast<ev::PointerEvent*>(&e);
  if (p) bite(p->stageX, p->stageY);
}

bool DecorateServe::bite(double x, double y) {
  if (!erasable_ || cout_ >= params_.biteCount) return false;
  if (!params_.biteArea.contains(x, y)) return false;
  playSound(params_.biteSound);
  const double r = params_.biteRadius;
  eraserClip_->fillCircle(x, y, r, 0xFF000000);
  drawn_->fill(0x00000000);
  for (const auto& disc : eraserClip_->fills()) {
    paintDisc(*drawn_, disc.rect.x + disc.rect.width / 2, disc.rect.y + disc.rect.height / 2,
              disc.rect.width / 2);
  }
  erasable_->fill(0xFFFFFFFF);
  erasable_->eraseWith(*drawn_, 0, 0);
  cout_ += 1;
  engine::log::event("bite", {{"count", cout_}, {"x", x}});
  if (cout_ < params_.biteCount) return true;
  eaten_ = true;
  if (auto eat = part("eat_mc")) tweens().to(eat, 1, {{Prop::Y, params_.eatOutY}});
  biteListener_.disconnect();
  for (int n = 1; n <= foodCount(); ++n) {
    // A zero-length tween takes the alpha from a fade that Done may have started.
    if (auto f = food(n)) {
      f->setAlpha(0);
      tweens().to(f, 0, {{Prop::Alpha, 0}});
    }
  }
  setTimeout(params_.endDelayMs, [this] { callButtonFun(); });
  return true;
}

// --- the end screen

void DecorateServe::celebrate() {
  // The screen's burst of stars and confetti, when its art has one: something to see with the
  // "fireworks"; it never takes a tap.
  auto party = childAs<Clip>("party_mc");
  if (!party) return;
  party->setMouseEnabled(false);
  party->setMouseChildren(false);
  party->gotoAndPlay(Frame(2));
}

void DecorateServe::callButtonFun() {
  if (erasable_) removeChild(*erasable_);
  if (auto holder = part("mc")) holder->setMask(nullptr);
  erasable_.reset();
  drawn_.reset();
  eraserClip_->clear();
  hideOverlay(params_.overlay);
  if (auto hint = part("hint_ani1")) hint->setVisible(false);
  biteListener_.disconnect();
  for (int n = 1; n <= foodCount(); ++n) {
    if (auto f = food(n)) tweens().to(f, params_.endFadeSeconds, {{Prop::Alpha, 1}});
  }
  end_.show();
}

}  // namespace game::kit
