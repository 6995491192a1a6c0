// Ice step 3: two bowls. The first takes a tilt-pour and a drop-in, then the finger mixes it;
// the bowl and its goods fade away, the second bowl slides in and takes one more tilt-pour; at
// the end both leave and a closing picture shows the first bowl again with four goods.
#pragma once

#include "game/kit/Station.h"

namespace game::ice {

class level3 : public kit::Station {
 public:
  level3();
  static kit::StationParams params();

  static constexpr int kMixEndFrame = 50;
  static constexpr int kClosingFrame = 52;
  static constexpr double kClosingMs = 4000;
  static constexpr engine::display::Point kItem5At{777, 556};
  static constexpr engine::display::Point kItem6At{797, 588};
  static constexpr engine::display::Point kBowl1At{504, 579};

  /// The first bowl (`bowl`: the mix and its closing picture are on it).
  std::shared_ptr<engine::display::Clip> firstBowl() const;
  /// The second bowl (`bowl1`).
  std::shared_ptr<engine::display::Clip> secondBowl() const;
};

}  // namespace game::ice
