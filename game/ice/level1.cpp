/*
 * Fills in the shop's values; the eleven groups are inclusive item ranges that cover 1 to 36
 * without a gap or overlap.
 */
#include "game/ice/level1.h"

namespace game::ice {

kit::ShopParams level1Params() {
  kit::ShopParams p;
  p.shelfItems = 37;
  p.groups = {{1, 6},   {7, 12},  {13, 15}, {16, 20}, {21, 21}, {22, 22},
              {23, 23}, {24, 27}, {28, 31}, {32, 35}, {36, 36}};
  p.droppedAtCheckout = {};
  p.scans = 5;
  return p;
}

}  // namespace game::ice
