// Cake step 3: the blender. Milk and syrup are tilted into the blender, butter and sugar into the
// jug beside it, then strawberries, a banana, an egg and cocoa are dropped in, in any order; after
// every pour the player taps the blender's button.
#pragma once

#include "game/kit/blender_station.h"

namespace game::cake {

kit::BlenderParams level3Params();

class level3 : public kit::BlenderStation {
 public:
  level3() : BlenderStation("cake.level3", level3Params()) {}

 protected:
  void afterSegment(int segment) override;
};

}  // namespace game::cake
