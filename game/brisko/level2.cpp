/*
 * Builds a one-item station table on top of the common brisko values.
 */
#include "game/brisko/level2.h"

#include "game/brisko/bowls.h"

namespace game::brisko {

kit::StationParams level2Params() {
  kit::StationParams p = briskoStation();
  p.intro = {{"bowl", kBowlAt}, {"item1", kTrayPlace}};
  p.shakeAngle = -120;
  kit::ItemSpec egg = kit::ItemSpec::of(kit::ItemKind::Portion, kTrayPlace);
  // The intro already slides item1 in, so the item must not enter by itself.
  egg.enters = false;
  egg.portionClip = "obj";
  egg.portionFrame = 0;
  egg.sourceSteps = true;
  egg.portionAs = kit::ItemKind::ShakeIn;
  egg.usedUp = true;
  kit::Target rim;
  rim.parks = true;
  // With the bowl at (560, 450) the egg waits at (610, 390).
  rim.park = kit::Place::bowl({50, -60});
  egg.targets = {rim};
  p.items = {egg};
  kit::SequencerRow end;
  end.after = 1;
  end.block = false;
  end.handOver = true;
  p.sequence = {end};
  return p;
}

}  // namespace game::brisko
