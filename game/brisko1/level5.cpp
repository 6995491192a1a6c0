/*
 * Builds the table for a single tray that is offered again and again: the tray is the source,
 * while the clip obj travels on the finger as a shake-in.
 */
#include "game/brisko1/level5.h"

#include "game/brisko1/bowl_station.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;
using kit::Place;

kit::StationParams level5Params() {
  kit::StationParams p = bowlStation();
  constexpr kit::Point kTray{1090, 650};
  ItemSpec tray = ItemSpec::of(ItemKind::Portion, kTray);
  tray.portionClip = "obj";
  tray.sourceSteps = true;
  tray.portionFrame = 0;
  tray.portionUpright = false;
  tray.portionAs = ItemKind::ShakeIn;
  // The eggs go to bowl1 and not to the main bowl, so target, timeline and target hint must all
  // name it.
  tray.targets = {{"bowl1.bowlhit", false, true, Place::of("bowl1", {50, -80})}};
  tray.timeline = "bowl1";
  tray.ownHints = true;
  tray.hint = Place::item({0, -100});
  tray.targetHint = Place::of("bowl1", {0, -120});
  tray.usedUp = true;
  p.intro = {{"item1", kTray, 0.5}};
  p.items = {tray};
  // the tray again after each egg, the hand-over after the fourth
  p.sequence = {{.after = 1, .atFrame = level5::kEndFrame, .block = false, .handOver = true},
                {.after = 1, .block = false, .offer = 1}};
  return p;
}

}  // namespace game::brisko1
