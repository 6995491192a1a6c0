// Step 9 of the second brisko recipe: the brush is dipped in the side bowl and laid in the bowl,
// which is mixed by holding a finger down; then a portion of sugar goes in.
#pragma once

#include "game/kit/dip_station.h"

namespace game::brisko1 {

kit::StationParams level9Params();
/// The dip of item 1: the side bowl takes it fresh, the bowl takes it dipped.
kit::DipDropParams level9Dip();

class level9 : public kit::DipStation {
 public:
  level9() : DipStation("brisko1.level9", level9Params(), 1, level9Dip()) {}
};

}  // namespace game::brisko1
