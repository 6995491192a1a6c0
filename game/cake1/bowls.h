// Steps 3 and 6 of the cupcake recipe: the batter bowl (nine ingredients, seven tilted in and two
// dropped in and mixed) and the second bowl (four ingredients, the last mixed in). Both slide the
// bowl in, then their first four ingredients one after another, and offer each ingredient where
// it stands.
#pragma once

#include <string_view>

#include "game/kit/Station.h"

namespace game::cake1 {

/// The batter bowl's table.
kit::StationParams level3Params();
/// The second bowl's table.
kit::StationParams level6Params();

/// A cupcake bowl station: the intro slides of the bowl and the first four ingredients (1 s
/// each, one after another) run before the station offers its first ingredient.
class CupcakeBowl : public kit::Station {
 public:
  CupcakeBowl(std::string_view clipName, kit::StationParams params);
};

class level3 : public CupcakeBowl {
 public:
  level3() : CupcakeBowl("cake1.level3", level3Params()) {}
};

class level6 : public CupcakeBowl {
 public:
  level6() : CupcakeBowl("cake1.level6", level6Params()) {}
};

}  // namespace game::cake1
