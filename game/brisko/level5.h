// Step 5 of the brisko recipe: chocolate into the bowl. Four pieces are taken from the bar one
// at a time, each staying on the finger until it is let go over the bowl, which shows one piece
// more after each drop.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko {

/// The step's table: the bowl and the bar slide in, the bar a source that steps at each take,
/// "objectPut" at each take and drop, the bowl stepping one frame a drop, the bar offered again
/// until the bowl shows four pieces.
kit::StationParams level5Params();

class level5 : public kit::Station {
 public:
  level5();
};

}  // namespace game::brisko
