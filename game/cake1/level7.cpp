#include "game/cake1/level7.h"

namespace game::cake1 {

kit::BlenderParams level7Params() {
  kit::BlenderParams p;
  p.introDelayMs = 200;
  p.growSeconds = 2;
  kit::BlenderGroup fruit;
  fruit.first = 1;
  fruit.last = 4;
  fruit.tilt = false;
  fruit.targetHint = kit::Spot::blender(0, -130);
  fruit.carryFrame = 0;
  fruit.acceptFrame = 12;
  fruit.tapStop = 5;
  fruit.tapPoint = {477.1, 409.2};
  fruit.tapChild = "hit";
  fruit.usedSpot = kit::Spot::blender(120, -50);
  p.groups = {fruit};
  p.itemCount = 4;
  p.anyOrderFrom = 1;
  // Over the first fresh fruit. (One fixed point over the row would stand between two fruits
  // and, once some are used, nearer a used one than a fresh one.)
  p.itemHintOffset = {0, -130};
  p.meterStarts = {2, 21, 41, 61};
  p.restFrames = {1};
  p.raisedAfterReturn = {4};
  p.handOverDelayMs = 800;
  return p;
}

}  // namespace game::cake1
