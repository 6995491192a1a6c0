#include "game/brisko1/level10.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;

namespace {

constexpr kit::Point kButterAt{886, 588};
constexpr kit::Point kBottleAt{920, 564};
constexpr kit::Point kRaisinsAt{870, 575};
constexpr double kOffRightX = 1900;
constexpr int kFirstPortionFrame = 20;  // the bowl after the first cup of milk

}  // namespace

kit::StationParams level10Params() {
  kit::StationParams p;
  p.introDelayMs = 500;
  p.targetHintOffset = {0, -50};
  p.overlay = "dis_screen3";
  p.mixOverlayFrame = 8;
  p.mixEndFrame = 19;  // 17 ticks of holding from frame 2
  p.mixEndExact = true;
  p.usedSpot = {450, 0};
  p.handOverDelayMs = 1000;

  ItemSpec butter = ItemSpec::of(ItemKind::DropIn, kButterAt);
  butter.missStaysOnFinger = true;
  butter.usedFrame = 1;
  ItemSpec bottle = ItemSpec::of(ItemKind::Portion, kBottleAt);
  bottle.portionClip = "obj";
  bottle.portionFrame = 0;    // carried at the frame it shows
  bottle.sourceSteps = true;  // one more frame for each cup
  bottle.usedUp = true;       // nothing comes back from the bowl
  ItemSpec raisins = ItemSpec::of(ItemKind::DropIn, kRaisinsAt);
  raisins.missStaysOnFinger = true;
  raisins.usedFrame = 1;
  p.items = {butter, bottle, raisins};

  // The second cup comes from the same bottle at once; after it the bottle leaves.
  p.sequence = {
      kit::SequencerRow{
          .after = 1, .inTurn = true, .slides = {{"item1", {kOffRightX, kButterAt.y}}}, .offer = 2},
      kit::SequencerRow{.after = 2, .atFrame = kFirstPortionFrame, .block = false, .offer = 2},
      kit::SequencerRow{
          .after = 2, .inTurn = true, .slides = {{"item2", {kOffRightX, kBottleAt.y}}}, .offer = 3},
      kit::SequencerRow{.after = 3, .block = false, .handOver = true}};
  return p;
}

}  // namespace game::brisko1
