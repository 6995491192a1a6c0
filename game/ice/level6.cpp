#include "game/ice/level6.h"

#include "engine/log/log.h"

namespace game::ice {

kit::StationParams level6::params() {
  kit::StationParams p;
  kit::ItemSpec pour = kit::ItemSpec::of(kit::ItemKind::TiltPour, {0, 0});
  pour.enters = false;
  // Item 3 shows its in-hand look from the press until it is home again, then its frame 1.
  kit::ItemSpec third = pour;
  third.inHandFrame = 2;
  third.homeFrame = 1;
  // The fruit plays the bowl on from two frames after the one it stands on (140 from 138).
  kit::ItemSpec fruit =
      kit::ItemSpec::of(kit::ItemKind::DropIn, {827, 660}, kit::DropAdvance::SkipThenPlay);
  fruit.advanceFrame = 2;
  p.items = {pour, pour, third, pour, fruit};
  p.targetHintOffset = {0, -200};
  p.pourSpot = {100, -200};
  // Items 2 to 4 are offered the moment the one before is home; after item 4 the four fade and
  // the fruit enters behind the blocker.
  p.sequence = {{.after = 1, .block = false, .offer = 2},
                {.after = 2, .block = false, .offer = 3},
                {.after = 3, .block = false, .offer = 4},
                {.after = 4, .fade = {"item1", "item2", "item3", "item4"}, .offer = 5}};
  p.mixOverlayFrame = 3;
  p.mixLoop = "mixer";
  p.mixEndFrame = kMixEndFrame;
  p.endFrame = 0;  // the hand-over comes from the mix end
  p.onMixEnd = [](kit::Station& s) { static_cast<level6&>(s).mixEnd(); };
  return p;
}

level6::level6() : Station("ice.level6", params()) {}

void level6::mixEnd() {
  if (auto* h = host()) h->setStepNumber(kNextLev);
  engine::log::event("station", {{"op", "lev set"}, {"lev", kNextLev}});
  scheduleHandOver();
}

}  // namespace game::ice
