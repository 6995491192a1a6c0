// Second brisko step 7: a bowl station with six items in order: two tilt-pours, the shaker
// worked by four shakes, a drop-in mixed by a hold, a third tilt-pour and a second drop-in mixed
// by a longer hold. The used items leave in groups (items 1 to 3, then 4 and 5).
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level7Params();

class level7 : public kit::Station {
 public:
  level7() : Station("brisko1.level7", level7Params()) {}
};

}  // namespace game::brisko1
