/*
 * Runs the game as a series of turns on a clock that does not move back. Callers queue input with
 * post(); turn() then carries it and everything due through the stage, timers and tweens, while
 * advance() chooses the times at which turns happen. Live runtimes are chained through previous_
 * behind a thread-local pointer, and turn() makes its own runtime current while it works. Objects
 * given to keepUntilEndOfTurn wait in graveyard_, so code still running on them stays valid.
 */
#include "engine/runtime/runtime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/asset_loader.h"
#include "engine/assets/class_registry.h"
#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace engine {

namespace {
thread_local Runtime* g_current = nullptr;

// Lists a parent before its children. The list holds shared pointers, so scripts and listeners can
// change the tree while the caller walks the list, without freeing an object in it.
void collectTree(const std::shared_ptr<display::DisplayObject>& o,
                 std::vector<std::shared_ptr<display::DisplayObject>>& out) {
  out.push_back(o);
  if (o->isContainer())
    for (const auto& c : static_cast<display::Container&>(*o).children()) collectTree(c, out);
}
}  // namespace

void Runtime::makeCurrentRuntime(Runtime* runtime) {
  g_current = runtime;
  display::DisplayContext::makeCurrent(runtime);
  events::AccelerometerSource::makeCurrent(runtime ? &runtime->accel_ : nullptr);
}

Runtime::Runtime()
    : stage_(std::make_shared<display::Stage>()),
      symbols_(std::make_unique<assets::SymbolLibrary>()),
      clips_(std::make_unique<assets::ClipLibrary>()),
      classes_(std::make_unique<assets::ClassRegistry>()),
      hooks_(std::make_shared<std::vector<Hook>>()) {
  stage_->setContext(this);
  previous_ = g_current;
  makeCurrentRuntime(this);
}

Runtime::~Runtime() {
  // Tear down while current() still answers: destructors of game objects may ask for it. The tree
  // is ended silently (no removed-from-stage events into objects whose services may be gone).
  timers_.clear();
  tweens_.clear();
  stage_->destroy();
  graveyard_.clear();
  stage_.reset();
  hooks_->clear();
  // Leave the chain of live runtimes, also when runtimes end out of creation order, so that no
  // runtime is left pointing at this one.
  if (g_current == this) {
    makeCurrentRuntime(previous_);
  } else {
    // With A, B and C made in that order, ending B leaves C current and links C to A.
    for (Runtime* r = g_current; r; r = r->previous_) {
      if (r->previous_ == this) {
        r->previous_ = previous_;
        break;
      }
    }
  }
}

Runtime& Runtime::current() {
  if (!g_current) {
    std::fprintf(stderr, "engine::Runtime::current(): no runtime exists\n");
    std::abort();
  }
  return *g_current;
}

Runtime* Runtime::currentOrNull() {
  return g_current;
}

void Runtime::post(const Input& input) {
  input_.push_back(input);
}

void Runtime::key(events::Key k, int rawCode) {
  Input in;
  in.kind = Input::Kind::Key;
  in.key = k;
  in.keyCode = rawCode;
  post(in);
}

void Runtime::playSound(std::string_view id) {
  if (sound_)
    sound_(id);
  else
    engine::log::debug("[Runtime] no sound hook for " + std::string(id));
}

std::shared_ptr<display::DisplayObject> Runtime::stepScreen() {
  return screen_ ? screen_() : nullptr;
}

std::shared_ptr<display::DisplayObject> Runtime::create(std::string_view name) {
  // Clip data may (by mistake) place a clip inside itself: stop the recursion, never overflow.
  if (createDepth_ >= 64) {
    engine::log::debug("[Runtime] " + std::string(name) + " nests too deep; not made");
    return nullptr;
  }
  // Counting down in a destructor restores the depth on each return below and when a constructor
  // throws. With 64 calls active, the next one gets nullptr.
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(++x) {}
    ~Depth() { --d; }
  } depth(createDepth_);
  if (classes_->contains(name)) return classes_->create<display::DisplayObject>(name);
  if (auto t = clips_->find(name)) return std::make_shared<display::Clip>(t);
  if (auto* s = symbols_->find(name)) return std::make_shared<display::Shape>(s->name, s->bounds);
  engine::log::debug("[Runtime] nothing is called " + std::string(name));
  return nullptr;
}

uint64_t Runtime::setTimeout(double ms, std::function<void()> fn, events::Guard guard) {
  return timers_.setTimeout(ms, std::move(fn), std::move(guard));
}

uint64_t Runtime::setInterval(double ms, std::function<void()> fn, events::Guard guard) {
  return timers_.setInterval(ms, std::move(fn), std::move(guard));
}

void Runtime::cancelTimer(uint64_t id) {
  timers_.cancel(id);
}

void Runtime::cancelTweens(const display::DisplayObject& object) {
  tweens_.cancelAll(object);
}

void Runtime::endDrag(const display::DisplayObject& object) {
  // The destructor resets stage_ before the other members go, and objects destroyed after that may
  // still call this.
  if (stage_) stage_->endDrag(object);
}

display::TimelinePtr Runtime::findClip(std::string_view name) {
  return clips_->find(name);
}

std::optional<display::Rect> Runtime::symbolBounds(std::string_view name) {
  const assets::Symbol* s = symbols_->find(name);
  if (!s) return std::nullopt;
  return s->bounds;
}

void Runtime::keepUntilEndOfTurn(std::shared_ptr<const void> object) {
  graveyard_.push_back(std::move(object));
}

events::Connection Runtime::addTurnHook(std::function<void()> fn) {
  uint64_t id = nextHookId_++;
  hooks_->push_back({id, std::move(fn)});
  // Held weakly, so a connection that outlives the runtime disconnects without touching a dead
  // list.
  std::weak_ptr<std::vector<Hook>> weak = hooks_;
  return events::Connection([weak, id] {
    if (auto h = weak.lock()) std::erase_if(*h, [&](const Hook& x) { return x.id == id; });
  });
}

void Runtime::handleInput(const Input& in) {
  using K = Input::Kind;
  auto& st = *stage_;
  switch (in.kind) {
    case K::PointerDown:
      st.pointerDownAt(in.x, in.y);
      break;
    case K::PointerMove:
      st.pointerMoveTo(in.x, in.y);
      break;
    case K::PointerUp:
      st.pointerUpAt(in.x, in.y);
      break;
    case K::Key: {
      events::KeyEvent e(events::KEY_DOWN, in.key, in.keyCode);
      bool go = st.dispatchEvent(e);
      if (go && keyDefault_) keyDefault_(in.key);
      break;
    }
    case K::Activate: {
      // Set before the dispatch, so listeners that ask active() already see the new state.
      active_ = true;
      events::Event e(events::ACTIVATE);
      st.dispatchEvent(e);
      break;
    }
    case K::Deactivate: {
      active_ = false;
      events::Event e(events::DEACTIVATE);
      st.dispatchEvent(e);
      break;
    }
    case K::Exiting: {
      events::Event e(events::EXITING, false, true);
      st.dispatchEvent(e);
      break;
    }
    case K::Accel:
      accel_.deliver(in.x, in.y, in.z, now_);
      break;
  }
}

void Runtime::frameTick() {
  ++tick_;
  std::vector<std::shared_ptr<display::DisplayObject>> tree;
  tree.reserve(256);
  collectTree(stage_, tree);
  // Playheads first, in tree order; a clip taken off the stage by an earlier script stays put.
  for (auto& o : tree) {
    if (o->kind() != display::Kind::Clip) continue;
    auto& clip = static_cast<display::Clip&>(*o);
    if (clip.isPlaying() && !clip.destroyed() && clip.onStage()) clip.advanceFrame();
  }
  // Then frame-tick listeners of everything on the stage now.
  tree.clear();
  // Collected again because frame scripts may have added or removed objects: one added by a script
  // gets its ENTER_FRAME in this same tick.
  collectTree(stage_, tree);
  for (auto& o : tree) {
    // The stage test is repeated for each object because an earlier listener may have removed it
    // since the list was made.
    if (!o->hasEventListener(events::ENTER_FRAME) || !o->onStage()) continue;
    events::Event e(events::ENTER_FRAME);
    events::DispatchAccess::setTarget(e, o.get());
    o->invokeListeners(e, events::Phase::Target);
  }
}

void Runtime::turn(double nowMs) {
  // A nested call would start the phases over while the outer turn is midway through them.
  if (inTurn_) {
    engine::log::debug("[Runtime] turn() called inside a turn; ignored");
    return;
  }
  inTurn_ = true;
  Runtime* outer = g_current;
  makeCurrentRuntime(this);
  // An earlier time leaves the clock where it is: at 500, turn(480) runs at 500.
  if (nowMs > now_) now_ = nowMs;
  ++turn_;
  timers_.setNow(now_, turn_);
  tweens_.setNow(now_);

  // 1. input present at the start of the turn
  for (size_t n = input_.size(); n > 0 && !input_.empty(); --n) {
    Input in = input_.front();
    input_.pop_front();
    handleInput(in);
  }
  // 2. timers
  timers_.run(now_, turn_);
  // 3. tweens
  tweens_.update(now_);
  // 4. frame tick
  bool ticked = false;
  // The small slack lets a turn aimed at the tick's time count as due despite rounding.
  if (now_ + 1e-6 >= nextTickAt_) {
    frameTick();
    ticked = true;
    // Tick k is due at origin + k * 1000 / 30, computed exactly so that ticks and whole-ms
    // timers meet at the same instants.
    nextTickAt_ = tickOrigin_ + double((tick_ - tickOriginCount_ + 1) * 1000) / 30.0;
    // Missed ticks are dropped, not made up: if tick 1 runs at 200, the next would be due at 66.7,
    // so the origin moves to 200 and the next tick falls at 233.3.
    if (nextTickAt_ <= now_) {  // the real clock fell behind: count on from now
      tickOrigin_ = now_;
      tickOriginCount_ = tick_;
      nextTickAt_ = now_ + kFrameMs;
    }
  }
  // 5. per-turn hooks
  auto hooks = *hooks_;
  for (auto& h : hooks) h.fn();
  // 6. deferred destruction (releasing may remove more objects: repeat until settled)
  while (!graveyard_.empty()) {
    // Emptied into a local first, because destructors run by dead.clear() may add to graveyard_;
    // their objects go in the next round.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
  // 7. render
  if (ticked && render_) render_();
  timers_.setNow(now_, turn_);  // timers made between turns run in the next one
  makeCurrentRuntime(outer);
  inTurn_ = false;
}

void Runtime::advance(double ms) {
  const double target = now_ + std::max(0.0, ms);
  int sameInstant = 0;
  double last = -1;
  while (true) {
    // Jumps straight to the nearest due time. Waiting input counts as due now, so it does not wait
    // for a timer or tick.
    double next = std::min(timers_.nextDue(), nextTickAt_);
    if (!input_.empty()) next = now_;
    if (next > target + 1e-6) break;
    double t = std::max(next, now_);
    // Several turns at one instant are normal, for instance when a timer starts another with no
    // delay. Only more than 10,000 repeats without the clock moving end the loop.
    if (t == last) {
      if (++sameInstant > 10000) {
        engine::log::debug("[Runtime] timers keep rescheduling at the same instant; moving on");
        break;
      }
    } else {
      sameInstant = 0;
    }
    last = t;
    turn(t);
  }
  // The last turn usually falls before the target, so the rest of the time is added here: from 0
  // with no timers or input, advance(50) runs one turn at 33.3 and ends at 50.
  now_ = std::max(now_, target);
  timers_.setNow(now_, turn_);
  tweens_.setNow(now_);
}

void Runtime::advanceTicks(int n) {
  // Counting ticks instead of adding n * kFrameMs makes the number exact wherever between two
  // ticks the clock stands. Zero or a negative n runs nothing.
  const int64_t want = tick_ + n;
  while (tick_ < want) advance(std::max(0.0, nextTickAt_ - now_));
}

std::vector<std::string> loadAssets(Runtime& runtime, const std::string& assetDir) {
  return assets::loadAssets(runtime.symbols(), runtime.clips(), assetDir);
}

}  // namespace engine
