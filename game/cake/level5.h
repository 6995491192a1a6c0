// Cake step 5: the batter is tilted into two cake tins side by side, first the right one, then
// the left one; the jug shows half of its batter after the first pour and none after the second.
#pragma once

#include "game/kit/Station.h"

namespace game::cake {

kit::StationParams level5Params();

class level5 : public kit::Station {
 public:
  level5();
  void tweenfun() override;
  void repeatfun1() override;

  int cnt = 1;  ///< the next pour: 1, then 2; 3 when both are done

 protected:
  void startfun() override;

 private:
  /// Hint, parking place and used place of pour `k`, as offsets from the bowl where it stands.
  void aimAt(int k);
  bool introDone_ = false;
};

}  // namespace game::cake
