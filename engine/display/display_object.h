// DisplayObject: the base of everything in the display tree.
//
// Ownership: the tree owns its children through std::shared_ptr; parents are plain back pointers
// that the tree keeps right. Everything outside the tree holds a std::weak_ptr or the object's
// guard() (events::Guard), which expires when the object dies or is destroy()ed. Removal from the
// tree is immediate; the last reference of a removed object is released at the end of the turn,
// never inside a dispatch or a tick (the Runtime keeps removed objects alive until then).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/events/event_dispatcher.h"

namespace engine::display {

class DisplayContext;

class Container;
class Stage;

/// The kinds the renderer tells apart.
enum class Kind { Container, Clip, Stage, Shape, Bitmap, TextField };

/// A glow filter as the game sets it (parameters only; the renderer draws it).
struct GlowFilter {
  uint32_t color = 0xFF0000;  ///< RGB
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

class DisplayObject : public events::EventDispatcher,
                      public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Kind kind);
  ~DisplayObject() override;

  Kind kind() const { return kind_; }
  bool isContainer() const {
    return kind_ == Kind::Container || kind_ == Kind::Clip || kind_ == Kind::Stage;
  }

  // --- identity and place in the tree
  /// The instance name (children are found by it).
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Container* parent() const { return parent_; }
  std::shared_ptr<Container> parentShared() const;
  /// The stage when this object is on it, else nullptr.
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  /// The context that runs this object: its stage's when on a stage, else the current one
  /// (nullptr when no game runs).
  DisplayContext* context() const;
  /// The topmost ancestor below the stage (the game's root clip), or the topmost ancestor when
  /// off the stage; this object itself when it has no parent.
  DisplayObject* root();
  /// Removes this object from its parent, if any.
  void removeFromParent();
  /// The dotted instance-name path from the stage's root (e.g. "cont_mc.bgClip.item1").
  std::string path() const;

  // --- transform
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v), setScaleY(v); }
  /// Degrees, clockwise on screen; stored normalised to (-180, 180].
  double rotation() const { return rotation_; }
  void setRotation(double deg);
  /// Width and height of the bounds in the parent's space; setting them changes the scale.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  /// Local-to-parent matrix.
  const Matrix& matrix() const;
  /// Local-to-stage (world) matrix: the product of this and every ancestor's matrix.
  Matrix worldMatrix() const;
  Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
  Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }

  // --- appearance
  double alpha() const { return alpha_; }
  void setAlpha(double a) { alpha_ = a; }
  /// Product of the alphas of this object and its ancestors.
  double worldAlpha() const;
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> f) { filters_ = std::move(f); }
  /// The mask: only the parts of this object inside the mask's shape show (and take input). A mask
  /// in the tree is placed by its own world matrix; a mask with no parent is placed in this
  /// object's local space. nullptr removes it.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m) { mask_ = std::move(m); }
  /// World matrix of the mask as the renderer should use it (see setMask).
  Matrix maskWorldMatrix() const;

  // --- input
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  /// The hand-cursor flag (AS3 buttonMode + useHandCursor).
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool v) { handCursor_ = v; }
  bool buttonMode() const { return handCursor_; }
  void setButtonMode(bool v) { handCursor_ = v; }

  // --- geometry queries
  /// Bounds of this object and its children in `targetSpace`'s coordinates (nullptr: the
  /// stage's). Hidden objects and hidden children count too.
  Rect getBounds(const DisplayObject* targetSpace) const;
  /// Bounds of the content in this object's own space.
  virtual Rect localBounds() const;
  /// Bounds of this object's subtree with `m` mapping its local space to the wanted space.
  Rect transformedBounds(const Matrix& m) const;
  /// Whether the stage point lies inside this object's bounds (shapeFlag=false) or inside one of
  /// its visible leaves' bounds (shapeFlag=true).
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  /// Drop test: the stage-space bounding boxes of the two objects intersect (hidden ones too).
  bool hitTestObject(const DisplayObject& other) const;

  // --- drag
  /// Starts dragging this object with the pointer: lockCenter puts the registration point on the
  /// pointer; else the offset to the pointer is kept. Lasts until stopDrag(), also after the
  /// pointer is released. One object is dragged at a time.
  void startDrag(bool lockCenter = false);
  void stopDrag();
  bool dragging() const;

  // --- callbacks by name (used by frame scripts of clip data: "call tweenfun on the parent")
  /// Registers a callback that frame scripts can call by name. A later one replaces it.
  void setCallback(std::string name, std::function<void()> fn);
  /// Calls a named callback; returns false (and logs a debug line) when there is none.
  bool call(std::string_view name);
  bool hasCallback(std::string_view name) const;

  // --- timers bound to this object (dropped when it dies or is destroyed)
  /// A one-shot timer of the current runtime: `fn` runs after `ms` unless this object is gone.
  uint64_t setTimeout(double ms, std::function<void()> fn);
  /// A repeating timer of the current runtime, cancelled with this object.
  uint64_t setInterval(double ms, std::function<void()> fn);
  /// Cancels a timer of the current runtime (0 is ignored).
  void clearTimer(uint64_t id);

  // --- lifetime
  /// Expires with this object, or at destroy(): bind deferred calls to it.
  events::Guard guard() const { return lifetime_.guard(); }
  /// Ends this object and its subtree for good: removed from its parent, every listener dropped,
  /// every timer, tween and callback bound to it cancelled. Memory is freed at the end of the turn
  /// once no reference remains.
  void destroy();
  bool destroyed() const { return lifetime_.dead(); }

  /// Shared pointer of the right kind: obj->as<Clip>() (nullptr when it is not one).
  template <class T>
  std::shared_ptr<T> as() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  /// Propagates through the tree: capture (stage down to the parent), target, bubble (parent up
  /// to the stage, only for bubbling events). The path is fixed before the first listener runs.
  bool dispatchEvent(events::Event& event) override;

 protected:
  /// Called after this object joined (true) or left (false) the stage, before the events fire
  /// for the subtree. Clips start their first frame here.
  virtual void stageChanged(bool onStage) {}
  void markTransformDirty();

 private:
  friend class Container;
  friend class Stage;
  void setParent(Container* p) { parent_ = p; }
  void destroyTree();

  Kind kind_;
  std::string name_;
  Container* parent_ = nullptr;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool handCursor_ = false;
  mutable bool matrixDirty_ = false;
  mutable Matrix matrix_;
  std::vector<GlowFilter> filters_;
  std::shared_ptr<DisplayObject> mask_;
  struct NamedCallback {
    std::string name;
    std::function<void()> fn;
  };
  std::vector<NamedCallback> callbacks_;
  events::Lifetime lifetime_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// Walks the tree for drawing: enter() is called for every object in painting order (back to
/// front) with its world matrix and world alpha; return false to skip its children. leave() is
/// called after its children. Invisible objects are skipped with their subtree; masks that are
/// not in the tree are not walked (mask() and maskWorldMatrix() give them).
class RenderVisitor {
 public:
  virtual ~RenderVisitor() = default;
  virtual bool enter(const DisplayObject& object, const Matrix& world, double worldAlpha) = 0;
  virtual void leave(const DisplayObject& object) {}
};
void walk(const DisplayObject& root, RenderVisitor& visitor);

}  // namespace engine::display
