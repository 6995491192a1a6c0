/*
 * Fills in the blender base's values for eight items in three groups, and changes the scene after
 * two of the segments.
 */
#include "game/cake/level3.h"

namespace game::cake {

using kit::Spot;

kit::BlenderParams level3Params() {
  kit::BlenderParams p;
  p.introDelayMs = 200;
  p.growSeconds = 5;
  p.entries = {{2, {301.7, 480.4}}, {1, {141.7, 480.4}}};
  p.hiddenAtStart = {3, 4};
  p.partsHidden = {"obj15"};
  kit::BlenderGroup a;
  a.first = 1;
  a.last = 2;
  a.targetHint = Spot::blender(20, -100);
  a.carryFrame = 5;
  a.acceptFrame = 1;
  a.pourSpot = Spot::blender(-80, -80);
  a.tapStop = 13;
  a.tapPoint = {552.9, 257.85};
  a.tapChild = "hit";
  a.usedSpot = Spot::blender(20, -100);
  // Groups b and c start as copies of a and keep whatever they do not set: b keeps acceptFrame 1
  // and c keeps a's targetHint. A change to a therefore reaches them too.
  kit::BlenderGroup b = a;
  b.first = 3;
  b.last = 4;
  b.targetHint = Spot::fixed(809.2, 318.8);
  b.carryFrame = 6;
  b.pourSpot = Spot::fixed(793.35, 326.15);
  b.tapStop = 32;
  b.tapPoint = {802.9, 267.85};
  b.tapChild = "hit1";
  b.usedSpot = Spot::fixed(809.2, 318.8);
  kit::BlenderGroup c = a;
  c.first = 5;
  c.last = 8;
  c.tilt = false;
  c.carryFrame = 0;
  c.acceptFrame = 7;
  c.tapStop = 48;
  c.tapPoint = {547, 314.7};
  c.tapChild = "hit3";
  c.usedSpot = Spot::fixed(620.7, 399.15);
  p.groups = {a, b, c};
  p.itemCount = 8;
  // Items 5 to 8, the whole of the third group, may go in as the player likes.
  p.anyOrderFrom = 5;
  p.tiltLow = -0.6;
  p.tiltHigh = 0;
  p.undoBelow = -0.6;
  p.pourAngle = 60;
  p.meterStarts = {2, 21, 41, 61, 81, 101};
  p.restFrames = {1, 26, 26, 45, 45, 45, 45, 45};
  p.raisedAfterReturn = {4, 5, 6};
  p.handOverDelayMs = 800;
  return p;
}

void level3::afterSegment(int segment) {
  if (segment == 2) {
    // The milk and syrup are done: the butter and sugar take their places.
    for (int n : {1, 2}) {
      if (auto it = item(n)) it->setVisible(false);
    }
    for (int n : {3, 4}) {
      // These two were hidden by hiddenAtStart, so without this step they could not be picked up.
      if (auto it = item(n)) it->setVisible(true);
    }
  } else if (segment == 4) {
    if (auto flash = getChildByName("obj15")) {
      // The flash is hidden from the start by partsHidden. It is set to full alpha first so that
      // the fade has something to run down from.
      flash->setVisible(true);
      flash->setAlpha(1);
      tween(flash, 0.5, {{engine::time::Prop::Alpha, 0}});
    }
  }
}

}  // namespace game::cake
