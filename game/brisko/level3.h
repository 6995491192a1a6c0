// Step 3 of the brisko recipe: the first dough. Eight ingredients two at a time beside one
// bowl: sugar, the milk bottle, flour, honey and the oil bottle are poured by tilting, butter and
// yeast dropped in and mixed by holding a finger down, and the spoon stirred round the bowl until
// the stir meter is full.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko {

/// The step's table: items, pour spot, hints, mixes ending exactly at 140 and 255, the stir
/// from 255 (98 counted moves, then 356) and the pairs changing after items 2, 4, 6 and 7.
kit::StationParams level3Params();

class level3 : public kit::Station {
 public:
  level3() : Station("brisko.level3", level3Params()) {}
};

}  // namespace game::brisko
