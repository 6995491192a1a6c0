// Ice step 6: four tilt-pours, then a bowl of banana slices dropped in and mixed by holding.
// When the mix ends the step sets the step number to 7, so that the shell's raise by one leads to
// step 8 behind the recipe's break: there is no seventh ice step.
#pragma once

#include "game/kit/Station.h"

namespace game::ice {

class level6 : public kit::Station {
 public:
  level6();
  static kit::StationParams params();
  static constexpr int kMixEndFrame = 173;
  /// The step number written before the hand-over.
  static constexpr int kNextLev = 7;

  /// The end of the mix: the step number, then the hand-over.
  void mixEnd();
};

}  // namespace game::ice
