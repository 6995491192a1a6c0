// Weak lifetime guards. Everything that acts on an object later (a timer, a tween's completion, a
// listener, a callback) can carry the object's Guard; once the object is destroyed (or disposed,
// DisplayObject::destroy) the guard expires and the deferred call is dropped silently.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine::events {

/// A weak reference to a lifetime token. Empty (default) means "not bound to anything": always
/// live.
class Guard {
 public:
  Guard() = default;
  explicit Guard(std::weak_ptr<const void> token) : token_(std::move(token)), bound_(true) {}
  /// False once the guarded object is gone; true for an unbound guard.
  bool alive() const { return !bound_ || !token_.expired(); }
  bool bound() const { return bound_; }

 private:
  std::weak_ptr<const void> token_;
  bool bound_ = false;
};

/// Owns a lifetime token; put one in any class whose methods are called back later, and reset
/// it (or let it die with the object) to cut every pending call at once.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new object with its own life
  // Assigning keeps this object's own life (and so is safe on itself).
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Lifetime& operator=(const Lifetime&) { return *this; }
  Guard guard() const { return Guard(token_); }
  /// Expires every guard handed out so far (the owner stays usable; new guards are fresh).
  void end() { token_ = std::make_shared<char>(0); }
  /// Expires every guard for good: guard() after kill() returns an expired guard.
  void kill() {
    token_.reset();
    dead_ = true;
  }
  bool dead() const { return dead_; }

 private:
  std::shared_ptr<const void> token_;
  bool dead_ = false;
};

/// Wraps `fn` so that it runs only while `guard` is alive.
template <class Fn>
auto guarded(Guard guard, Fn fn) {
  return [guard = std::move(guard), fn = std::move(fn)](auto&&... args) {
    if (guard.alive()) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine::events
