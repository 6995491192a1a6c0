// One-shot and repeating timers on the loop (never on threads). Timers fire in the timers phase
// of a turn: first due first, ties in order of creation. A timer never fires in the turn that
// created it, so a delay of 0 ms runs on the next turn, after the current script. A timer may
// cancel itself (or any other) inside its callback.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/events/lifetime.h"

namespace engine::time {

/// A timer's id: never 0 (0 means "no timer").
using TimerId = uint64_t;

class Timers {
 public:
  /// Calls `fn` once, `ms` milliseconds from now (negative counts as 0). With a guard, the timer
  /// is dropped silently once the guard has expired.
  TimerId setTimeout(double ms, std::function<void()> fn, events::Guard guard = {});
  /// Calls `fn` every `ms` milliseconds (at least 1) until cancelled.
  TimerId setInterval(double ms, std::function<void()> fn, events::Guard guard = {});
  /// Cancels a pending timer; returns whether it was pending. cancel(0) is a no-op.
  bool cancel(TimerId id);
  bool pending(TimerId id) const;
  size_t size() const;
  void clear();

  // --- driven by the Runtime
  /// Fires the timers due at `nowMs`, created before turn `turn`.
  void run(double nowMs, uint64_t turn);
  /// Due time of the earliest pending timer (infinity when none).
  double nextDue() const;
  void setNow(double nowMs, uint64_t turn) {
    now_ = nowMs;
    turn_ = turn;
  }
  /// Expires when these timers are destroyed (a ScopedTimer that outlives them does nothing).
  events::Guard guard() const { return lifetime_.guard(); }

 private:
  struct Entry {
    double due;
    uint64_t seq;  ///< creation order (also the id)
    uint64_t createdTurn;
    double interval;  ///< 0 for one-shot
    bool repeat;
    std::function<void()> fn;
    events::Guard guard;
  };
  std::vector<Entry> heap_;  ///< min-heap on (due, seq)
  double now_ = 0;
  uint64_t turn_ = 0;
  uint64_t nextId_ = 1;
  uint64_t running_ = 0;  ///< id of the timer whose callback runs
  bool runningCancelled_ = false;
  events::Lifetime lifetime_;
};

/// Cancels its timer when destroyed, unless the timers are gone by then. Move-only.
class ScopedTimer {
 public:
  ScopedTimer() = default;
  ScopedTimer(Timers& timers, TimerId id) : timers_(&timers), alive_(timers.guard()), id_(id) {}
  ScopedTimer(ScopedTimer&& o) noexcept
      : timers_(o.timers_), alive_(std::move(o.alive_)), id_(o.id_) {
    o.id_ = 0;
  }
  ScopedTimer& operator=(ScopedTimer&& o) noexcept {
    if (this != &o) {
      cancel();
      timers_ = o.timers_;
      alive_ = o.alive_;
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  ~ScopedTimer() { cancel(); }
  void cancel() {
    if (timers_ && id_ && alive_.alive()) timers_->cancel(id_);
    id_ = 0;
  }
  TimerId id() const { return id_; }

 private:
  Timers* timers_ = nullptr;  // used only while alive_ says the timers still exist
  events::Guard alive_;
  TimerId id_ = 0;
};

}  // namespace engine::time
