// Runtime: the context of one running game (not a global singleton): the clock, the stage, the
// timers and tweens, the asset libraries, the accelerometer source and the per-turn hooks.
//
// One turn (turn()), in this order:
//   1. input: queued pointer, key, lifecycle and accelerometer input is dispatched;
//   2. timers: due timers fire (first due first, ties in creation order);
//   3. tweens: every running tween is updated, finished ones complete;
//   4. frame tick, when one is due (30 per second): playing clips on the stage advance one frame
//      and run the scripts of the frames they enter, then ENTER_FRAME listeners of the stage and
//      of objects on it are called;
//   5. turn hooks (e.g. pumping web requests);
//   6. deferred destruction: objects removed during the turn are released;
//   7. the render hook.
// A virtual clock (advance()) drives tests and headless runs; the desktop loop passes real time.
//
// Game code reaches the running runtime through engine::Runtime::current() (set while a Runtime
// exists; the newest one wins), so constructors without arguments can start timers.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/class_registry.h"
#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/display_context.h"
#include "engine/events/accelerometer.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display

namespace engine {

/// One queued input.
struct Input {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Key,
    Activate,
    Deactivate,
    Exiting,
    Accel
  };
  Kind kind = Kind::PointerMove;
  double x = 0, y = 0, z = 0;  ///< stage position, or the reading in g
  events::Key key = events::Key::Other;
  int keyCode = 0;
};

class Runtime final : public display::DisplayContext {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;

  /// A runtime at time 0 with an empty stage; becomes current().
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime in use; aborts with a message when there is none.
  static Runtime& current();
  static Runtime* currentOrNull();

  // --- parts
  display::Stage& stage() { return *stage_; }
  const std::shared_ptr<display::Stage>& stagePtr() const { return stage_; }
  time::Timers& timers() { return timers_; }
  time::Tweens& tweens() { return tweens_; }
  events::AccelerometerSource& accelerometer() { return accel_; }
  assets::SymbolLibrary& symbols() { return *symbols_; }
  assets::ClipLibrary& clips() { return *clips_; }
  assets::ClassRegistry& classes() { return *classes_; }

  // --- time
  /// Milliseconds since start (virtual or real).
  double now() const { return now_; }
  /// Frame ticks since start.
  int64_t tick() const { return tick_; }
  uint64_t turnCount() const { return turn_; }

  // --- input (queued; dispatched in the next turn's input phase)
  void post(const Input& input);
  void pointerDown(double x, double y) { post({Input::Kind::PointerDown, x, y}); }
  void pointerMove(double x, double y) { post({Input::Kind::PointerMove, x, y}); }
  void pointerUp(double x, double y) { post({Input::Kind::PointerUp, x, y}); }
  void key(events::Key k, int rawCode = 0);
  void activate() { post({Input::Kind::Activate}); }
  void deactivate() { post({Input::Kind::Deactivate}); }
  void exiting() { post({Input::Kind::Exiting}); }
  void accel(double x, double y, double z) { post({Input::Kind::Accel, x, y, z}); }
  bool active() const { return active_; }

  // --- the loop
  /// Runs one turn at time `nowMs` (not before the current time).
  void turn(double nowMs);
  /// Runs one turn at the current time.
  void turn() { turn(now_); }
  /// Virtual clock: runs every turn that falls due within the next `ms` milliseconds (one per
  /// timer due time and per frame tick, in time order) and ends at now() + ms.
  void advance(double ms);
  /// Virtual clock: runs turns until `n` more frame ticks have happened.
  void advanceTicks(int n);

  // --- hooks
  /// Called once per turn after the frame phase (web requests, the desktop's virtual
  /// accelerometer).
  events::Connection addTurnHook(std::function<void()> fn);
  /// Called at the end of each turn that had a frame tick (the renderer).
  void setRenderHook(std::function<void()> fn) { render_ = std::move(fn); }
  /// The default action of a key nobody prevented (the back key quits on Android).
  void setKeyDefault(std::function<void(events::Key)> fn) { keyDefault_ = std::move(fn); }
  /// Plays a sound id for frame scripts ("sound" commands); set by the sound manager.
  void setSoundHook(std::function<void(std::string_view)> fn) { sound_ = std::move(fn); }
  void playSound(std::string_view id) override;
  /// Finds the root's current step screen for frame scripts ("call ... on screen").
  void setScreenResolver(std::function<std::shared_ptr<display::DisplayObject>()> fn) {
    screen_ = std::move(fn);
  }
  std::shared_ptr<display::DisplayObject> stepScreen() override;

  /// Makes an object by full name: a registered class, else a clip of the clip library, else a
  /// vector symbol. nullptr (and a debug line) when the name is unknown.
  std::shared_ptr<display::DisplayObject> create(std::string_view name) override;

  /// Keeps `object` alive until the end of the current turn (deferred destruction).
  void keepUntilEndOfTurn(std::shared_ptr<const void> object) override;

  // --- the display objects' context
  uint64_t setTimeout(double ms, std::function<void()> fn, events::Guard guard) override;
  uint64_t setInterval(double ms, std::function<void()> fn, events::Guard guard) override;
  void cancelTimer(uint64_t id) override;
  void cancelTweens(const display::DisplayObject& object) override;
  void endDrag(const display::DisplayObject& object) override;
  display::TimelinePtr findClip(std::string_view name) override;
  std::optional<display::Rect> symbolBounds(std::string_view name) override;

 private:
  /// Makes `runtime` the current runtime, display context and accelerometer source.
  static void makeCurrentRuntime(Runtime* runtime);
  void handleInput(const Input& in);
  void frameTick();
  Runtime* previous_ = nullptr;
  std::shared_ptr<display::Stage> stage_;
  time::Timers timers_;
  time::Tweens tweens_;
  events::AccelerometerSource accel_;
  std::unique_ptr<assets::SymbolLibrary> symbols_;
  std::unique_ptr<assets::ClipLibrary> clips_;
  std::unique_ptr<assets::ClassRegistry> classes_;
  double now_ = 0;
  double nextTickAt_ = kFrameMs;
  double tickOrigin_ = 0;  ///< time of tick number tickOriginCount_
  int64_t tickOriginCount_ = 0;
  int64_t tick_ = 0;
  uint64_t turn_ = 0;
  bool active_ = true;
  bool inTurn_ = false;
  int createDepth_ = 0;
  std::deque<Input> input_;
  std::vector<std::shared_ptr<const void>> graveyard_;
  struct Hook {
    uint64_t id;
    std::function<void()> fn;
  };
  std::shared_ptr<std::vector<Hook>> hooks_;
  uint64_t nextHookId_ = 1;
  std::function<void()> render_;
  std::function<void(events::Key)> keyDefault_;
  std::function<void(std::string_view)> sound_;
  std::function<std::shared_ptr<display::DisplayObject>()> screen_;
};

/// Loads an asset folder into the runtime's symbol and clip libraries
/// (engine::assets::loadAssets); returns the error messages.
std::vector<std::string> loadAssets(Runtime& runtime, const std::string& assetDir);

}  // namespace engine
