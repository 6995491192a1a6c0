// Step 7 of the cupcake recipe: the blender. Four fruits in a row, taken in any order, each
// dropped into the blender and blended with a tap on its button; the fill meter rises one stage
// per fruit.
#pragma once

#include "game/kit/blender_station.h"

namespace game::cake1 {

/// The cupcake blender's values on the kit's blender station.
kit::BlenderParams level7Params();

class level7 : public kit::BlenderStation {
 public:
  level7() : BlenderStation("cake1.level7", level7Params()) {}
};

}  // namespace game::cake1
