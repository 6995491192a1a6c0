/*
 * Stores listeners in a table created on first registration and runs them when an event arrives.
 * Dispatch works on a snapshot of shared entries, so listeners can add, remove or destroy things
 * while it runs. Whoever takes an entry out of the table also sets its `removed` flag, which is
 * how a running dispatch learns of it.
 */
#include "engine/events/event_dispatcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace engine::events {

namespace detail {

// Shared between the table and the snapshots of running dispatches, so it can outlive its place in
// the table.
struct Entry {
  uint64_t seq = 0;
  std::string type;
  ListenerKey key;
  bool keyed = false;
  Listener fn;
  int priority = 0;
  bool capture = false;
  bool once = false;
  Guard guard;
  bool removed = false;
};

struct ListenerTable {
  // Sorted by priority (high first), then registration order.
  std::vector<std::shared_ptr<Entry>> entries;
  uint64_t nextSeq = 1;

  void insert(std::shared_ptr<Entry> e) {
    // Stops at the first strictly lower priority, so equals keep their order: adding priority 5 to
    // 5, 0, 0 puts it second.
    auto pos = std::find_if(entries.begin(), entries.end(),
                            [&](const auto& x) { return x->priority < e->priority; });
    entries.insert(pos, std::move(e));
  }
  void erase(const Entry* e) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& x) { return x.get() == e; });
    if (it != entries.end()) {
      (*it)->removed = true;
      entries.erase(it);
    }
  }
};

}  // namespace detail

std::string_view keyName(Key key) {
  switch (key) {
    case Key::Back:
      return "back";
    case Key::Menu:
      return "menu";
    case Key::Search:
      return "search";
    case Key::Other:
      return "other";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "other";
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  if (table_) {
    // A dispatch in progress holds its own reference to the table. Marking the entries stops it
    // from running more listeners, or touching this object, once a listener has destroyed it.
    for (auto& e : table_->entries) e->removed = true;
  }
}

namespace {

std::shared_ptr<detail::Entry> makeEntry(detail::ListenerTable& table, std::string_view type,
                                         Listener fn, const ListenOptions& options, Guard guard) {
  auto e = std::make_shared<detail::Entry>();
  e->seq = table.nextSeq++;
  e->type = std::string(type);
  e->fn = std::move(fn);
  e->priority = options.priority;
  e->capture = options.capture;
  e->once = options.once;
  e->guard = std::move(guard);
  return e;
}

}  // namespace

Connection EventDispatcher::on(std::string_view type, Listener fn, ListenOptions options,
                               Guard guard) {
  if (!table_) table_ = std::make_shared<detail::ListenerTable>();
  auto e = makeEntry(*table_, type, std::move(fn), options, std::move(guard));
  // Weak references let a Connection outlive the dispatcher: disconnecting then does nothing, and
  // neither the table nor the listener is kept alive by the handle.
  std::weak_ptr<detail::ListenerTable> weakTable = table_;
  std::weak_ptr<detail::Entry> weakEntry = e;
  table_->insert(std::move(e));
  return Connection([weakTable, weakEntry] {
    auto t = weakTable.lock();
    auto en = weakEntry.lock();
    if (t && en) t->erase(en.get());
  });
}

bool EventDispatcher::addEventListener(std::string_view type, ListenerKey key, Listener fn,
                                       ListenOptions options, Guard guard) {
  if (!table_) table_ = std::make_shared<detail::ListenerTable>();
  for (const auto& e : table_->entries) {
    // Priority and `once` are not part of the identity, so adding again with other options leaves
    // the first registration as it was. An entry with an expired guard does not count, so a new
    // object that reuses the address can register.
    if (e->keyed && !e->removed && e->key == key && e->capture == options.capture &&
        e->type == type && e->guard.alive()) {
      engine::log::debug("[Events] listener already registered for " + std::string(type) +
                         "; ignored");
      return false;
    }
  }
  auto e = makeEntry(*table_, type, std::move(fn), options, std::move(guard));
  e->key = key;
  e->keyed = true;
  table_->insert(std::move(e));
  return true;
}

bool EventDispatcher::removeEventListener(std::string_view type, ListenerKey key, bool capture) {
  if (!table_) return false;
  for (const auto& e : table_->entries) {
    if (e->keyed && e->key == key && e->capture == capture && e->type == type) {
      // Erasing invalidates the loop's iterators, so return straight away.
      table_->erase(e.get());
      return true;
    }
  }
  return false;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  if (!table_) return false;
  for (const auto& e : table_->entries)
    if (!e->removed && e->type == type && e->guard.alive()) return true;
  return false;
}

void EventDispatcher::removeAllListeners() {
  if (!table_) return;
  // Clearing the table alone would not stop a running dispatch, whose snapshot still holds these
  // entries.
  for (auto& e : table_->entries) e->removed = true;
  table_->entries.clear();
}

bool EventDispatcher::dispatchEvent(Event& event) {
  DispatchAccess::setTarget(event, this);
  // Only this object's non-capture listeners run here; no ancestors are visited.
  invokeListeners(event, Phase::Target);
  return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, Phase phase) {
  if (!table_ || table_->entries.empty()) return;
  // Hold the table: a listener may destroy this dispatcher.
  std::shared_ptr<detail::ListenerTable> table = table_;
  // Target and bubble share the same listeners; only the capture phase selects the others.
  const bool wantCapture = phase == Phase::Capture;
  // Snapshot before the first call: listeners added now wait for the next dispatch.
  std::vector<std::shared_ptr<detail::Entry>> snapshot;
  for (const auto& e : table->entries)
    if (e->capture == wantCapture && e->type == event.type()) snapshot.push_back(e);
  if (snapshot.empty()) return;
  DispatchAccess::setCurrent(event, this, phase);
  for (auto& e : snapshot) {
    if (event.immediatePropagationStopped()) break;
    // An earlier listener in this same pass may have removed this one.
    if (e->removed) continue;
    // Checked just before each call, because an earlier listener may have ended the guarded
    // object's life.
    if (!e->guard.alive()) {
      table->erase(e.get());
      continue;
    }
    // Erased before the call, so a nested dispatch of the same type cannot run it a second time;
    // the snapshot keeps the entry alive meanwhile.
    if (e->once) table->erase(e.get());
    // currentTarget is reset before each call: a nested dispatch of the same event object
    // would otherwise leave it pointing elsewhere.
    DispatchAccess::setCurrent(event, this, phase);
    Listener fn = e->fn;  // the entry may be erased (and its function freed) inside the call
    fn(event);
  }
}

}  // namespace engine::events
