#include "game/kit/decorate_serve.h"

#include "engine/display/container.h"
#include "engine/log/log.h"
#include "game/localization/caption_clips.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::display::Frame;
using engine::time::Prop;

namespace {

ChooserParams chooserOf(const DecorateParams& p) {
  ChooserParams c;
  c.food = p.food;
  c.foodStart = p.foodStart;
  c.chosenAt = p.chosenAt;
  c.chosenGrow = p.chosenGrow;
  c.plateShrink = p.plateShrink;
  return c;
}

PanelParams panelsOf(const DecorateParams& p) {
  PanelParams c;
  c.categories = p.categories;
  c.options = p.options;
  c.optionPanelIn = p.optionPanelIn;
  const int options = p.options;
  c.rule = [options](int current, int option) { return optionFrame(current, option, options); };
  for (size_t k = 0; k < p.clears.size(); ++k) {
    if (p.clears[k] > 0) {
      c.links.push_back({.category = int(k + 1),
                         .layer = "c" + std::to_string(p.clears[k]),
                         .kind = LayerLink::Kind::ClearedFirst});
    }
  }
  return c;
}

BiteParams bitesOf(const DecorateParams& p) {
  BiteParams c;
  c.area = p.biteArea;
  c.radius = p.biteRadius;
  c.sound = p.biteSound;
  c.count = p.biteCount;
  return c;
}

}  // namespace

DecorateServe::DecorateServe(std::string_view libraryName, DecorateParams params)
    : StepScreen(libraryName),
      params_(std::move(params)),
      chooser_(*this, chooserOf(params_),
               {.chosen = [this](int, bool first) { chosen(first); },
                .settled = [this] { armDone(true); }}),
      panels_(
          *this, panelsOf(params_), [this] { return chooser_.chosenFood(); },
          [this](int, int) { decorated(); }),
      bites_(*this, bitesOf(params_), [this] { eaten(); }),
      end_(*this, params_.endScreen) {
  stop();
  // Nothing takes taps until it is armed.
  armDone(false);
  armNext(false);
  setTimeout(0, [this] { chooser_.offer(); });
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

void DecorateServe::slide(std::string_view name, double x, double y) {
  tween(part(name), 1, {{Prop::X, x}, {Prop::Y, y}});
}

void DecorateServe::armButton(std::string_view name, bool on, void (DecorateServe::*tap)()) {
  auto& press = name == "done_bt" ? donePress_ : nextPress_;
  press.disconnect();
  auto b = part(name);
  if (!b) return;
  b->setMouseEnabled(on);
  if (auto* c = dynamic_cast<Container*>(b.get())) c->setMouseChildren(on);
  b->setHandCursor(on);
  if (on) press = listen(*b, ev::MOUSE_DOWN, [this, tap](ev::Event&) { (this->*tap)(); });
}

// --- choosing and decorating

void DecorateServe::chosen(bool first) {
  if (first) {
    setTimeout(params_.panelDelayMs, [this] { panelIn(); });
  } else {
    decorating();
  }
  // Done waits while the chosen cup moves: the plate's tween arms it.
  armDone(false);
}

void DecorateServe::panelIn() {
  if (done_) return;
  tween(part("panel"), 1, {{Prop::X, params_.panelIn.x}, {Prop::Y, params_.panelIn.y}},
        [this] { decorating(); });
}

void DecorateServe::decorating() {
  if (done_) return;
  panels_.armCategories(true);
  armNext(true);
  armDone(true);
}

void DecorateServe::decorated() {
  slide("next_bt", params_.nextIn.x, params_.nextIn.y);
  slide("done_bt", params_.doneIn.x, params_.doneIn.y);
}

void DecorateServe::next() {
  if (done_) return;
  playSound("click");
  chooser_.back([this] { slide("panel1", params_.optionPanelBack.x, params_.optionPanelBack.y); });
  slide("next_bt", params_.nextBack.x, params_.nextBack.y);
  panels_.armCategories(false);
  panels_.armOptions(false);
  // Next takes one tap per return; the next cup choice arms it again.
  armNext(false);
}

void DecorateServe::done() {
  if (done_) return;  // a double tap starts bite-to-eat once
  done_ = true;
  setTimeout(params_.biteDelayMs, [this] { eat(); });
  playSound("fireworks");
  celebrate();
  chooser_.putBack([this] {
    // Eaten food stays hidden until the end screen shows it.
    chooser_.home(!eaten_);
    end_.armAgain();
  });
  tween(part("panel"), 1, {{Prop::X, params_.panelOutX}});
  tween(part("panel1"), 1, {{Prop::X, params_.optionPanelOutX}});
  tween(part("done_bt"), 1, {{Prop::Y, params_.doneOutY}, {Prop::Alpha, 0}});
  slide("next_bt", params_.nextOut.x, params_.nextOut.y);
  armNext(false);
  armDone(false);
  panels_.close();
  chooser_.close();
}

// --- eating

void DecorateServe::eat() {
  showOverlay(params_.overlay, params_.biteHintFrame, "dis");
  chooser_.hideHint();
  bites_.start(chooser_.all());
}

void DecorateServe::eaten() {
  eaten_ = true;
  tween(part("eat_mc"), 1, {{Prop::Y, params_.eatOutY}});
  for (const auto& f : chooser_.all()) {
    // A zero-length tween takes the alpha from a fade that Done may have started.
    f->setAlpha(0);
    tween(f, 0, {{Prop::Alpha, 0}});
  }
  setTimeout(params_.endDelayMs, [this] { end(); });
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

void DecorateServe::end() {
  bites_.finish();
  hideOverlay(params_.overlay);
  chooser_.hideHint();
  for (const auto& f : chooser_.all()) tween(f, params_.endFadeSeconds, {{Prop::Alpha, 1}});
  end_.show();
}

}  // namespace game::kit
