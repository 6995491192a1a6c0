#include "game/kit/gestures/stir.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "game/kit/gestures/bounds.h"
#include "game/kit/step_screen.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;

Stir::Stir(StepScreen& screen, std::shared_ptr<Clip> bowl, std::shared_ptr<Clip> meter,
           Select select, std::function<void()> done)
    : screen_(screen),
      bowl_(bowl),
      meter_(meter),
      select_(std::move(select)),
      done_(std::move(done)) {
  if (meter) meterAt_ = meter->currentFrame().number();
}

Stir::Stir(StepScreen& screen, std::shared_ptr<Clip> bowl, std::shared_ptr<Clip> meter,
           StirParams params, std::function<void()> done)
    : Stir(screen, std::move(bowl), std::move(meter), Select([params] { return params; }),
           std::move(done)) {}

Stir::~Stir() {
  stop();
}

void Stir::start(const std::shared_ptr<DisplayObject>& tool) {
  auto* st = screen_.stage();
  if (!st || !tool || running_) return;
  tool_ = tool;
  running_ = true;
  counted_ = 0;
  // Every move of the pointer counts: the tool follows it with its centre, so a move is a move
  // of the tool, even where an overlay above the screen would take it from the tool itself.
  move_ = st->on(
      ev::MOUSE_MOVE, [this](ev::Event&) { move(); }, {}, screen_.guard());
}

void Stir::stop() {
  running_ = false;
  move_.disconnect();
}

void Stir::move() {
  if (!running_) return;
  auto bowl = bowl_.lock();
  auto tool = tool_.lock();
  if (!bowl || !tool) {
    stop();
    return;
  }
  const StirParams p = select_ ? select_() : StirParams{};
  std::shared_ptr<DisplayObject> hit = tool;
  if (!p.hitObject.empty()) {
    auto* box = dynamic_cast<engine::display::Container*>(tool.get());
    if (auto part = box ? box->find(p.hitObject) : nullptr) hit = part;
  }
  auto meter = meter_.lock();
  if (boundsMeet(*bowl, *hit) && bowl->currentFrame().number() <= p.limitFrame) {
    ++counted_;
    meterAt_ += std::max(1, p.meterStep);
    if (meter) {
      meter->setVisible(true);
      meter->gotoAndStop(Frame(std::min(meterAt_, meter->totalFrames())));
    }
    bowl->nextFrame();
  }
  if (meterAt_ >= p.threshold) finish(p);
}

void Stir::finish(const StirParams& p) {
  stop();
  meterAt_ = 1;
  if (auto meter = meter_.lock()) {
    meter->setVisible(false);
    meter->gotoAndStop(Frame(1));
  }
  auto tool = tool_.lock();
  if (tool) {
    tool->stopDrag();
    if (p.hidesTool) tool->setVisible(false);
  }
  engine::log::event("stir", {{"op", "done"}, {"moves", counted_}});
  auto bowl = bowl_.lock();
  // The callback may change the screen; the landing frame's script goes on with the step.
  if (auto done = done_) done();
  if (bowl && p.landingFrame > 0) bowl->gotoAndStop(Frame(p.landingFrame));
}

}  // namespace game::kit
