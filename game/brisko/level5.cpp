#include "game/brisko/level5.h"

#include "game/brisko/bowls.h"

namespace game::brisko {

namespace {
constexpr int kFull = 5;  // the bowl's frame with four pieces
}

kit::StationParams level5Params() {
  kit::StationParams p = briskoStation();
  p.intro = {{"bowl", kBowlAt}, {"item1", kBarPlace}};
  kit::ItemSpec bar =
      kit::ItemSpec::of(kit::ItemKind::Portion, kBarPlace, kit::DropAdvance::NextFrameHold);
  bar.enters = false;
  bar.portionClip = "obj";
  bar.sourceSteps = true;
  bar.portionSteps = true;
  bar.takeSound = bar.dropSound = "objectPut";
  bar.usedUp = true;
  bar.dropEnds = true;
  bar.ownHints = true;
  bar.hint = kit::Place::item({0, -100});
  bar.targetHint = kit::Place::bowl({-300, -50});
  p.items = {bar};
  kit::SequencerRow full;
  full.after = 1;
  full.atFrame = kFull;
  full.block = false;
  full.handOver = true;
  kit::SequencerRow again;
  again.after = 1;
  again.block = false;
  again.offer = 1;
  p.sequence = {full, again};
  return p;
}

level5::level5() : Station("brisko.level5", level5Params()) {
  // The bowl has no frame scripts: it rests on its first frame and moves only by the drops.
  if (auto b = bowl()) b->gotoAndStop(engine::display::Frame(1));
}

}  // namespace game::brisko
