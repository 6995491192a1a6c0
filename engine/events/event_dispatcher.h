// EventDispatcher: listeners by event type with priorities, once-listeners, keyed listeners (for
// duplicate detection and removal by key) and move-only connections.
//
// Dispatch rules (the display tree adds capture and bubble around the target phase):
// - listeners run by higher priority first, then in order of registration;
// - at each object, the listeners are snapshotted before the first one runs: a listener added
//   during the dispatch waits for the next dispatch, one removed takes effect at once;
// - stopImmediatePropagation() is checked between listeners, stopPropagation() between objects;
// - adding a keyed listener that is already registered (same type, key and phase) is a no-op
//   with a debug line;
// - a listener whose guard has expired is skipped and dropped.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/events/event.h"
#include "engine/events/lifetime.h"

namespace engine::events {

using Listener = std::function<void(Event&)>;

/// Options of one registration.
struct ListenOptions {
  int priority = 0;      ///< higher runs first
  bool capture = false;  ///< listen in the capture phase instead of target/bubble
  bool once = false;     ///< removed before its first call
};

/// Identifies a listener for duplicate detection and removal: an object and a method, or any
/// pair of words the caller chooses. Two keys are the same listener when all fields are equal.
struct ListenerKey {
  const void* object = nullptr;
  uint64_t a = 0;
  uint64_t b = 0;
  bool operator==(const ListenerKey&) const = default;
  bool empty() const { return object == nullptr && a == 0 && b == 0; }

  /// The key of `object`'s member function `method`.
  template <class T, class M>
  static ListenerKey method(const T* object, M T::*method) {
    static_assert(sizeof(method) <= 16, "member function pointer too large for a ListenerKey");
    ListenerKey key;
    key.object = object;
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &method, sizeof(method));
    std::memcpy(&key.a, bytes, 8);
    std::memcpy(&key.b, bytes + 8, 8);
    return key;
  }
};

/// A registration that ends when the Connection is destroyed or disconnect() is called. Move-only.
/// detach() lets the registration live on for the lifetime of what it is registered with.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  void disconnect() {
    if (auto fn = std::exchange(disconnect_, {})) fn();
  }
  /// Keeps the registration without a handle (it ends with its dispatcher or guard).
  void detach() { disconnect_ = {}; }
  bool connected() const { return bool(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

namespace detail {
struct ListenerTable;
}

/// Holds listeners and dispatches events to them. Display objects extend it with the tree's
/// capture and bubble phases.
class EventDispatcher {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  /// Registers an anonymous listener that lasts as long as the returned connection (or this
  /// dispatcher, after detach()). `guard`: the listener is dropped once it expires.
  Connection on(std::string_view type, Listener fn, ListenOptions options = {}, Guard guard = {});

  /// Registers a keyed listener owned by this dispatcher. Returns false (and logs a debug line)
  /// when the same key is already registered for this type and phase.
  bool addEventListener(std::string_view type, ListenerKey key, Listener fn,
                        ListenOptions options = {}, Guard guard = {});

  /// Registers `object->method(event)` keyed by (object, method). When T has a guard() (display
  /// objects, classes with an events::Lifetime), the listener dies with the object.
  template <class T, class E>
  bool addEventListener(std::string_view type, T* object, void (T::*method)(E&),
                        ListenOptions options = {}) {
    static_assert(std::is_base_of_v<Event, E>, "listener must take an Event or a subclass");
    Guard guard;
    if constexpr (requires { object->guard(); }) guard = object->guard();
    return addEventListener(
        type, ListenerKey::method(object, method),
        [object, method](Event& e) {
          if constexpr (std::is_same_v<E, Event>) {
            (object->*method)(e);
          } else {
            if (auto* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
          }
        },
        options, guard);
  }

  /// Removes a keyed listener; returns whether one was registered.
  bool removeEventListener(std::string_view type, ListenerKey key, bool capture = false);
  template <class T, class E>
  bool removeEventListener(std::string_view type, T* object, void (T::*method)(E&),
                           bool capture = false) {
    return removeEventListener(type, ListenerKey::method(object, method), capture);
  }

  /// Whether a live listener for `type` is registered here (either phase).
  bool hasEventListener(std::string_view type) const;
  /// Drops every listener of this dispatcher.
  void removeAllListeners();

  /// Dispatches `event` with this object as its target. Returns false when a listener called
  /// preventDefault(). Display objects propagate through their ancestors.
  virtual bool dispatchEvent(Event& event);

  /// Runs this object's listeners of one phase for an event already routed (used by the tree).
  void invokeListeners(Event& event, Phase phase);

 private:
  std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace engine::events
