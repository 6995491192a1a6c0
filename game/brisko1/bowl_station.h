// What the second brisko's bowl stations share: the intro after 500 ms, the hint 120 above the
// bowl while an item is carried, the floor shadow `shadowobj`, the pour spot 100 right of and 150
// above the bowl, shakers and eggs turned to -120 degrees, and the recipe's overlay `dis_screen3`.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams bowlStation();

}  // namespace game::brisko1
