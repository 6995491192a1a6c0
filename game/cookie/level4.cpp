/*
 * Supplies the values for cookie step 4 to the shared station, which runs the step; the mix and
 * the whole step end at the same bowl frame, 144.
 */
#include "game/cookie/level4.h"

namespace game::cookie {

using kit::DropAdvance;
using kit::ItemKind;
using Item = kit::ItemSpec;

kit::StationParams level4Params() {
  kit::StationParams p;
  p.mixOverlayFrame = 4;
  p.mixLoop = "mixer";
  p.mixEndFrame = 144;
  p.endFrame = 144;
  p.items = {
      Item::of(ItemKind::TiltPour, {700, 520}),
      Item::of(ItemKind::TiltPour, {711, 584}),
      Item::of(ItemKind::TiltPour, {698, 500}),
      Item::of(ItemKind::DropIn, {715, 550}, DropAdvance::MixingItem),
  };
  return p;
}

level4::level4() : Station("cookie.level4", level4Params()) {}

}  // namespace game::cookie
