#include "game/ice/level4.h"

namespace game::ice {

kit::StationParams twoPoursParams() {
  kit::StationParams p;
  kit::ItemSpec pour = kit::ItemSpec::of(kit::ItemKind::TiltPour, {0, 0});
  pour.enters = false;
  p.items = {pour, pour};
  // After item 1 a pause of 0.5 s behind the blocker (item 1 stays at home, used); after item 2,
  // standing at the end frame, the hand-over.
  p.sequence = {{.after = 1, .block = true, .pauseMs = 500, .offer = 2},
                {.after = 2, .block = false, .handOver = true}};
  p.endFrame = TwoPours::kEndFrame;
  return p;
}

}  // namespace game::ice
