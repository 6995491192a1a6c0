// Screen transitions over a clip, built on tweens: iris (a circular mask opening or closing),
// zoom (the clip grows from nothing to its full size) and fly-in (the clip flies to where it
// stands from outside the stage). Each ends by calling onDone and leaves the clip as it was
// before (mask removed, scale and position restored to their targets).
#pragma once

#include <functional>
#include <memory>

#include "engine/time/easing.h"
#include "engine/time/tweens.h"

namespace engine::display {
class DisplayObject;
}

namespace engine {
class Runtime;
}

namespace engine::time {

/// In: the content appears; Out: it disappears.
enum class Direction { In, Out };
/// Where a fly-in starts.
enum class FlyFrom { Left, Right, Top, Bottom };

struct TransitionOptions {
  double seconds = 1;
  Easing easing = ease::quadOut;
  std::function<void()> onDone{};
};

/// A circular mask centred on the clip's bounds closes (Out: from covering the bounds to nothing)
/// or opens (In). The mask is removed when the transition ends. Returns the tween's id.
TweenId iris(Runtime& rt, const std::shared_ptr<display::DisplayObject>& clip, Direction direction,
             TransitionOptions options = {});
/// The clip's scale goes from 0 to its current scale (elastic in-out unless told otherwise).
TweenId zoomIn(Runtime& rt, const std::shared_ptr<display::DisplayObject>& clip,
               TransitionOptions options = {.seconds = 1, .easing = ease::elasticInOut});
/// The clip flies to its current position from just outside the stage.
TweenId flyIn(Runtime& rt, const std::shared_ptr<display::DisplayObject>& clip, FlyFrom from,
              TransitionOptions options = {});

}  // namespace engine::time
