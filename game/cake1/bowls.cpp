/*
 * Describes two cupcake mixing bowls as data for kit::Station, which does the actual work.
 * cupcakeBowl fills in what both share, including the entrance of the bowl and the first four
 * items; level3Params and level6Params then add the items, the mixing end frames and the sequence
 * rows that say what follows a given item. Item numbers in those rows count from 1, in the order
 * of p.items.
 */
#include "game/cake1/bowls.h"

namespace game::cake1 {

using kit::ItemKind;
using kit::ItemSpec;
using kit::Place;
using kit::Point;
using kit::SequencerRow;
using kit::Slide;
using kit::StationParams;
using kit::Target;

namespace {

constexpr Point kBowlAt{1060, 480};
// The four places on the counter, left of the gesture cards' middle.
constexpr Point kPlaces[] = {{150, 610}, {310, 610}, {470, 610}, {630, 610}};
constexpr double kIntroSlideSeconds = 1;

ItemSpec tilted(Point place, Point pourSpot) {
  ItemSpec s = ItemSpec::of(ItemKind::TiltPour, place);
  // The item doesn't enter by itself: an intro slide or a sequence row brings it to its place,
  // which has to match the place given here.
  s.enters = false;
  Target t;
  t.parks = true;
  // The parking spot is relative to the bowl, so it moves along if kBowlAt changes.
  t.park = Place::bowl(pourSpot);
  s.targets = {t};
  return s;
}

ItemSpec mixedIn(Point place) {
  ItemSpec s = ItemSpec::of(ItemKind::DropIn, place, kit::DropAdvance::MixingItem);
  s.enters = false;
  return s;
}

StationParams cupcakeBowl() {
  StationParams p;
  // The bowl slides in, then the first four ingredients one after another; then the first is
  // offered where it stands.
  p.introDelayMs = 0;
  p.intro = {Slide{"bowl", kBowlAt, kIntroSlideSeconds}};
  // Item numbers start at 1 and kPlaces at 0, so item1 goes to {150, 610} and item4 to {630, 610}.
  for (int n = 1; n <= 4; ++n)
    p.intro.push_back(Slide{"item" + std::to_string(n), kPlaces[n - 1], kIntroSlideSeconds});
  p.itemHintOffset = {0, -180};
  p.overlay = "dis_screen1";
  p.tiltFrame = 1;
  p.tiltHintStaysWhileTurning = true;
  p.mixOverlayFrame = 9;
  p.mixLoop = "mixx";
  p.mixEndExact = true;
  p.handOverDelayMs = 800;
  return p;
}

}  // namespace

StationParams level3Params() {
  StationParams p = cupcakeBowl();
  p.targetHintOffset = {0, -130};
  const Point spot{120, -120};
  p.usedSpot = spot;
  // Nine items share four places: items 5 to 8 reuse those of items 1 to 4, and item 9 takes the
  // first place again. The slides below must use the same places.
  p.items = {tilted(kPlaces[0], spot),       tilted(kPlaces[1], spot), tilted(kPlaces[2], spot),
             tilted(kPlaces[3], spot),       mixedIn(kPlaces[0]),      tilted(kPlaces[1], spot),
             tilted(kPlaces[2], {120, -60}), tilted(kPlaces[3], spot), mixedIn(kPlaces[0])};
  // Two items are mixed in, the fifth and the ninth, and there are two end frames; the last equals
  // endFrame.
  p.mixEndFrames = {155, 296};
  p.endFrame = 296;
  // After the fourth: items 7, 6, 5 and 8 come to the places the first four left; after the
  // eighth, the ninth; after the ninth, the hand-over.
  SequencerRow after4;
  after4.after = 4;
  after4.block = false;
  after4.fade = {"item4"};
  after4.slides = {Slide{"item7", kPlaces[2], 0.5}, Slide{"item6", kPlaces[1], 0.5},
                   Slide{"item5", kPlaces[0], 0.5}, Slide{"item8", kPlaces[3], 0.5}};
  after4.pauseMs = 500;
  after4.offer = 5;
  SequencerRow after8;
  after8.after = 8;
  after8.block = false;
  after8.fade = {"item8"};
  after8.slides = {Slide{"item9", kPlaces[0], 0.5}};
  after8.pauseMs = 500;
  after8.offer = 9;
  SequencerRow after9;
  after9.after = 9;
  after9.block = false;
  after9.fade = {"item9"};
  // The last row offers no further item and ends the step instead.
  after9.handOver = true;
  p.sequence = {after4, after8, after9};
  return p;
}

StationParams level6Params() {
  StationParams p = cupcakeBowl();
  p.targetHintOffset = {-20, -110};
  const Point spot{100, -50};
  p.usedSpot = spot;
  // The intro already brings these four, so no row has to slide in more; the single row follows
  // the mixed fourth item and hands over.
  p.items = {tilted(kPlaces[0], spot), tilted(kPlaces[1], spot), tilted(kPlaces[2], spot),
             mixedIn(kPlaces[3])};
  p.mixEndFrame = 121;
  p.endFrame = 121;
  SequencerRow after4;
  after4.after = 4;
  after4.block = false;
  after4.fade = {"item4"};
  after4.handOver = true;
  p.sequence = {after4};
  return p;
}

CupcakeBowl::CupcakeBowl(std::string_view clipName, StationParams params)
    : Station(clipName, std::move(params)) {}

}  // namespace game::cake1
