// Cookie step 3: a spoon is taken from the jar three times and stirred in by a slow hold-to-mix,
// with three ingredients dropped in between.
#pragma once

#include "game/kit/Station.h"

namespace game::cookie {

class level3 : public kit::Station {
 public:
  level3();
  void tweenfun() override;
  void repeatfun1() override;
  /// Brings item `nxtVar` to its offer position unless it is the jar, then offers it.
  void startfun1() { twenf(); }
  /// Bowl frames 36 and 72: one frame on 800 ms later, then hold.
  void stepOnLater();

 private:
  std::shared_ptr<engine::display::Clip> spoon() const;
  engine::time::TimerId stepOn_ = 0;
};

kit::StationParams level3Params();

}  // namespace game::cookie
