/*
 * Works out what a clip's timeline prescribes at a given frame: the state of a placed instance,
 * whether the timeline sets that state there, and which label applies. All of it is computed from
 * the data alone, with no playhead kept here.
 */
#include "engine/display/timeline.h"

#include <cmath>

namespace engine::display {

namespace {
double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
}  // namespace

InstanceState Placement::stateAt(Frame f) const {
  // Without keys the instance gets the default state: at the origin, unscaled and opaque.
  if (keys.empty()) return {};
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].frame <= f) ++i;
  const Keyframe& k = keys[i];
  // The state holds unchanged without a tween, after the last key, or exactly on a key.
  if (!k.tween || i + 1 >= keys.size() || f == k.frame) return k.state;
  const Keyframe& n = keys[i + 1];
  // The next key lies after f, so the divisor is not zero. With keys at 10 and 20, frame 15 gives
  // t = 0.5.
  double t = double(f.number() - k.frame.number()) / double(n.frame.number() - k.frame.number());
  // Starting from a copy leaves `visible` at the earlier key's value for the whole tween.
  InstanceState s = k.state;
  s.x = lerp(k.state.x, n.state.x, t);
  s.y = lerp(k.state.y, n.state.y, t);
  s.scaleX = lerp(k.state.scaleX, n.state.scaleX, t);
  s.scaleY = lerp(k.state.scaleY, n.state.scaleY, t);
  s.alpha = lerp(k.state.alpha, n.state.alpha, t);
  // Rotation turns the short way round, as the editor's motion tweens do.
  double d = std::remainder(n.state.rotation - k.state.rotation, 360.0);
  // From 350 to 10 degrees, d is 20 rather than -340, so halfway gives 360; the result is not
  // folded back into 0..360.
  s.rotation = k.state.rotation + d * t;
  return s;
}

// Frames that merely hold a key's state return false. With a plain key at 1, a tween key at 10 and
// a last key at 20, frames 2 to 9 are false and 10 to 20 true.
bool Placement::drivesAt(Frame f) const {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].frame == f) return true;
    bool inTween =
        keys[i].tween && i + 1 < keys.size() && keys[i].frame < f && f < keys[i + 1].frame;
    if (inTween) return true;
  }
  return false;
}

std::optional<Frame> Timeline::frameOfLabel(std::string_view label) const {
  for (const auto& [name, frame] : labels)
    if (name == label) return frame;
  return std::nullopt;
}

std::string Timeline::labelAt(Frame f) const {
  const std::pair<std::string, Frame>* best = nullptr;
  // Labels may be in any order; when two share a frame, the first listed wins.
  for (const auto& l : labels)
    if (l.second <= f && (!best || l.second > best->second)) best = &l;
  return best ? best->first : std::string();
}

}  // namespace engine::display
