/*
 * Builds a table of four items that share two places: items 1 and 2 stand left and right, and
 * items 3 and 4 later take over the same spots.
 */
#include "game/brisko1/level6.h"

#include "game/brisko1/bowl_station.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;
using kit::SequencerRow;

kit::StationParams level6Params() {
  kit::StationParams p = bowlStation();
  constexpr kit::Point kLeft{850, 580}, kRight{1060, 580};
  ItemSpec bottle = ItemSpec::of(ItemKind::TiltPour, kLeft);
  bottle.bottle = true;
  p.items = {ItemSpec::of(ItemKind::TiltPour, kLeft), ItemSpec::of(ItemKind::TiltPour, kRight),
             bottle, ItemSpec::of(ItemKind::DropIn, kRight)};
  p.intro = {{"item1", kLeft, 0.5}, {"item2", kRight, 0.5}};
  // Items 1 and 2 have to be gone before 3 and 4 slide in, as both pairs stand on the same two
  // points.
  SequencerRow swap;
  swap.after = 2;
  swap.inTurn = true;
  swap.fade = {"item1", "item2"};
  swap.slides = {{"item3", kLeft, 0.5}, {"item4", kRight, 0.5}};
  swap.offer = 3;
  p.sequence = {
      {.after = 1, .block = false, .offer = 2}, swap, {.after = 3, .block = false, .offer = 4}};
  p.mixOverlayFrame = 5;
  p.mixEndFrame = level6::kEndFrame;
  p.mixEndExact = true;
  p.endFrame = level6::kEndFrame;
  return p;
}

}  // namespace game::brisko1
