/*
 * Fills in the two value sets that the dip station base runs this step from. Item 1 is steered by
 * the frame-dependent drops of the dip, item 2 by its portion settings. The sequencer rows join
 * the two, and their numbers count the items list from 1, so reordering that list means
 * renumbering the rows.
 */
#include "game/brisko1/level9.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;
using kit::Place;

namespace {

constexpr kit::Point kItem1Home{860, 630};
constexpr kit::Point kSideBowlAt{1060, 420};
// Item 1 and the side bowl both leave to this x, each at its own y, so they slide out level.
constexpr double kOffRightX = 1900;

}  // namespace

kit::StationParams level9Params() {
  kit::StationParams p;
  p.introDelayMs = 500;
  p.overlay = "dis_screen3";
  p.mixOverlayFrame = 7;
  p.mixEndFrame = 25;  // 23 ticks of holding from frame 2
  p.mixEndExact = true;
  p.usedSpot = {450, 0};
  p.handOverDelayMs = 800;

  ItemSpec brush = ItemSpec::of(ItemKind::Custom, kItem1Home);
  brush.enters = false;
  brush.ownHints = true;
  brush.targetHint = Place::of("bowl1", {0, -120});  // over the side bowl
  brush.usedFrame = 1;
  ItemSpec sugar = ItemSpec::of(ItemKind::Portion, {860, 540});
  sugar.portionClip = "obj";
  sugar.portionFrame = 2;
  sugar.sourceOutFrame = 2;
  sugar.usedUp = true;  // nothing comes back from the bowl
  sugar.missStaysOnFinger = true;
  sugar.ownHints = true;
  sugar.targetHint = Place::bowl({0, 0});
  p.items = {brush, sugar};

  // The brush leaves, then the side bowl, then the sugar comes in.
  p.sequence = {kit::SequencerRow{.after = 1,
                                  .inTurn = true,
                                  .slides = {{"item1", {kOffRightX, kItem1Home.y}},
                                             {"bowl1", {kOffRightX, kSideBowlAt.y}}},
                                  .offer = 2},
                kit::SequencerRow{.after = 2, .block = false, .handOver = true}};
  return p;
}

// The frame orders the two drops: on frame 1 the brush fits only the side bowl, and the bowl's row
// asks for frame 2.
kit::DipDropParams level9Dip() {
  return {
      .drops = {kit::FrameDrop{.area = "bowl.bowlhit", .frame = 2, .plays = "bowl"},
                kit::FrameDrop{
                    .area = "bowl1", .frame = 1, .item = "item1", .plays = "bowl1", .playFrom = 2}},
      .handBacks = {
          kit::HandBack{.callback = "truefun1", .frame = 2, .hint = Place::bowl({0, 0})}}};
}

}  // namespace game::brisko1
