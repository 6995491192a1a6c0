/*
 * Keeps an ordered list of owning child pointers in step with each child's raw parent pointer, and
 * announces stage changes. Adding leads to attach, which first takes the child from an old parent
 * through removeChild; the other removal methods use removeChild too. Both work on a snapshot of
 * the subtree, because listeners may change the tree while events go out. Reordering within one
 * container only changes the vector and sends nothing.
 */
#include "engine/display/container.h"

#include <algorithm>

#include "engine/display/display_context.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace engine::display {

namespace {

// Parents come before their descendants, so reading the list backwards reaches children first. The
// shared pointers keep objects alive when a listener detaches them.
void collect(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
  out.push_back(o);
  if (o->isContainer())
    for (const auto& c : static_cast<Container&>(*o).children()) collect(c, out);
}

}  // namespace

// Children may have other owners and outlive this container, so their raw parent pointers must be
// cleared.
Container::~Container() {
  for (auto& c : children_) c->setParent(nullptr);
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) return nullptr;
  // A child found among the ancestors would close a loop, and walks up the parent pointers would
  // not end.
  for (const DisplayObject* o = this; o; o = o->parent()) {
    if (o == child.get()) {
      engine::log::debug("[Display] cannot add " + child->name() + " inside itself");
      return child;
    }
  }
  attach(child, index);
  return child;
}

void Container::attach(DisplayObjectPtr child, int index) {
  if (child->parent_ == this) {
    // Moving within this container: no events.
    auto it = std::find(children_.begin(), children_.end(), child);
    int from = int(it - children_.begin());
    children_.erase(it);
    // The index counts positions before the erase: moving A in [A, B, C] to 2 becomes 1 and gives
    // [B, A, C].
    if (index > from) --index;
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(child));
    return;
  }
  if (child->parent_) child->parent_->removeChild(*child);
  if (child->parent_) return;  // a removed-from-stage listener put it somewhere else
  // Clamped after removeChild, whose listeners may have changed the number of children here.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->setParent(this);
  if (!onStage()) return;
  // Joining the stage: added-to-stage for the subtree (parents first), then the clips start
  // (children first, so a clip's frame script sees its children started).
  std::vector<DisplayObjectPtr> subtree;
  collect(child, subtree);
  for (auto& o : subtree) {
    // An earlier listener may have taken this object off the stage again.
    if (!o->onStage()) continue;
    events::Event e(events::ADDED_TO_STAGE);
    events::DispatchAccess::setTarget(e, o.get());
    o->invokeListeners(e, events::Phase::Target);
  }
  for (size_t i = subtree.size(); i-- > 0;)
    if (subtree[i]->onStage()) subtree[i]->stageChanged(true);
}

DisplayObjectPtr Container::removeChild(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const DisplayObjectPtr& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  // Owns the child from here on, so the reference passed in stays valid after the erase.
  DisplayObjectPtr kept = *it;
  if (auto* c = context()) c->keepUntilEndOfTurn(kept);
  std::vector<DisplayObjectPtr> subtree;
  if (onStage()) {
    // Removed-from-stage fires while the objects are still on the stage.
    collect(kept, subtree);
    for (auto& o : subtree) {
      events::Event e(events::REMOVED_FROM_STAGE);
      events::DispatchAccess::setTarget(e, o.get());
      o->invokeListeners(e, events::Phase::Target);
    }
  }
  // A listener may have moved or removed it already.
  it = std::find(children_.begin(), children_.end(), kept);
  if (it == children_.end()) return kept;
  children_.erase(it);
  kept->setParent(nullptr);
  childRemoved(*kept);
  // The list is empty when the container was off the stage, so nobody is notified then.
  for (auto& o : subtree) o->stageChanged(false);
  return kept;
}

DisplayObjectPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(*children_[index]);
}

void Container::removeChildren() {
  while (!children_.empty()) {
    size_t before = children_.size();
    removeChild(*children_.back());
    if (children_.size() >= before) break;  // a listener keeps re-adding: give up, never hang
  }
}

void Container::raiseToTop(const DisplayObject& child) {
  if (child.parent_ != this) return;
  setChildIndex(child, numChildren() - 1);
}

DisplayObjectPtr Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr Container::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

// For "bowl.bowlhit" the first pass finds bowl and steps into it; the second finds bowlhit, sees
// no further dot and returns it. A trailing dot, or a leaf before the last part, gives nullptr.
DisplayObjectPtr Container::find(std::string_view path) const {
  const Container* at = this;
  DisplayObjectPtr found;
  while (true) {
    size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    if (part.empty()) return nullptr;  // "a..b" names nothing (unnamed children have "")
    found = at->getChildByName(part);
    if (!found || dot == std::string_view::npos) return found;
    if (!found->isContainer()) return nullptr;
    at = static_cast<const Container*>(found.get());
    path.remove_prefix(dot + 1);
  }
}

int Container::getChildIndex(const DisplayObject& child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == &child) return i;
  return -1;
}

// Here the index is the final position: moving A in [A, B, C] to 2 gives [B, C, A].
void Container::setChildIndex(const DisplayObject& child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  DisplayObjectPtr c = children_[from];
  children_.erase(children_.begin() + from);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(c));
}

void Container::swapChildren(const DisplayObject& a, const DisplayObject& b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(children_[ia], children_[ib]);
}

bool Container::contains(const DisplayObject& object) const {
  for (const DisplayObject* o = &object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

// The identity matrix leaves out this container's own position, scale and rotation.
Rect Container::localBounds() const {
  return transformedBounds(Matrix{});
}

}  // namespace engine::display
