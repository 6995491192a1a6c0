#include "game/kit/gestures/drag_apply.h"

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::display::Frame;

std::vector<std::string> layerRange(std::string_view prefix, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(std::string(prefix) + std::to_string(n));
  return out;
}

DragApply::DragApply(StepScreen& screen, DragApplyParams params, std::function<void(bool)> released)
    : screen_(screen), params_(std::move(params)), released_(std::move(released)) {
  for (const auto& category : params_.categories) {
    auto clip = std::make_shared<Clip>(category.clip);
    clip->setVisible(false);
    // The clip follows the finger and would catch every press: presses go to what lies under
    // it (another option), and the release reaches it as the dragged object all the same.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    clips_.push_back(std::move(clip));
  }
  probs_.assign(clips_.size(), 0);
}

DragApply::~DragApply() {
  letGo();
  // The decorations belong to their screen: they leave with it.
  for (const auto& clip : clips_) clip->removeFromParent();
}

std::shared_ptr<Clip> DragApply::clipOf(int category) const {
  if (category < 1 || category > int(clips_.size())) return nullptr;
  return clips_[size_t(category - 1)];
}

int DragApply::prob(int category) const {
  if (category < 1 || category > int(probs_.size())) return 0;
  return probs_[size_t(category - 1)];
}

void DragApply::letGo() {
  up_.disconnect();
  if (auto clip = clipOf(held_)) {
    clip->stopDrag();
    clip->setVisible(false);
  }
  held_ = 0;
}

bool DragApply::pick(int category, int option) {
  auto clip = clipOf(category);
  if (finished_ || !clip) return false;
  // A clip a miss left on the finger goes: the finger holds one thing.
  letGo();
  Container* layer = screen_.parent() ? screen_.parent() : &screen_;
  layer->addChild(clip);  // on top; a clip already there moves to the top
  if (auto c = clip->childAs<Clip>("c")) {
    c->gotoAndStop(Frame(option));
    probs_[size_t(category - 1)] = c->currentFrame().number();
  } else {
    probs_[size_t(category - 1)] = option;
  }
  if (auto* st = screen_.stage()) {
    const auto at = layer->globalToLocal({st->mouseX(), st->mouseY()});
    clip->setPosition(at.x, at.y);
  }
  clip->setVisible(true);
  held_ = category;
  clip->startDrag(true);
  up_ = clip->on(
      ev::MOUSE_UP, [this](ev::Event&) { release(); }, {}, screen_.guard());
  engine::log::event("drag", {{"op", "picked"}, {"category", category}, {"option", option}});
  return true;
}

void DragApply::release() {
  auto clip = clipOf(held_);
  if (!clip) return;
  auto food = screen_.find(params_.food);
  const bool landed = food && clip->hitTestObject(*food);
  if (landed) {
    const int k = held_;
    const int frame = prob(k);
    letGo();
    for (const auto& path : params_.categories[size_t(k - 1)].layers) {
      if (auto layer = std::dynamic_pointer_cast<Clip>(screen_.find(path)))
        layer->gotoAndStop(Frame(frame));
      else
        engine::log::debug("[DragApply] no layer " + path);
    }
    engine::log::event("drag", {{"op", "applied"}, {"category", k}, {"frame", frame}});
  } else {
    engine::log::event("drag", {{"op", "missed"}, {"category", held_}});
  }
  if (released_) released_(landed);
}

void DragApply::finish() {
  finished_ = true;
  letGo();
  for (const auto& clip : clips_) clip->setVisible(false);
}

}  // namespace game::kit
