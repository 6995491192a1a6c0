// Ice step 6: four tilt-pours, then a bowl of banana slices dropped in and mixed by holding.
// When the mix ends the step sets the step number to 7, so that the shell's raise by one leads to
// step 8 behind the recipe's break: there is no seventh ice step.
#pragma once

#include "game/kit/Station.h"

namespace game::ice {

class level6 : public kit::Station {
 public:
  level6();
  void repeatfun1() override;
  static kit::StationParams params();
  static constexpr int kMixEndFrame = 173;
  static constexpr int kDropFrom = 140;
  /// The step number written before the hand-over.
  static constexpr int kNextLev = 7;

 protected:
  void startfun() override;
  void customHit(int n) override;

 private:
  void mixEnd();
  engine::events::Connection item3Down_;
  bool mixEnded_ = false;
};

}  // namespace game::ice
