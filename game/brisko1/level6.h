// Second brisko step 6: milk and water poured by tilting, the vanilla bottle (open while carried)
// poured the same way, then the butter dropped in and mixed by a silent hold to frame 146. The
// first two go together once both are used; the step hands over 1000 ms after the butter is home.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level6Params();

class level6 : public kit::Station {
 public:
  level6() : Station("brisko1.level6", level6Params()) {}
  static constexpr int kMixFrame = 107;
  static constexpr int kEndFrame = 146;
};

}  // namespace game::brisko1
