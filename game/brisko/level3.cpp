/*
 * Describes the eight-item dough station as data: the items in order of use, the mix and stir end
 * frames, and the rows that swap the pairs.
 */
#include "game/brisko/level3.h"

#include "game/brisko/bowls.h"

namespace game::brisko {

kit::StationParams level3Params() {
  using kit::ItemKind;
  kit::StationParams p = briskoStation();
  p.shadowName = "shadowobj";
  auto item = [](ItemKind kind, kit::Point at) {
    kit::ItemSpec s = kit::ItemSpec::of(kind, at);
    s.enters = false;  // the pairs slide in by the intro and the rows
    return s;
  };
  kit::ItemSpec milk = item(ItemKind::TiltPour, kRightPlace);
  milk.bottle = true;
  kit::ItemSpec oil = item(ItemKind::TiltPour, kRightPlace);
  oil.bottle = true;
  kit::ItemSpec spoon = item(ItemKind::Stir, kLeftPlace);
  spoon.stir = stirTo(356);
  // Position gives the number the rows use, so the order matters: items 3 and 4 slide to the left
  // and right, matching the places given here.
  p.items = {item(ItemKind::TiltPour, kLeftPlace), milk,
             item(ItemKind::TiltPour, kLeftPlace), item(ItemKind::DropIn, kRightPlace),
             item(ItemKind::TiltPour, kLeftPlace), oil,
             item(ItemKind::DropIn, kLeftPlace),   spoon};
  // One end frame for each of the two dropped-in items, 4 and 7.
  p.mixEndFrames = {140, 255};
  p.intro = {{"item1", kLeftPlace}, {"item2", kRightPlace}};
  p.sequence = pairRows({{2, {3, 4}}, {4, {5, 6}}, {6, {7}}, {7, {8}}}, 8);
  return p;
}

}  // namespace game::brisko
