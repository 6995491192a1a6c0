// Cake step 8: the cream spray. The can is carried onto the cakes, and holding a finger down
// sprays cream on the first cake, then, carried again, on the second.
#pragma once

#include <optional>

#include "game/kit/gestures/carry_slot.h"
#include "game/kit/gestures/hold_to_drive.h"
#include "game/kit/step_screen.h"

namespace game::cake {

class level8 : public kit::StepScreen {
 public:
  level8();
  /// The bowl's frame 71: the can is offered.
  void tkkkk();
  /// The spray layer's end frames (25, 50).
  void tweenfun();

  int cnt = 0;  ///< 3 while the first cake is to be sprayed, 4 for the second, 5 when done
  int nxtVar = 1;
  int str = 2;
  double posX = 0, posY = 0;
  std::shared_ptr<engine::display::Clip> dummy_mc;

 private:
  std::shared_ptr<engine::display::Clip> can() const {
    return childAs<engine::display::Clip>("item2");
  }
  std::shared_ptr<engine::display::Clip> bowl() const {
    return childAs<engine::display::Clip>("bowl");
  }
  void startfun();
  void itemfun1(engine::events::Event& e);
  /// The can set onto the cake: the spray starts.
  void onCake();
  void repeatfun1();

  kit::CarrySlot slot_;
  std::optional<kit::HoldToDrive> spray_;  ///< the spray of the cake being sprayed
};

}  // namespace game::cake
