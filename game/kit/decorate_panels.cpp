/*
 * Turns taps on two button panels into frame changes on the layers of a food clip. A category tap
 * picks the option panel's frame and is remembered in category_, which an option tap needs to find
 * its layer. Arming goes through armButtons, which keeps one connection per button and obeys
 * closed_, so nothing can be armed again after close().
 */
#include "game/kit/decorate_panels.h"

#include "engine/display/container.h"
#include "engine/log/log.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::display::Frame;
using engine::time::Prop;

int optionFrame(int current, int option, int options) {
  // With 5 options, a layer on frame 3 goes to frame 5 for option 4, while a layer on frame 6 goes
  // to frame 2 whichever option is tapped.
  return current == options + 1 ? 2 : option + 1;
}

DecoratePanels::DecoratePanels(StepScreen& screen, PanelParams params,
                               std::function<std::shared_ptr<Clip>()> food,
                               std::function<void(int, int)> decorated)
    : screen_(screen),
      params_(std::move(params)),
      food_(std::move(food)),
      decorated_(std::move(decorated)),
      categoryPresses_(size_t(params_.categories + 1)),
      optionPresses_(size_t(params_.options + 1)) {
  armCategories(false);
  armOptions(false);
}

void DecoratePanels::armButtons(const std::string& panelName, int count, bool categories, bool on) {
  auto panel = std::dynamic_pointer_cast<Container>(screen_.find(panelName));
  if (!panel) return;
  auto& presses = categories ? categoryPresses_ : optionPresses_;
  for (int k = 1; k <= count; ++k) {
    auto b = panel->getChildByName("c" + std::to_string(k));
    // The old connection goes even when the button is absent from the panel's present frame, and
    // arming twice never leaves two listeners. The vectors have one slot more than there are
    // buttons, so k indexes them directly.
    presses[size_t(k)].disconnect();
    if (!b) continue;
    // Once closed, a request to arm disarms instead.
    const bool armed = on && !closed_;
    b->setMouseEnabled(armed);
    if (auto* c = dynamic_cast<Container*>(b.get())) c->setMouseChildren(armed);
    b->setHandCursor(armed);
    if (!armed) continue;
    presses[size_t(k)] = screen_.listen(*b, ev::MOUSE_DOWN, [this, k, categories](ev::Event&) {
      if (categories)
        tapCategory(k);
      else
        tapOption(k);
    });
  }
}

void DecoratePanels::armCategories(bool on) {
  armButtons(params_.categoryPanel, params_.categories, true, on);
}

void DecoratePanels::armOptions(bool on) {
  armButtons(params_.optionPanel, params_.options, false, on);
}

void DecoratePanels::close() {
  armCategories(false);
  armOptions(false);
  closed_ = true;
}

void DecoratePanels::tapCategory(int k) {
  if (closed_ || k < 1 || k > params_.categories) return;
  auto panel = std::dynamic_pointer_cast<Clip>(screen_.find(params_.optionPanel));
  if (!panel) return;
  category_ = k;
  screen_.tween(panel, params_.optionPanelSeconds,
                {{Prop::X, params_.optionPanelIn.x}, {Prop::Y, params_.optionPanelIn.y}});
  if (!params_.categorySound.empty()) {
    if (auto* h = screen_.host()) h->playSound(params_.categorySound);
  }
  // The buttons of the old frame are disarmed before the panel moves; the new frame may hold other
  // objects under the same names, so arming has to come after the jump.
  armOptions(false);
  panel->gotoAndStop(Frame(k));
  armOptions(true);
  if (!params_.restartOptions) return;
  for (int j = 1; j <= params_.options; ++j) {
    if (auto o = panel->childAs<Clip>("c" + std::to_string(j))) o->gotoAndPlay(Frame(2));
  }
}

std::shared_ptr<Clip> DecoratePanels::layerOf(Clip& food, int k) const {
  // With one entry in layers, category 1 uses that path and category 2 falls back to "c2".
  const std::string path =
      k <= int(params_.layers.size()) ? params_.layers[size_t(k - 1)] : "c" + std::to_string(k);
  return food.findAs<Clip>(path);
}

void DecoratePanels::tapOption(int j) {
  const int k = category_;
  if (closed_ || j < 1 || j > params_.options || k < 1) return;
  // The food is asked for at each tap, so the step may change it between taps.
  auto food = food_ ? food_() : nullptr;
  if (!food) return;
  if (!params_.optionSound.empty()) {
    if (auto* h = screen_.host()) h->playSound(params_.optionSound);
  }
  // Recorded even if the category turns out to have no layer; decorated_ is not called in that
  // case.
  option_ = j;
  // These layers are cleared before the rule reads the current frame, so a link to the category's
  // own layer would make the rule see frame 1.
  for (const auto& link : params_.links) {
    if (link.category != k || link.kind != LayerLink::Kind::ClearedFirst) continue;
    if (auto l = food->findAs<Clip>(link.layer)) l->gotoAndStop(Frame(1));
  }
  auto layer = layerOf(*food, k);
  if (!layer) return;
  const int frame = params_.rule(layer->currentFrame().number(), j);
  layer->gotoAndStop(Frame(frame));
  for (const auto& link : params_.links) {
    if (link.category != k || link.kind != LayerLink::Kind::Follows) continue;
    // A following layer gets the frame already worked out; the rule is not applied to its own
    // current frame.
    if (auto l = food->findAs<Clip>(link.layer)) l->gotoAndStop(Frame(frame));
  }
  engine::log::event("decorate",
                     {{"food", food->name()}, {"category", k}, {"option", j}, {"frame", frame}});
  if (decorated_) decorated_(k, j);
}

}  // namespace game::kit
