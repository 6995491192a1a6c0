// Points, rectangles and the 2D affine matrix of the display tree (stage units, y downwards).
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::display {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

/// An axis-aligned rectangle. Width or height <= 0 is empty; empty rectangles take no part in
/// unions and never intersect.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Rect&) const = default;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return !(width > 0) || !(height > 0); }
  bool contains(double px, double py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  /// True when the two rectangles overlap with a positive area (touching edges do not).
  bool intersects(const Rect& o) const {
    if (empty() || o.empty()) return false;
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  /// The smallest rectangle holding both (an empty operand is ignored).
  Rect united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
};

/// The affine matrix [a c tx; b d ty; 0 0 1] mapping local to parent coordinates.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Matrix&) const = default;

  static Matrix identity() { return {}; }
  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  /// Scale, then rotate (degrees, clockwise on screen since y points down), then translate: the
  /// transform of a display object from its properties.
  static Matrix fromTransform(double x, double y, double scaleX, double scaleY,
                              double rotationDeg) {
    double r = rotationDeg * (M_PI / 180.0);
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point apply(double x, double y) const { return apply(Point{x, y}); }
  /// `*this` after `inner`: (this * inner)(p) = this(inner(p)).
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  double determinant() const { return a * d - b * c; }
  /// The inverse; a singular matrix (scale 0) inverts to one that maps everything to the origin.
  Matrix inverted() const {
    double det = determinant();
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// The bounding box of `r` after this transform (empty stays empty).
  Rect applyBounds(const Rect& r) const {
    if (r.empty()) return {apply(r.x, r.y).x, apply(r.x, r.y).y, 0, 0};
    Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()),
                  apply(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace engine::display
