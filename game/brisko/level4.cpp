/*
 * Describes the six-item chocolate dough station as data, with the shaker parked at the rim and
 * the other items poured, dropped or stirred.
 */
#include "game/brisko/level4.h"

#include "game/brisko/bowls.h"

namespace game::brisko {

kit::StationParams level4Params() {
  using kit::ItemKind;
  kit::StationParams p = briskoStation();
  p.shadowName = "shadowobj";
  auto item = [](ItemKind kind, kit::Point at) {
    kit::ItemSpec s = kit::ItemSpec::of(kind, at);
    // The intro brings in items 1 and 2 and the rows bring in the rest.
    s.enters = false;
    return s;
  };
  // the shaker waits on the rim, nearer the bowl than a pour
  kit::ItemSpec shaker = item(ItemKind::ShakeIn, kLeftPlace);
  kit::Target rim;
  rim.parks = true;
  rim.park = kit::Place::bowl({50, -80});
  shaker.targets = {rim};
  kit::ItemSpec whisk = item(ItemKind::Stir, kLeftPlace);
  whisk.stir = stirTo(325);
  p.shakeAngle = -120;
  p.items = {item(ItemKind::TiltPour, kLeftPlace),  item(ItemKind::TiltPour, kRightPlace), shaker,
             item(ItemKind::TiltPour, kRightPlace), item(ItemKind::DropIn, kLeftPlace),    whisk};
  p.mixEndFrames = {225};
  p.intro = {{"item1", kLeftPlace}, {"item2", kRightPlace}};
  // Items 3 and 4 replace the first pair after item 2; then 5 and 6 each come alone, and a lone
  // item takes the left place, as in their specs.
  p.sequence = pairRows({{2, {3, 4}}, {4, {5}}, {5, {6}}}, 6);
  return p;
}

}  // namespace game::brisko
