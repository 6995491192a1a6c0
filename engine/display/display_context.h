// DisplayContext: what display objects need from the game that runs them, and nothing more:
// timers bound to an object, the end of an object's tweens, deferred destruction, library lookups
// for clips and vector symbols, and the hooks of frame scripts (sounds, the step screen).
//
// An object on the stage reaches the context its stage was given (the running game's); an object
// not yet on a stage (a constructor starting a timer) falls back to the current context, the one
// the newest live game made current.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/geometry.h"
#include "engine/display/timeline.h"
#include "engine/events/lifetime.h"

namespace engine::display {

class DisplayObject;

class DisplayContext {
 public:
  DisplayContext() = default;
  DisplayContext(const DisplayContext&) = delete;
  DisplayContext& operator=(const DisplayContext&) = delete;

  /// The context in use on this thread; nullptr when there is none.
  static DisplayContext* current();

  // --- timers (ids are never 0)
  virtual uint64_t setTimeout(double ms, std::function<void()> fn, events::Guard guard) = 0;
  virtual uint64_t setInterval(double ms, std::function<void()> fn, events::Guard guard) = 0;
  virtual void cancelTimer(uint64_t id) = 0;
  /// Ends every tween of `object` (it is being destroyed).
  virtual void cancelTweens(const DisplayObject& object) = 0;
  /// Ends a drag of `object` on the game's stage (it may be off the stage by now).
  virtual void endDrag(const DisplayObject& object) = 0;
  /// Keeps `object` alive until the end of the current turn (deferred destruction).
  virtual void keepUntilEndOfTurn(std::shared_ptr<const void> object) = 0;

  // --- libraries
  /// The timeline of a library clip; nullptr when unknown.
  virtual TimelinePtr findClip(std::string_view name) = 0;
  /// The bounds of a vector symbol; empty when unknown.
  virtual std::optional<Rect> symbolBounds(std::string_view name) = 0;
  /// Makes an object by full name (class, clip or symbol); nullptr when unknown.
  virtual std::shared_ptr<DisplayObject> create(std::string_view name) = 0;

  // --- frame-script hooks
  virtual void playSound(std::string_view id) = 0;
  virtual std::shared_ptr<DisplayObject> stepScreen() = 0;

 protected:
  ~DisplayContext() = default;
  /// Makes `context` current on this thread (nullptr: none) and returns the one it replaces.
  static DisplayContext* makeCurrent(DisplayContext* context);
};

}  // namespace engine::display
