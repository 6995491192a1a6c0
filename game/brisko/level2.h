// Step 2 of the brisko recipe: the egg. One egg is taken from the tray, stays on the finger
// until it is let go over the bowl, waits on the rim with the shake hint, and two shake pairs
// crack it in.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko {

/// The step's table: the bowl and the tray slide in, the egg a portion that shakes in from
/// bowl + (50, -60) turned -120, the hand-over after the bowl's last frame.
kit::StationParams level2Params();

class level2 : public kit::Station {
 public:
  level2() : Station("brisko.level2", level2Params()) {}
};

}  // namespace game::brisko
