/*
 * Moves a playhead over a Timeline and keeps the container's children and scripts in step with it.
 * A tick, goto or step that changes the frame goes through enterFrame, which sets current_, lets
 * placeChildren add, update or drop instances, then calls runScript. Scripts may call the same
 * methods again, so entries nest; placed_ and runningScripts_ keep nested entries consistent. The
 * starting frame differs: the constructor places its children, but its script waits until
 * stageChanged.
 */
#include "engine/display/clip.h"

#include <algorithm>

#include "engine/display/display_context.h"
#include "engine/log/log.h"

namespace engine::display {

namespace {

// Stands in for missing data, so timeline_ is not null and can be dereferenced unchecked.
TimelinePtr emptyTimeline() {
  static const TimelinePtr empty = std::make_shared<Timeline>();
  return empty;
}

TimelinePtr fromLibrary(std::string_view name) {
  auto* c = DisplayContext::current();
  TimelinePtr t = c ? c->findClip(name) : nullptr;
  if (!t) engine::log::debug("[Clip] unknown clip " + std::string(name));
  return t;
}

void applyState(DisplayObject& o, const InstanceState& s) {
  o.setPosition(s.x, s.y);
  o.setScaleX(s.scaleX);
  o.setScaleY(s.scaleY);
  o.setRotation(s.rotation);
  o.setAlpha(s.alpha);
  o.setVisible(s.visible);
}

}  // namespace

Clip::Clip() : Container(Kind::Clip), timeline_(emptyTimeline()) {}

Clip::Clip(TimelinePtr timeline)
    : Container(Kind::Clip), timeline_(timeline ? std::move(timeline) : emptyTimeline()) {
  // The clip is off the stage here, so attach sends no events and starts no child scripts.
  placeChildren(current_);
}

Clip::Clip(std::string_view libraryName) : Clip(fromLibrary(libraryName)) {}

Clip::~Clip() = default;

void Clip::play() {
  playing_ = true;
}
void Clip::stop() {
  playing_ = false;
}

void Clip::gotoAndStop(Frame frame) {
  // Set before the range check: a frame outside 1..totalFrames still stops the clip, while an
  // unknown label leaves playing_ alone.
  playing_ = false;
  if (frame.number() < 1 || frame.number() > totalFrames()) {
    engine::log::debug("[Clip] " + name() + ": no frame " + std::to_string(frame.number()));
    return;
  }
  if (frame != current_) enterFrame(frame);
}

void Clip::gotoAndPlay(Frame frame) {
  playing_ = true;
  if (frame.number() < 1 || frame.number() > totalFrames()) {
    engine::log::debug("[Clip] " + name() + ": no frame " + std::to_string(frame.number()));
    return;
  }
  if (frame != current_) enterFrame(frame);
}

std::optional<Frame> Clip::resolve(std::string_view label) const {
  auto f = timeline_->frameOfLabel(label);
  if (!f) engine::log::debug("[Clip] " + name() + ": no label " + std::string(label));
  return f;
}

void Clip::gotoAndStop(std::string_view label) {
  if (auto f = resolve(label)) gotoAndStop(*f);
}

void Clip::gotoAndPlay(std::string_view label) {
  if (auto f = resolve(label)) gotoAndPlay(*f);
}

void Clip::nextFrame() {
  playing_ = false;
  if (current_.number() < totalFrames()) enterFrame(current_.next());
}

void Clip::prevFrame() {
  playing_ = false;
  if (current_.number() > 1) enterFrame(current_.prev());
}

// Keeps one entry per frame. A null script stays stored, but runScript skips it, so the frame's
// data script runs again.
void Clip::addFrameScript(Frame frame, FrameScript script) {
  for (auto& [f, s] : codeScripts_) {
    if (f == frame.number()) {
      s = std::move(script);
      return;
    }
  }
  codeScripts_.emplace_back(frame.number(), std::move(script));
}

// With 3 frames, a playing clip on frame 3 enters frame 1. A one-frame clip stays put, so its
// script is not repeated on ticks.
void Clip::advanceFrame() {
  if (!playing_ || totalFrames() <= 1) return;
  enterFrame(current_.number() >= totalFrames() ? Frame(1) : current_.next());
}

void Clip::stageChanged(bool onStage) {
  if (onStage && startPending_) {
    // Never set again, so leaving and rejoining the stage does not repeat the script.
    startPending_ = false;
    runScript(current_);
  }
}

void Clip::childRemoved(const DisplayObject&) {}

void Clip::enterFrame(Frame frame) {
  // Listeners and scripts run below may drop the clip's last owner.
  auto keep = weak_from_this().lock();
  current_ = frame;
  startPending_ = false;
  placeChildren(frame);
  runScript(frame);
}

// Matches placed_ to the spans holding this frame. An entry can outlive its object: when code
// removed the instance or create failed, the entry stays until the span ends, so the instance is
// not made again on each frame.
void Clip::placeChildren(Frame frame) {
  const auto& placements = timeline_->placements;
  if (placements.empty() && placed_.empty()) return;
  // Leave spans: instances whose span does not hold this frame go (if still ours).
  for (size_t i = 0; i < placed_.size();) {
    const Placement& p = placements[placed_[i].placement];
    if (frame >= p.first && frame <= p.last) {
      ++i;
      continue;
    }
    auto obj = placed_[i].object.lock();
    // Erased before removeChild, whose listeners can move the playhead and come back into this
    // method.
    placed_.erase(placed_.begin() + i);
    if (obj && obj->parent() == this) removeChild(*obj);
  }
  for (size_t pi = 0; pi < placements.size(); ++pi) {
    const Placement& p = placements[pi];
    if (frame < p.first || frame > p.last) continue;
    auto it = std::find_if(placed_.begin(), placed_.end(),
                           [&](const Placed& x) { return x.placement == pi; });
    if (it != placed_.end()) {
      // Spanning instance: persists; the timeline sets its state on keyframes and in tweens.
      auto obj = it->object.lock();
      if (obj && obj->parent() == this && p.drivesAt(frame)) applyState(*obj, p.stateAt(frame));
      continue;
    }
    auto* ctx = context();
    DisplayObjectPtr obj = ctx ? ctx->create(p.symbol) : nullptr;
    if (!obj) {
      engine::log::debug("[Clip] " + timeline_->name + ": cannot make " + p.symbol);
      placed_.push_back({pi, {}});
      continue;
    }
    // Name and state are set before joining, so added-to-stage listeners and the first script see
    // them.
    obj->setName(p.name);
    applyState(*obj, p.stateAt(frame));
    // Depth: above the timeline instances of earlier placements, below later ones.
    int index = 0;
    // Placing 1 among children [placement 0, placement 2] gives index 1, between them. Children
    // added by code do not match an entry and only shift the index.
    for (int ci = 0; ci < numChildren(); ++ci) {
      const DisplayObject* c = children()[ci].get();
      for (const Placed& q : placed_) {
        if (q.object.lock().get() == c && q.placement < pi) index = ci + 1;
      }
    }
    // Recorded before addChildAt, which can run scripts that change this clip's frame; a nested
    // placeChildren must find this instance instead of making a second.
    placed_.push_back({pi, obj});
    addChildAt(obj, index);
  }
}

// A non-null code script wins over the data script. If frame 2's script goes to 5 and 5's script
// goes back to 2, frame 2's children are placed again but its script is not restarted.
void Clip::runScript(Frame frame) {
  const int n = frame.number();
  if (std::find(runningScripts_.begin(), runningScripts_.end(), n) != runningScripts_.end()) {
    // Entered again from inside its own script: the script runs once per entry.
    return;
  }
  const FrameScript* code = nullptr;
  for (auto& [f, s] : codeScripts_)
    if (f == n && s) code = &s;
  auto data = timeline_->scripts.find(n);
  if (!code && data == timeline_->scripts.end()) return;
  auto keep = weak_from_this().lock();
  runningScripts_.push_back(n);
  if (code) {
    // A copy, because the script may call addFrameScript and replace the stored function while it
    // runs.
    FrameScript fn = *code;
    fn(*this);
  } else {
    runCommands(data->second);
  }
  auto it = std::find(runningScripts_.begin(), runningScripts_.end(), n);
  if (it != runningScripts_.end()) runningScripts_.erase(it);
}

// A goto does not end the list: the target frame's script runs inside the call, then the remaining
// commands here follow.
void Clip::runCommands(const std::vector<ScriptCommand>& commands) {
  using Op = ScriptCommand::Op;
  for (const ScriptCommand& c : commands) {
    if (destroyed()) return;
    switch (c.op) {
      case Op::Stop:
        stop();
        break;
      case Op::Play:
        play();
        break;
      case Op::NextFrame:
        nextFrame();
        break;
      case Op::PrevFrame:
        prevFrame();
        break;
      case Op::GotoAndStop:
        // An empty label means the target is given by frame number.
        if (c.label.empty())
          gotoAndStop(c.frame);
        else
          gotoAndStop(std::string_view(c.label));
        break;
      case Op::GotoAndPlay:
        if (c.label.empty())
          gotoAndPlay(c.frame);
        else
          gotoAndPlay(std::string_view(c.label));
        break;
      case Op::Sound:
        if (auto* ctx = context()) ctx->playSound(c.label);
        break;
      case Op::Call: {
        std::shared_ptr<DisplayObject> target;
        switch (c.target) {
          case ScriptCommand::Target::Self:
            target = weak_from_this().lock();
            break;
          case ScriptCommand::Target::Parent:
            target = parentShared();
            break;
          case ScriptCommand::Target::Root:
            target = root()->weak_from_this().lock();
            break;
          case ScriptCommand::Target::Screen:
            if (auto* ctx = context()) target = ctx->stepScreen();
            break;
        }
        if (target)
          target->call(c.label);
        else
          engine::log::debug("[Clip] " + timeline_->name + ": nobody to call " + c.label);
        break;
      }
    }
  }
}

}  // namespace engine::display
