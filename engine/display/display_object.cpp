/*
 * Implements transforms, bounds, hit tests, callbacks, timers, destruction and event routing for
 * display objects. An object stores local values and a raw parent pointer; world matrix, world
 * alpha, stage and context are found by climbing the parents on each call, so moving a subtree
 * needs no invalidation. Bounds, leaf hits and rendering go the other way, recursing through
 * children with a matrix built up on the way. destroy detaches the object first, then ends its
 * whole subtree.
 */
#include "engine/display/display_object.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/display/container.h"
#include "engine/display/display_context.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace engine::display {

namespace {

// Bounds of `o` and its subtree under `m` (local to target space), leaf by leaf so rotated
// children give tight boxes.
Rect boundsUnder(const DisplayObject& o, const Matrix& m) {
  if (!o.isContainer()) return m.applyBounds(o.localBounds());
  Rect r;
  bool any = false;
  for (const auto& c : static_cast<const Container&>(o).children()) {
    Rect cb = boundsUnder(*c, m * c->matrix());
    // Empty children must not stretch the union. Visibility is not consulted, so hidden children
    // count.
    if (cb.empty()) continue;
    r = any ? r.united(cb) : cb;
    any = true;
  }
  if (!any) {
    // With nothing to measure, the result is a zero-size box at the container's transformed
    // origin.
    Point p = m.apply(0, 0);
    return {p.x, p.y, 0, 0};
  }
  return r;
}

// Whether a visible leaf of `o` covers the stage point.
bool leafHit(const DisplayObject& o, const Matrix& world, double sx, double sy) {
  if (!o.visible()) return false;
  if (!o.isContainer()) {
    // Tested in the leaf's own space, so a rotated leaf is hit by its turned rectangle, not by the
    // larger upright box around it.
    Point lp = world.inverted().apply(sx, sy);
    return o.localBounds().contains(lp.x, lp.y);
  }
  for (const auto& c : static_cast<const Container&>(o).children())
    if (leafHit(*c, world * c->matrix(), sx, sy)) return true;
  return false;
}

// Alpha multiplies downwards: 0.5 inside a 0.5 parent arrives as 0.25. When enter returns false
// the children are skipped but leave still follows; an invisible object gets neither call.
void walkFrom(const DisplayObject& o, const Matrix& parentWorld, double parentAlpha,
              RenderVisitor& v) {
  if (!o.visible()) return;
  Matrix world = parentWorld * o.matrix();
  double alpha = parentAlpha * o.alpha();
  if (v.enter(o, world, alpha) && o.isContainer()) {
    // Copy: a visitor must not change the tree, but a copy keeps a mistake from crashing.
    auto children = static_cast<const Container&>(o).children();
    for (const auto& c : children) walkFrom(*c, world, alpha, v);
  }
  v.leave(o);
}

}  // namespace

DisplayObject::DisplayObject(Kind kind) : kind_(kind) {}

DisplayObject::~DisplayObject() = default;

std::shared_ptr<Container> DisplayObject::parentShared() const {
  if (!parent_) return nullptr;
  // The parent must already be owned by a shared_ptr, or shared_from_this throws.
  return std::static_pointer_cast<Container>(parent_->shared_from_this());
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The kind check makes the downcast valid; any other topmost kind means off the stage.
  return o->kind_ == Kind::Stage ? const_cast<Stage*>(static_cast<const Stage*>(o)) : nullptr;
}

DisplayContext* DisplayObject::context() const {
  Stage* s = stage();
  DisplayContext* c = s ? s->context() : nullptr;
  return c ? c : DisplayContext::current();
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_ && o->parent_->kind_ != Kind::Stage) o = o->parent_;
  return o;
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

std::string DisplayObject::path() const {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = this; o && o->kind_ != Kind::Stage; o = o->parent_)
    chain.push_back(o);
  // chain.back() is the root (or the topmost ancestor off the stage): paths start below it.
  std::string out;
  // Goes from the top down and leaves out the root: for main > bowl > bowlhit the path is
  // "bowl.bowlhit", the form find() takes when called on main. A root alone gives its own name.
  for (size_t i = chain.size(); i-- > 0;) {
    if (i == chain.size() - 1 && chain.size() > 1) continue;
    if (!out.empty()) out += '.';
    out += chain[i]->name_;
  }
  return out;
}

void DisplayObject::markTransformDirty() {
  matrixDirty_ = true;
}

void DisplayObject::setX(double v) {
  x_ = v;
  matrixDirty_ = true;
}
void DisplayObject::setY(double v) {
  y_ = v;
  matrixDirty_ = true;
}
void DisplayObject::setPosition(double x, double y) {
  x_ = x;
  y_ = y;
  matrixDirty_ = true;
}
void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  matrixDirty_ = true;
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  matrixDirty_ = true;
}
// Keeps the angle above -180 and up to 180: 270 becomes -90, and -180 becomes 180. NaN and
// infinity leave the old angle.
void DisplayObject::setRotation(double deg) {
  if (!std::isfinite(deg)) return;
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  rotation_ = r;
  matrixDirty_ = true;
}

// Rebuilt on first use after a change, so code that writes a transform field must also set
// matrixDirty_.
const Matrix& DisplayObject::matrix() const {
  if (matrixDirty_) {
    matrix_ = Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
    matrixDirty_ = false;
  }
  return matrix_;
}

Matrix DisplayObject::worldMatrix() const {
  Matrix m = matrix();
  // Ancestors multiply from the left, so a point passes through the object's own transform first
  // and the outermost one last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

double DisplayObject::worldAlpha() const {
  double a = alpha_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha_;
  return a;
}

// A mask with a parent is placed by its own ancestors; one without is placed inside this object's
// space and follows it.
Matrix DisplayObject::maskWorldMatrix() const {
  if (!mask_) return worldMatrix();
  if (mask_->parent_) return mask_->worldMatrix();
  return worldMatrix() * mask_->matrix();
}

// Measured in the parent's space, with this object's own scale and rotation included.
double DisplayObject::width() const {
  return boundsUnder(*this, matrix()).width;
}
double DisplayObject::height() const {
  return boundsUnder(*this, matrix()).height;
}

// Divides by the width at scale 1 under the present rotation: an unrotated object 50 wide set to
// 100 gets scaleX 2, or -2 if mirrored. Without a width there is no ratio, and nothing changes.
void DisplayObject::setWidth(double w) {
  double lw = boundsUnder(*this, Matrix::fromTransform(0, 0, 1, 1, rotation_)).width;
  if (lw <= 0) return;
  setScaleX((scaleX_ < 0 ? -1 : 1) * w / lw);
}
void DisplayObject::setHeight(double h) {
  double lh = boundsUnder(*this, Matrix::fromTransform(0, 0, 1, 1, rotation_)).height;
  if (lh <= 0) return;
  setScaleY((scaleY_ < 0 ? -1 : 1) * h / lh);
}

Rect DisplayObject::localBounds() const {
  return {};
}

Rect DisplayObject::transformedBounds(const Matrix& m) const {
  return boundsUnder(*this, m);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix m = worldMatrix();
  // Goes from object to stage, then back into the target's space; a null target leaves stage
  // coordinates.
  if (targetSpace) m = targetSpace->worldMatrix().inverted() * m;
  return boundsUnder(*this, m);
}

// Takes stage coordinates. Without shapeFlag the box around the whole subtree decides, gaps
// included; with it, a visible leaf must cover the point.
bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(sx, sy);
  return leafHit(*this, worldMatrix(), sx, sy);
}

// Compares upright stage boxes, so rotated objects can hit while their outlines are apart.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

void DisplayObject::startDrag(bool lockCenter) {
  Stage* s = stage();
  if (!s) {
    engine::log::debug("[Display] startDrag on an object off the stage: " + name_);
    return;
  }
  s->beginDrag(*this, lockCenter);
}

void DisplayObject::stopDrag() {
  // An object already off the stage has no stage() to ask, so the context is told as well.
  if (auto* c = context()) c->endDrag(*this);
  if (Stage* s = stage()) s->endDrag(*this);
}

bool DisplayObject::dragging() const {
  Stage* s = stage();
  return s && s->dragged().get() == this;
}

// Keeps one entry per name. An empty function stays stored, but hasCallback and call treat it as
// absent.
void DisplayObject::setCallback(std::string name, std::function<void()> fn) {
  for (auto& c : callbacks_) {
    if (c.name == name) {
      c.fn = std::move(fn);
      return;
    }
  }
  callbacks_.push_back({std::move(name), std::move(fn)});
}

bool DisplayObject::hasCallback(std::string_view name) const {
  for (auto& c : callbacks_)
    if (c.name == name && c.fn) return true;
  return false;
}

bool DisplayObject::call(std::string_view name) {
  for (auto& c : callbacks_) {
    if (c.name == name && c.fn) {
      auto keep = weak_from_this().lock();  // the callback may remove this object
      // A copy, because the callback may replace or clear the stored one; returning right after it
      // avoids reading a changed vector.
      auto fn = c.fn;
      fn();
      return true;
    }
  }
  engine::log::debug("[Display] no callback " + std::string(name) + " on " +
                     (name_.empty() ? std::string("(unnamed)") : name_));
  return false;
}

namespace {
// Starting a timer without a context aborts the process, whereas clearTimer then does nothing.
DisplayContext& requireContext(const DisplayObject& o) {
  DisplayContext* c = o.context();
  if (!c) {
    std::fprintf(stderr, "engine::display: a timer was started with no game running\n");
    std::abort();
  }
  return *c;
}
}  // namespace

uint64_t DisplayObject::setTimeout(double ms, std::function<void()> fn) {
  return requireContext(*this).setTimeout(ms, std::move(fn), guard());
}

uint64_t DisplayObject::setInterval(double ms, std::function<void()> fn) {
  return requireContext(*this).setInterval(ms, std::move(fn), guard());
}

void DisplayObject::clearTimer(uint64_t id) {
  if (auto* c = context()) c->cancelTimer(id);
}

// Marked dead first, so a repeated call returns at once. Children are ended in place and keep
// their parent links.
void DisplayObject::destroyTree() {
  if (lifetime_.dead()) return;
  lifetime_.kill();
  removeAllListeners();
  callbacks_.clear();
  if (auto* c = context()) c->cancelTweens(*this);
  if (isContainer()) {
    auto children = static_cast<Container*>(this)->children();
    for (auto& c : children) c->destroyTree();
  }
}

// Detaching comes before destroyTree clears the listeners, so removed-from-stage listeners still
// run.
void DisplayObject::destroy() {
  auto keep = weak_from_this().lock();
  // Always leaves its parent, also when destroyed before and added again since, so a loop
  // "destroy the last child while there are children" ends.
  removeFromParent();
  if (lifetime_.dead()) return;
  stopDrag();
  destroyTree();
}

bool DisplayObject::dispatchEvent(events::Event& event) {
  using events::DispatchAccess;
  using events::Phase;
  // Fix the path before any listener runs; hold every object on it alive (an ancestor still in
  // its constructor has no owner yet and cannot be held, but cannot die either).
  std::vector<DisplayObject*> ancestors;
  std::vector<std::shared_ptr<DisplayObject>> keep;
  for (Container* p = parent_; p; p = p->parent_) {
    ancestors.push_back(p);
    if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
  }
  auto self = weak_from_this().lock();
  DispatchAccess::reset(event);
  DispatchAccess::setTarget(event, this);
  // The list is nearest first, so capture reads it backwards. For a target in A in B the order is
  // B, A, target, then A, B if the event bubbles.
  for (size_t i = ancestors.size(); i-- > 0;) {
    ancestors[i]->invokeListeners(event, Phase::Capture);
    if (event.propagationStopped()) return !event.isDefaultPrevented();
  }
  invokeListeners(event, Phase::Target);
  if (event.propagationStopped() || !event.bubbles()) return !event.isDefaultPrevented();
  for (DisplayObject* a : ancestors) {
    a->invokeListeners(event, Phase::Bubble);
    if (event.propagationStopped()) break;
  }
  return !event.isDefaultPrevented();
}

// Starts from the parent's world values, so a subtree walked alone lands where a full walk puts
// it. The visibility of ancestors is not checked.
void walk(const DisplayObject& root, RenderVisitor& visitor) {
  Matrix parentWorld;
  double parentAlpha = 1;
  if (root.parent()) {
    parentWorld = root.parent()->worldMatrix();
    parentAlpha = root.parent()->worldAlpha();
  }
  walkFrom(root, parentWorld, parentAlpha, visitor);
}

}  // namespace engine::display
