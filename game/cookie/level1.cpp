/*
 * Sets up the kit's shelf shop with the cookie recipe's goods.
 */
#include "game/cookie/level1.h"

namespace game::cookie {

kit::ShopParams level1Params() {
  kit::ShopParams p;
  p.shelfItems = 47;
  p.groups = {{1, 5},   {6, 12},  {13, 17}, {18, 23}, {24, 29},
              {30, 35}, {36, 39}, {40, 45}, {46, 46}, {47, 47}};
  p.droppedAtCheckout = {9, 10};
  // Ten groups less the two dropped goods leave eight to scan.
  p.scans = 8;
  return p;
}

level1::level1() : ShelfShop("cookie.level1", level1Params()) {}

}  // namespace game::cookie
