#include "engine/display/stage.h"

#include <cmath>

#include "engine/log/log.h"

namespace engine::display {

namespace {

struct Hit {
  bool hit = false;                 // some geometry lies under the point
  DisplayObject* target = nullptr;  // the interactive object that takes it (nullptr: see through)
};

bool insideMask(const DisplayObject& o, double x, double y) {
  const auto& mask = o.mask();
  if (!mask) return true;
  Matrix mw = o.maskWorldMatrix();
  Point lp = mw.inverted().apply(x, y);
  return mask->transformedBounds(Matrix{}).contains(lp.x, lp.y);
}

// Geometry under the point, ignoring interactivity (for containers that keep their children's
// input: mouseChildren false).
// Whether a shape or bitmap drawn with `world` covers the stage point. One squashed to nothing
// (a scale of 0, as at the start of a zoom-in) covers no point; its inverse would map every
// point onto its origin.
bool covers(const DisplayObject& o, const Matrix& world, double x, double y) {
  const double det = world.determinant();
  if (det == 0 || !std::isfinite(det)) return false;
  Point lp = world.inverted().apply(x, y);
  return o.localBounds().contains(lp.x, lp.y);
}

bool geometryHit(const DisplayObject& o, const Matrix& world, double x, double y) {
  if (!o.visible() || !insideMask(o, x, y)) return false;
  if (!o.isContainer()) return covers(o, world, x, y);
  const auto& kids = static_cast<const Container&>(o).children();
  for (size_t i = kids.size(); i-- > 0;)
    if (geometryHit(*kids[i], world * kids[i]->matrix(), x, y)) return true;
  return false;
}

Hit hitAt(DisplayObject& o, const Matrix& world, double x, double y) {
  if (!o.visible() || !insideMask(o, x, y)) return {};
  if (!o.isContainer()) {
    if (!covers(o, world, x, y)) return {};
    // Text fields take input themselves; shapes and bitmaps belong to their container.
    bool interactive = o.kind() == Kind::TextField && o.mouseEnabled();
    return {true, interactive ? &o : nullptr};
  }
  auto& c = static_cast<Container&>(o);
  if (!c.mouseChildren()) {
    if (!c.mouseEnabled() || !geometryHit(c, world, x, y)) return {};
    return {true, &c};
  }
  const auto& kids = c.children();
  for (size_t i = kids.size(); i-- > 0;) {
    DisplayObject& k = *kids[i];
    Hit h = hitAt(k, world * k.matrix(), x, y);
    if (!h.hit) continue;
    if (h.target) return h;
    // A plain shape or bitmap of this container: the container takes the hit.
    if (!k.isContainer() && k.kind() != Kind::TextField)
      return {true, c.mouseEnabled() ? &c : nullptr};
    // A child without input (mouseEnabled false, e.g. a hint hand): look further down.
  }
  return {};
}

}  // namespace

Stage::Stage() : Container(Kind::Stage) {
  setName("stage");
}

Stage::~Stage() = default;

DisplayObjectPtr Stage::hitTarget(double x, double y) {
  Hit h = hitAt(*this, matrix(), x, y);
  if (h.target) return h.target->shared_from_this();
  return shared_from_this();
}

void Stage::beginDrag(DisplayObject& object, bool lockCenter) {
  drag_.object = object.weak_from_this();
  drag_.offsetX = drag_.offsetY = 0;
  if (!lockCenter && object.parent()) {
    Point p = object.parent()->globalToLocal({mouseX_, mouseY_});
    drag_.offsetX = object.x() - p.x;
    drag_.offsetY = object.y() - p.y;
  }
  updateDrag();
}

void Stage::endDrag(const DisplayObject& object) {
  if (drag_.object.lock().get() == &object) drag_ = {};
}

void Stage::updateDrag() {
  auto o = drag_.object.lock();
  if (!o || !o->parent() || o->stage() != this) return;
  Point p = o->parent()->globalToLocal({mouseX_, mouseY_});
  o->setPosition(p.x + drag_.offsetX, p.y + drag_.offsetY);
}

void Stage::send(std::string_view type, DisplayObject& target) {
  events::PointerEvent e(type, mouseX_, mouseY_);
  e.buttonDown = pointerDown_;
  target.dispatchEvent(e);
}

DisplayObjectPtr Stage::track(double x, double y) {
  mouseX_ = x;
  mouseY_ = y;
  updateDrag();
  return hitTarget(x, y);
}

void Stage::updateHover(const DisplayObjectPtr& target) {
  auto old = hover_.lock();
  if (old == target) return;
  hover_ = target;
  if (old && old->onStage()) send(events::MOUSE_OUT, *old);
  if (target && target->onStage()) send(events::MOUSE_OVER, *target);
}

void Stage::pointerDownAt(double x, double y) {
  auto self = shared_from_this();
  pointerDown_ = true;
  auto target = track(x, y);
  updateHover(target);
  pressed_ = target;
  send(events::MOUSE_DOWN, *target);
}

void Stage::pointerMoveTo(double x, double y) {
  auto self = shared_from_this();
  auto target = track(x, y);
  updateHover(target);
  send(events::MOUSE_MOVE, *target);
}

void Stage::pointerUpAt(double x, double y) {
  auto self = shared_from_this();
  pointerDown_ = false;
  auto target = track(x, y);
  // While dragging, the release reaches the dragged object (or the part of it under the pointer).
  if (auto d = drag_.object.lock(); d && d->stage() == this) {
    bool inside = d->isContainer() && static_cast<Container&>(*d).contains(*target);
    if (target != d && !inside) target = d;
  }
  send(events::MOUSE_UP, *target);
  auto pressed = pressed_.lock();
  pressed_.reset();
  if (pressed && pressed == target && target->onStage()) {
    send(events::CLICK, *target);
  }
  updateHover(hitTarget(x, y));
}

}  // namespace engine::display
