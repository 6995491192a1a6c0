#include "game/ice/level3.h"

namespace game::ice {

using engine::display::Clip;
using engine::display::Point;
using kit::Place;
using kit::SequencerRow;

namespace {

constexpr Point kFirstHint{0, -200}, kFirstPour{50, -200};
constexpr Point kSecondHint{0, -150}, kSecondPour{50, -150};

}  // namespace

kit::StationParams level3::params() {
  kit::StationParams p;
  kit::ItemSpec pour = kit::ItemSpec::of(kit::ItemKind::TiltPour, {0, 0});
  pour.enters = false;
  kit::ItemSpec standing = pour;  // items 2 to 4 are never offered
  kit::ItemSpec drop = kit::ItemSpec::of(kit::ItemKind::DropIn, kItem5At);
  drop.appears = true;
  // Item 6 pours into the second bowl; released over the hidden first bowl's area it is parked
  // beside the first bowl and still pours into the second.
  kit::ItemSpec second = kit::ItemSpec::of(kit::ItemKind::TiltPour, kItem6At);
  second.timeline = "bowl1";
  second.targets = {{"bowl.bowlhit", true, true, Place::bowl(kFirstPour)},
                    {"bowl1.bowlhit", false, true, Place::of("bowl1", kSecondPour)}};
  second.ownHints = true;
  second.targetHint = Place::of("bowl1", kSecondHint);
  second.usedAt = Place::of("bowl1", p.usedSpot);
  p.items = {pour, standing, standing, standing, drop, second};
  p.targetHintOffset = kFirstHint;
  p.pourSpot = kFirstPour;
  p.mixOverlayFrame = 3;
  p.mixLoop = "mixer";
  p.mixEndFrame = kMixEndFrame;
  p.endFrame = 0;  // the hand-over comes from the closing
  p.handOverDelayMs = kClosingMs;

  // The poured first good fades and the drop-in shows in its place.
  SequencerRow afterPour;
  afterPour.after = 1;
  afterPour.inTurn = true;
  afterPour.fade = {"item1"};
  afterPour.offer = 5;
  // After the mix the first bowl and its goods fade; the second bowl steps on and comes in with
  // item 6.
  SequencerRow change;
  change.after = 5;
  change.inTurn = true;
  change.slidesTogether = true;
  change.fade = {"item1", "item2", "item3", "item4", "bowl"};
  change.frames = {{"bowl1", 0}};
  change.slides = {{"item6", kItem6At, p.entrySeconds, true}, {"bowl1", kBowl1At, p.entrySeconds}};
  change.log = "bowls changed";
  change.offer = 6;
  // Both leave upwards; then the first bowl comes back with its four goods: the closing picture.
  SequencerRow closing;
  closing.after = 6;
  closing.waitForSlides = true;
  closing.frames = {
      {"item1", 3}, {"item2", 2}, {"item3", 2}, {"item4", 2}, {"bowl", kClosingFrame}};
  closing.slides = {{"bowl1", {kBowl1At.x, -220}, p.entrySeconds},
                    {"item6", {kItem6At.x, -211}, p.entrySeconds}};
  closing.fadeIn = {"item1", "item2", "item3", "item4", "bowl"};
  closing.log = "closing picture";
  closing.handOver = true;
  p.sequence = {afterPour, change, closing};
  return p;
}

level3::level3() : Station("ice.level3", params()) {}

std::shared_ptr<Clip> level3::firstBowl() const {
  return childAs<Clip>("bowl");
}
std::shared_ptr<Clip> level3::secondBowl() const {
  return childAs<Clip>("bowl1");
}

}  // namespace game::ice
