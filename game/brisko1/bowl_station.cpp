/*
 * Fills in the shared settings and returns them by value, so callers can adjust their own copy.
 */
#include "game/brisko1/bowl_station.h"

namespace game::brisko1 {

kit::StationParams bowlStation() {
  kit::StationParams p;
  p.introDelayMs = 500;
  p.targetHintOffset = {0, -120};
  p.pourSpot = {100, -150};
  p.shakeAngle = -120;
  p.overlay = "dis_screen3";
  p.shadowName = "shadowobj";
  return p;
}

}  // namespace game::brisko1
