// Ice steps 4 and 5: two tilt-pours each, on layouts of their own. After the first pour a short
// pause with the input blocker; both used items stay at home in their used frame.
#pragma once

#include <string_view>

#include "game/kit/Station.h"

namespace game::ice {

/// The table both steps share.
kit::StationParams twoPoursParams();

class TwoPours : public kit::Station {
 public:
  explicit TwoPours(std::string_view clipName) : Station(clipName, twoPoursParams()) {}
  static constexpr int kEndFrame = 80;
};

class level4 : public TwoPours {
 public:
  level4() : TwoPours("ice.level4") {}
};

class level5 : public TwoPours {
 public:
  level5() : TwoPours("ice.level5") {}
};

}  // namespace game::ice
