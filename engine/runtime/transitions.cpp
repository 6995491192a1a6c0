/*
 * Each transition puts the clip or its mask into the starting state at once, then hands the way to
 * the end state to the runtime's tweens and returns that tween's id. A null clip gives 0, changes
 * nothing and does not call onDone. The end state of a zoom or a flight is read from the clip
 * before it is changed, so the clip must have its final scale or place when the call is made.
 */
#include "engine/runtime/transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"

namespace engine::time {

using display::DisplayObject;

TweenId iris(Runtime& rt, const std::shared_ptr<DisplayObject>& clip, Direction direction,
             TransitionOptions options) {
  if (!clip) return 0;
  display::Rect b = clip->localBounds();
  if (b.empty()) {
    // Nothing to measure yet: cover the stage as seen from the clip.
    display::Point tl = clip->globalToLocal({0, 0});
    display::Point br = clip->globalToLocal({display::Stage::kWidth, display::Stage::kHeight});
    b = {std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x), std::abs(br.y - tl.y)};
  }
  double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
  // Half the diagonal is the smallest radius whose circle covers the bounds: for 60 by 80 it is
  // hypot(30, 40) = 50. The circle is drawn with radius 1, so the mask's scale is the radius.
  double radius = std::hypot(b.width / 2, b.height / 2);
  auto mask = std::make_shared<display::Shape>();
  mask->fillCircle(0, 0, 1, 0xFFFFFFFF);
  mask->setPosition(cx, cy);
  double from = direction == Direction::Out ? radius : 0;
  double to = direction == Direction::Out ? 0 : radius;
  mask->setScale(from);
  clip->setMask(mask);
  std::weak_ptr<DisplayObject> weakClip = clip;
  std::weak_ptr<DisplayObject> weakMask = mask;
  auto done = std::move(options.onDone);
  return rt.tweens().to(mask, options.seconds, {{Prop::ScaleX, to}, {Prop::ScaleY, to}},
                        {.easing = options.easing,
                         .onComplete =
                             [weakClip, weakMask, done] {
                               auto c = weakClip.lock();
                               // A later iris may have given the clip another mask, which this
                               // completion must leave in place.
                               if (c && c->mask() == weakMask.lock()) c->setMask(nullptr);
                               if (done) done();
                             },
                         .guard = clip->guard()});
}

TweenId zoomIn(Runtime& rt, const std::shared_ptr<DisplayObject>& clip, TransitionOptions options) {
  if (!clip) return 0;
  double sx = clip->scaleX(), sy = clip->scaleY();
  clip->setScaleX(0);
  clip->setScaleY(0);
  return rt.tweens().to(clip, options.seconds, {{Prop::ScaleX, sx}, {Prop::ScaleY, sy}},
                        {.easing = options.easing, .onComplete = std::move(options.onDone)});
}

TweenId flyIn(Runtime& rt, const std::shared_ptr<DisplayObject>& clip, FlyFrom from,
              TransitionOptions options) {
  if (!clip) return 0;
  display::Rect b = clip->getBounds(nullptr);
  double x = clip->x(), y = clip->y();
  double sx = x, sy = y;
  switch (from) {
    case FlyFrom::Left:
      // A clip at x 100 whose bounds end at 180 starts at -80, with its right edge at 0.
      sx = x - b.right();
      break;
    case FlyFrom::Right:
      sx = x + (display::Stage::kWidth - b.x);
      break;
    case FlyFrom::Top:
      sy = y - b.bottom();
      break;
    case FlyFrom::Bottom:
      sy = y + (display::Stage::kHeight - b.y);
      break;
  }
  clip->setPosition(sx, sy);
  return rt.tweens().to(clip, options.seconds, {{Prop::X, x}, {Prop::Y, y}},
                        {.easing = options.easing, .onComplete = std::move(options.onDone)});
}

}  // namespace engine::time
