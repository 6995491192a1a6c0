/*
 * Pours one jug into two tins by running a single tilt item twice against the same bowl clip.
 * startfun plays the entrance, then leaves the gesture to Station; repeatfun1 either re-aims
 * params_ and starts Station again, or hands over. tweenfun picks the jug's frame from cnt, so it
 * has to run before repeatfun1 raises cnt.
 */
#include "game/cake/level5.h"

#include "engine/display/timeline.h"

namespace game::cake {

using engine::display::Frame;
using kit::Point;

namespace {

constexpr Point kBowlAt{713.2, 381.55};
constexpr Point kFirstHint{664.7, 308.1};
constexpr Point kSecondHint{512.7, 308.1};
constexpr Point kSecondSpot{590.65, 348.3};

}  // namespace

kit::StationParams level5Params() {
  kit::StationParams p;
  p.overlay = "dis_screen1";
  p.introDelayMs = 0;
  p.itemHintOffset = {0, -180};
  p.tiltLow = 0.3;
  p.tiltHigh = 0.7;
  p.undoBelow = 0.3;
  p.pourAngle = -60;
  p.tiltFrame = 1;
  p.tiltHintStaysWhileTurning = true;
  p.handOverDelayMs = 800;
  kit::ItemSpec jug = kit::ItemSpec::of(kit::ItemKind::TiltPour, {881.55, 451.45});
  jug.enters = false;  // the intro brings the jug, then the tins
  p.items = {jug};
  return p;
}

level5::level5() : Station("cake.level5", level5Params()) {
  aimAt(1);
}

void level5::aimAt(int k) {
  // The targets are screen points turned into offsets from the bowl's resting place: the second
  // hint is 512.7 - 713.2 = -200.5 across and 308.1 - 381.55 = -73.45 down.
  const Point hint = k == 1 ? kFirstHint : kSecondHint;
  params_.targetHintOffset = {hint.x - kBowlAt.x, hint.y - kBowlAt.y};
  params_.pourSpot =
      k == 1 ? Point{30, -50} : Point{kSecondSpot.x - kBowlAt.x, kSecondSpot.y - kBowlAt.y};
  params_.usedSpot = params_.pourSpot;
}

void level5::startfun() {
  if (introDone_) {
    Station::startfun();
    return;
  }
  // Set before the flights begin, so a further startfun call goes straight to Station and the
  // entrance can't play twice.
  introDone_ = true;
  flyTo(item(1), params_.items[0].offer, 1,
        [this] { flyTo(bowl(), kBowlAt, 1, [this] { Station::startfun(); }); });
}

void level5::tweenfun() {
  Station::tweenfun();
  if (auto it = item(1)) it->gotoAndStop(Frame(cnt == 1 ? 2 : 3));
}

void level5::repeatfun1() {
  if (auto sh = shadowOf(1)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  ++cnt;
  if (cnt == 2) {
    // Re-aim before restarting, or the second offer would begin with the first tin's offsets.
    aimAt(2);
    Station::startfun();
    return;
  }
  handHide();
  scheduleHandOver();
}

}  // namespace game::cake
