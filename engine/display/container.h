// Container: a display object with children, painted in order (index 0 at the back).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"

namespace engine::display {

class Container : public DisplayObject {
 public:
  Container() : Container(Kind::Container) {}
  ~Container() override;

  int numChildren() const { return int(children_.size()); }
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  /// Adds `child` on top (index numChildren). A child of another container moves here; a child of
  /// this one moves to the top (raise to top). Returns the child. Adding an ancestor of this
  /// container, or this container itself, is refused with a debug line.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  /// Adds at `index` (clamped to 0..numChildren).
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  /// Removes a child; returns it (nullptr when it is not a child). The object stays alive at least
  /// to the end of the turn.
  DisplayObjectPtr removeChild(const DisplayObject& child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  /// Moves `child` to the top of this container.
  void raiseToTop(const DisplayObject& child);

  DisplayObjectPtr getChildAt(int index) const;
  /// The first (lowest) child with this instance name.
  DisplayObjectPtr getChildByName(std::string_view name) const;
  /// A descendant by dotted path of instance names ("bowl.bowlhit").
  DisplayObjectPtr find(std::string_view path) const;
  /// find() cast to a kind: findAs<Clip>("bowl").
  template <class T>
  std::shared_ptr<T> findAs(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(find(path));
  }
  template <class T>
  std::shared_ptr<T> childAs(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  int getChildIndex(const DisplayObject& child) const;
  void setChildIndex(const DisplayObject& child, int index);
  void swapChildren(const DisplayObject& a, const DisplayObject& b);
  /// Whether `object` is this container or one of its descendants.
  bool contains(const DisplayObject& object) const;

  /// Whether the children take pointer input (false: this container is the target for hits on
  /// any of them).
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  Rect localBounds() const override;

 protected:
  explicit Container(Kind kind) : DisplayObject(kind) {}
  /// Called when a child was added or removed by anyone (clips track their timeline children).
  virtual void childRemoved(const DisplayObject& child) {}

 private:
  friend class DisplayObject;
  void attach(DisplayObjectPtr child, int index);
  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace engine::display
