// Cookie step 4: a bowl station of three tilt-pours and a mixing item.
#pragma once

#include "game/kit/Station.h"

namespace game::cookie {

class level4 : public kit::Station {
 public:
  level4();
};

kit::StationParams level4Params();

}  // namespace game::cookie
