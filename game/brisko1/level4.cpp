#include "game/brisko1/level4.h"

#include "game/brisko1/bowl_station.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;

kit::StationParams level4Params() {
  kit::StationParams p = bowlStation();
  p.targetHintOffset = {0, -80};
  constexpr kit::Point kSugar{860, 590}, kBottle{1060, 560};
  ItemSpec sugar = ItemSpec::of(ItemKind::DropIn, kSugar);
  sugar.usedUp = true;
  ItemSpec oil = ItemSpec::of(ItemKind::TiltPour, kBottle);
  oil.bottle = true;
  oil.usedUp = true;
  p.intro = {{"item1", kSugar, 0.5}};
  p.items = {sugar, oil};
  // the bottle slides in behind no blocker once the sugar is in
  p.sequence = {{.after = 1, .block = false, .offer = 2}};
  p.endFrame = level4::kEndFrame;
  return p;
}

}  // namespace game::brisko1
