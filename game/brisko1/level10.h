// Step 10 of the second brisko recipe: butter in and mixed by holding a finger down, two cups of
// milk from the bottle, then the raisins.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level10Params();

class level10 : public kit::Station {
 public:
  level10() : Station("brisko1.level10", level10Params()) {}
};

}  // namespace game::brisko1
