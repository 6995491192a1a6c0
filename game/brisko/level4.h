// Step 4 of the brisko recipe: the chocolate dough. Six ingredients two at a time beside one
// bowl: flour, cocoa and milk poured by tilting, the salt shaker shaken four times over the bowl,
// butter dropped in and mixed by holding a finger down, and the whisk stirred round the bowl.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko {

/// The step's table: items, the shaker's rim place, the mix ending exactly at 225, the stir
/// from 225 (98 counted moves, then 325) and the pairs changing after items 2, 4 and 5.
kit::StationParams level4Params();

class level4 : public kit::Station {
 public:
  level4() : Station("brisko.level4", level4Params()) {}
};

}  // namespace game::brisko
