// Step 5 of the cupcake recipe: the oven with take-out. The tin of raw cupcakes goes into the
// oven, the oven bakes through one countdown, and the baked tin is carried out onto its place
// beside the oven; 800 ms later the step hands over.
#pragma once

#include "game/kit/oven_station.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::cake1 {

/// The cupcake oven's values; its oven stands at (360, 470), so the fixed hint points of the
/// step are given from there.
kit::OvenParams level5Params();
kit::OvenClipParams level5OvenClip();

class level5 : public kit::OvenStation {
 public:
  level5() : OvenStation("cake1.level5", level5Params()) {}
};

/// Registers "cake1.level5" and its oven clip "cake1.ovan".
void registerLevel5(engine::assets::ClassRegistry& registry);

}  // namespace game::cake1
