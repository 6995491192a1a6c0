// The drop test every carried thing shares: the stage bounding boxes meet (touching edges count,
// since a child's finger rarely lands a box exactly inside).
#pragma once

#include "engine/display/display_object.h"

namespace game::kit {

inline bool boundsMeet(const engine::display::DisplayObject& a,
                       const engine::display::DisplayObject& b) {
  const auto p = a.getBounds(nullptr);
  const auto q = b.getBounds(nullptr);
  return p.x <= q.x + q.width && q.x <= p.x + p.width && p.y <= q.y + q.height &&
         q.y <= p.y + p.height;
}

}  // namespace game::kit
