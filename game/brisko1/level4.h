// Second brisko step 4: the sugar dropped in, then the oil bottle, which opens when it is taken,
// poured by a tilt. Both are used up in the bowl; the bottle comes in once the sugar is in, and
// the step hands over 1000 ms after the pour.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level4Params();

class level4 : public kit::Station {
 public:
  level4() : Station("brisko1.level4", level4Params()) {}
  static constexpr int kEndFrame = 49;
};

}  // namespace game::brisko1
