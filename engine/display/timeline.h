// Timeline data: the immutable description of a clip's frames (frame count, labels, the
// instances that each layer places over spans of frames, and frame scripts as small commands).
// Clips share one Timeline and keep their own playhead. Clip data files (docs/clip-format.md)
// load into this; tests and C++ code may build one directly.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {

/// A 1-based frame number. Frame 0 does not exist; a Frame is always >= 1 when valid.
class Frame {
 public:
  constexpr Frame() = default;
  constexpr explicit Frame(int number) : n_(number) {}
  constexpr int number() const { return n_; }
  constexpr auto operator<=>(const Frame&) const = default;
  constexpr Frame next() const { return Frame(n_ + 1); }
  constexpr Frame prev() const { return Frame(n_ - 1); }

 private:
  int n_ = 1;
};

/// Properties a timeline sets on an instance at a keyframe.
struct InstanceState {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

/// A keyframe of a placement: the state from `frame` on; with `tween`, the state is interpolated
/// linearly (rotation the short way) towards the next keyframe of the same placement.
struct Keyframe {
  Frame frame;
  InstanceState state;
  bool tween = false;
};

/// One instance placed on one layer for the frames first..last: it persists over the span and
/// is removed when the playhead leaves it. `symbol` names what to make (a registered class, a
/// clip of the library or a vector symbol).
struct Placement {
  int layer = 0;  ///< 0 is the back layer
  std::string symbol;
  std::string name;  ///< the instance name
  Frame first;
  Frame last;
  std::vector<Keyframe> keys;  ///< sorted by frame; keys.front().frame == first
  /// The state at frame f (first <= f <= last).
  InstanceState stateAt(Frame f) const;
  /// Whether f is the first frame of a keyframe or inside a tween (the timeline sets the state).
  bool drivesAt(Frame f) const;
};

/// One command of a frame script.
struct ScriptCommand {
  enum class Op { Stop, Play, GotoAndStop, GotoAndPlay, NextFrame, PrevFrame, Sound, Call };
  /// Who a Call reaches: the clip itself, its parent, the root, or the root's step screen.
  enum class Target { Self, Parent, Root, Screen };
  Op op = Op::Stop;
  Frame frame;        ///< goto target when `label` is empty
  std::string label;  ///< goto target label; for Sound the sound id; for Call the callback name
  Target target = Target::Parent;
};

struct Timeline {
  std::string name;  ///< the clip's library name, for messages
  int totalFrames = 1;
  std::vector<std::pair<std::string, Frame>> labels;
  std::vector<Placement> placements;                  ///< sorted by layer, then first frame
  std::map<int, std::vector<ScriptCommand>> scripts;  ///< frame number -> commands

  std::optional<Frame> frameOfLabel(std::string_view label) const;
  /// The label of the frame itself or of the nearest labelled frame before it ("" if none).
  std::string labelAt(Frame f) const;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace engine::display
