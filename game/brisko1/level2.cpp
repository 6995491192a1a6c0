/*
 * Builds on bowlStation() and adds a single drop-in item, offered at the point its intro brings it
 * to.
 */
#include "game/brisko1/level2.h"

#include "game/brisko1/bowl_station.h"

namespace game::brisko1 {

kit::StationParams level2Params() {
  kit::StationParams p = bowlStation();
  constexpr kit::Point kPlace{1010, 600};
  p.intro = {{"item1", kPlace, 0.5}};
  p.items = {kit::ItemSpec::of(kit::ItemKind::DropIn, kPlace)};
  p.endFrame = level2::kEndFrame;
  return p;
}

}  // namespace game::brisko1
