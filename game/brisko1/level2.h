// Second brisko step 2: the butter dropped into the bowl, cut there, back home used; the step
// hands over 1000 ms after it is home. No gesture, no readings needed.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level2Params();

class level2 : public kit::Station {
 public:
  level2() : Station("brisko1.level2", level2Params()) {}
  static constexpr int kEndFrame = 14;
};

}  // namespace game::brisko1
