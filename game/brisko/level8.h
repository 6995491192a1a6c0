// Step 8 of the brisko recipe: the oven with take-out. The oven flies in, the braid goes in on
// its tray, bakes through one countdown, is carried out onto its place beside the oven, and the
// door is closed again; 800 ms after it has shut the step hands over.
#pragma once

#include "game/kit/oven_station.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::brisko {

/// Where the clip data puts the oven `ovan` and the tray's place; the step's fixed hint points
/// are given from there.
inline constexpr double kOvenX = 420, kOvenY = 460;
inline constexpr double kTrayPlaceX = 1036, kTrayPlaceY = 600;

kit::OvenParams level8Params();
kit::OvenClipParams level8OvenClip();

class level8 : public kit::OvenStation {
 public:
  level8() : OvenStation("brisko.level8", level8Params()) {}
};

/// Registers "brisko.level8" and its oven clip "brisko.ovan".
void registerLevel8(engine::assets::ClassRegistry& registry);

}  // namespace game::brisko
