/*
 * Keeps pending timers in a binary heap with the earliest due time in front; run() pops and fires
 * from the front until it meets one that must wait. Delays count from now_, which moves only when
 * run() or setNow() is called, so they start at the turn's time and not at the moment of the call.
 * While a callback runs, its timer is out of the heap, and running_ with runningCancelled_ stands
 * in for it.
 */
#include "engine/time/timers.h"

#include <algorithm>
#include <limits>

namespace engine::time {

namespace {
template <class E>
bool later(const E& a, const E& b) {
  // The standard heap keeps the largest element in front, so the comparison is reversed.
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}
}  // namespace

TimerId Timers::setTimeout(double ms, std::function<void()> fn, events::Guard guard) {
  TimerId id = nextId_++;
  heap_.push_back({now_ + std::max(0.0, ms), id, turn_, 0, false, std::move(fn), std::move(guard)});
  std::push_heap(heap_.begin(), heap_.end(), later<Entry>);
  return id;
}

TimerId Timers::setInterval(double ms, std::function<void()> fn, events::Guard guard) {
  TimerId id = nextId_++;
  double interval = std::max(1.0, ms);
  heap_.push_back({now_ + interval, id, turn_, interval, true, std::move(fn), std::move(guard)});
  std::push_heap(heap_.begin(), heap_.end(), later<Entry>);
  return id;
}

bool Timers::cancel(TimerId id) {
  if (id == 0) return false;
  // The running timer is not in the heap, so only the flag can stop a repeat from going back in.
  if (id == running_) {
    bool was = !runningCancelled_;
    runningCancelled_ = true;
    return was;
  }
  auto it = std::find_if(heap_.begin(), heap_.end(), [&](const Entry& e) { return e.seq == id; });
  if (it == heap_.end()) return false;
  heap_.erase(it);
  // Erasing from the middle breaks the heap order.
  std::make_heap(heap_.begin(), heap_.end(), later<Entry>);
  return true;
}

bool Timers::pending(TimerId id) const {
  if (id == 0) return false;
  if (id == running_) return !runningCancelled_;
  return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) { return e.seq == id; });
}

size_t Timers::size() const {
  return heap_.size();
}

void Timers::clear() {
  heap_.clear();
}

double Timers::nextDue() const {
  return heap_.empty() ? std::numeric_limits<double>::infinity() : heap_.front().due;
}

void Timers::run(double nowMs, uint64_t turn) {
  now_ = nowMs;
  turn_ = turn;
  while (!heap_.empty()) {
    const Entry& top = heap_.front();
    // The heap orders by (due, creation); a timer made in this turn waits for the next one, and
    // every timer ordered after it was made later still.
    if (top.due > nowMs || top.createdTurn >= turn) break;
    std::pop_heap(heap_.begin(), heap_.end(), later<Entry>);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    if (!e.guard.alive()) continue;
    running_ = e.seq;
    runningCancelled_ = false;
    if (e.repeat) {
      auto fn = e.fn;
      fn();
      if (!runningCancelled_ && e.guard.alive()) {
        e.due += e.interval;
        // With interval 20, due 100 and now 170, the next call is at 190.
        if (e.due <= nowMs) e.due = nowMs + e.interval;  // fell behind: no burst of catch-up calls
        e.createdTurn = turn;
        heap_.push_back(std::move(e));
        std::push_heap(heap_.begin(), heap_.end(), later<Entry>);
      }
    } else {
      e.fn();
    }
    running_ = 0;
  }
}

}  // namespace engine::time
