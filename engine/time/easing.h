// Easing functions: plain functions of progress t in [0, 1] to eased progress (0 -> 0, 1 -> 1).
#pragma once

namespace engine::time {

using Easing = double (*)(double t);

namespace ease {
double linear(double t);
/// Quadratic ease-out: the default of every tween.
double quadOut(double t);
double quadIn(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
/// Elastic in-out (amplitude 1, period 0.45): overshoots on both ends.
double elasticInOut(double t);
double elasticOut(double t);
double backOut(double t);
}  // namespace ease

}  // namespace engine::time
