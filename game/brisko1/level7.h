// Second brisko step 7: a bowl station with six items in order: two tilt-pours, the shaker
// worked by four shakes, a drop-in mixed by a hold, a third tilt-pour and a second drop-in mixed
// by a longer hold. The used items leave in groups (items 1 to 3, then 4 and 5).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/kit/Station.h"

namespace game::brisko1 {

kit::StationParams level7Params();

class level7 : public kit::Station {
 public:
  level7();

  void repeatfun1() override;

 private:
  /// The used group fades out (0.5 s) and is hidden when the last of it has faded; then each
  /// of `slides` comes in after the other (0.5 s each) and item `next` is offered.
  void swapGroup(std::vector<std::string> fade, std::vector<std::pair<int, kit::Point>> slides,
                 int next);
  void slideIn(std::vector<std::pair<int, kit::Point>> slides, size_t k, int next);
};

}  // namespace game::brisko1
