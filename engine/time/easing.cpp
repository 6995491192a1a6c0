/*
 * Pure formulas that Tweens::update() uses to turn progress into eased progress; the elastic and
 * back curves leave the 0 to 1 range on the way.
 */
#include "engine/time/easing.h"

#include <cmath>

namespace engine::time::ease {

namespace {
constexpr double kTwoPi = 2 * M_PI;
}

double linear(double t) {
  return t;
}
double quadIn(double t) {
  return t * t;
}
double quadOut(double t) {
  return t * (2 - t);
}
double quadInOut(double t) {
  return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
double cubicIn(double t) {
  return t * t * t;
}
double cubicOut(double t) {
  double u = t - 1;
  return u * u * u + 1;
}
double cubicInOut(double t) {
  if (t < 0.5) return 4 * t * t * t;
  double u = 2 * t - 2;
  return 0.5 * u * u * u + 1;
}

double elasticOut(double t) {
  // The formula alone gives about 1.0005 at t = 1, so the ends are returned as exact values.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double p = 0.3, s = p / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

double elasticInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double p = 0.45, s = p / 4;
  double u = t * 2 - 1;
  if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * kTwoPi / p);
  return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
}

// Goes past the target to about 1.1 near t = 0.58, then comes back to 1.
double backOut(double t) {
  const double s = 1.70158;
  double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace engine::time::ease
