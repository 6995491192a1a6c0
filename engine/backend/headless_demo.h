// The demo scene: a clip with scripted frames (an intro whose spark flies and vanishes, a stop
// frame, a finish frame), a cookie to drag onto a drop target, tweens, and a showcase of what the
// renderer draws (SVG art with the hover glow, text in every script of the game at several sizes,
// an erased bitmap, an iris, a bitten plate, a tall HTML page). Its clip data is
// assets/demo/demo.clip.json; `cooking --root demo.Scene` shows it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/geometry.h"

namespace engine::assets {
class ClassRegistry;
}

namespace engine::backend::demo {

/// Where the showcase put its parts, in the parent's units, for tests that look at the frame.
struct Showcase {
  struct Text {
    std::string text;
    display::Rect rect;
  };
  std::vector<Text> texts;                           ///< each sample line's box
  std::shared_ptr<display::DisplayObject> glowItem;  ///< SVG art that glows under the pointer
  std::shared_ptr<display::DisplayObject> iris;      ///< a panel masked by a circle
  display::Rect bitmap;                              ///< a bitmap...
  display::Rect hole;                                ///< ...with this part erased
  display::Rect irisInside;                          ///< inside the iris' circle
  display::Rect irisOutside;                         ///< inside the panel, outside the circle
  display::Rect bite;                                ///< erased from the food's alpha mask
  display::Rect bitten;                              ///< food left beside the bite
  display::Rect page;                                ///< the visible window of the tall HTML page
};

/// The hover glow of touchable items: white, blur 5 x 5, strength 4, quality 4, outer.
display::GlowFilter hoverGlow();

/// Adds the showcase to `parent` (the stage's 1280 x 768 units). Its art comes from the runtime's
/// symbol library (the build's assets); the glow item starts glowing.
Showcase addShowcase(display::Container& parent);

/// Registers "demo.Scene" (the scene), "demo.Item" and "demo.Panel" (its parts).
void registerClasses(assets::ClassRegistry& registry);

}  // namespace engine::backend::demo
