// Events of the runtime: the base Event with its propagation flags, and the pointer, key and
// accelerometer events. Event types are plain strings (the constants below); listeners receive the
// event by reference and may cast it to the kind their type promises.
#pragma once

#include <string>
#include <string_view>

namespace engine::events {

class EventDispatcher;

/// Where an event stands while it travels through the display tree.
enum class Phase { None = 0, Capture = 1, Target = 2, Bubble = 3 };

/// Event types used by the runtime. Game code may dispatch events of its own types.
inline constexpr std::string_view MOUSE_DOWN = "mouseDown";
inline constexpr std::string_view MOUSE_UP = "mouseUp";
inline constexpr std::string_view MOUSE_MOVE = "mouseMove";
inline constexpr std::string_view MOUSE_OVER = "mouseOver";
inline constexpr std::string_view MOUSE_OUT = "mouseOut";
inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view KEY_DOWN = "keyDown";
/// The frame tick (30 per second), broadcast to every object on the stage that listens.
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view ACTIVATE = "activate";
inline constexpr std::string_view DEACTIVATE = "deactivate";
inline constexpr std::string_view EXITING = "exiting";
/// An accelerometer reading (AccelerometerEvent), dispatched on each Accelerometer object.
inline constexpr std::string_view UPDATE = "update";
/// A tween or transition finished (dispatched by nothing in the runtime; free for game use).
inline constexpr std::string_view COMPLETE = "complete";

/// The base event. Listeners get it by reference; it lives for the dispatch only.
class Event {
 public:
  explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
      : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  Phase eventPhase() const { return phase_; }

  /// The object the event was dispatched on (for pointer events: the object under the pointer).
  EventDispatcher* target() const { return target_; }
  /// The object whose listener is running now.
  EventDispatcher* currentTarget() const { return currentTarget_; }
  /// target()/currentTarget() cast to a kind (nullptr when it is not one), e.g.
  /// target<DisplayObject>().
  template <class T>
  T* target() const {
    return dynamic_cast<T*>(target_);
  }
  template <class T>
  T* currentTarget() const {
    return dynamic_cast<T*>(currentTarget_);
  }

  /// Ends the travel after the listeners of the current object have run.
  void stopPropagation() { stopPropagation_ = true; }
  /// Ends the travel at once: no further listener runs, not even on the current object.
  void stopImmediatePropagation() {
    stopPropagation_ = true;
    stopImmediate_ = true;
  }
  /// Suppresses the platform's default action (only for cancelable events, e.g. the back key).
  void preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  bool propagationStopped() const { return stopPropagation_; }
  bool immediatePropagationStopped() const { return stopImmediate_; }

 private:
  friend class EventDispatcher;
  friend struct DispatchAccess;
  std::string type_;
  bool bubbles_ = false;
  bool cancelable_ = false;
  bool stopPropagation_ = false;
  bool stopImmediate_ = false;
  bool defaultPrevented_ = false;
  Phase phase_ = Phase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

/// Lets the display tree set the routing fields of an event it propagates.
struct DispatchAccess {
  static void setTarget(Event& e, EventDispatcher* t) { e.target_ = t; }
  static void setCurrent(Event& e, EventDispatcher* t, Phase p) {
    e.currentTarget_ = t;
    e.phase_ = p;
  }
  static void reset(Event& e) {
    e.stopPropagation_ = false;
    e.stopImmediate_ = false;
  }
};

/// Pointer (touch as mouse) events: mouseDown, mouseUp, mouseMove, mouseOver, mouseOut, click.
/// They bubble. Positions are in stage units; local positions in the current target's space are
/// computed by the display tree on request (DisplayObject::globalToLocal).
class PointerEvent : public Event {
 public:
  PointerEvent(std::string_view type, float stageX, float stageY, bool bubbles = true)
      : Event(type, bubbles, false), stageX(stageX), stageY(stageY) {}
  float stageX = 0;
  float stageY = 0;
  /// Whether the pointer is pressed (true during a drag, false after the finger lifted).
  bool buttonDown = false;
};

/// Device keys the game reacts to; every other key is Other.
enum class Key { Back, Menu, Search, Other };

/// keyDown, dispatched on the stage; cancelable: preventDefault() suppresses the platform's default
/// action (the back key quitting the app).
class KeyEvent : public Event {
 public:
  KeyEvent(std::string_view type, Key key, int rawCode = 0)
      : Event(type, false, true), key(key), keyCode(rawCode) {}
  Key key = Key::Other;
  int keyCode = 0;  ///< the platform's raw key code, for logs
};

/// An accelerometer reading in g, in the landscape frame of the device.
class AccelerometerEvent : public Event {
 public:
  AccelerometerEvent(double x, double y, double z, double timestampMs = 0)
      : Event(UPDATE),
        accelerationX(x),
        accelerationY(y),
        accelerationZ(z),
        timestamp(timestampMs) {}
  double accelerationX = 0;
  double accelerationY = 0;
  double accelerationZ = 0;
  double timestamp = 0;
};

/// Names a key for logs and scripts: "back", "menu", "search", "other".
std::string_view keyName(Key key);

}  // namespace engine::events
