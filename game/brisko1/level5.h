// Second brisko step 5: four eggs, one at a time, from the tray to the egg bowl `bowl1`, each
// cracked in by two shakes. The tray stays and shows one egg fewer per take; the egg waits on the
// rim turned to -120 degrees (and keeps that turn on the finger from the second egg on). The step
// hands over 1000 ms after the fourth egg.
#pragma once

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level5Params();

class level5 : public kit::Station {
 public:
  level5() : Station("brisko1.level5", level5Params()) {}
  static constexpr int kEndFrame = 71;
};

}  // namespace game::brisko1
