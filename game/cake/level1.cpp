/*
 * Fills in the table that the list-shopping base runs this shop from, tying ranges of shelf goods
 * to list entries.
 */
#include "game/cake/level1.h"

namespace game::cake {

kit::ListShopParams level1Params() {
  kit::ListShopParams p;
  p.shelfItems = 49;
  // shelf goods, page, slot, flyer start, lift above the basket
  p.entries = {
      {47, 49, 1, 1, 471.05, 406.3, 130}, {7, 10, 1, 2, 446.65, 281.95, 130},
      {11, 11, 1, 3, 57.45, 430.8, 130},  {12, 16, 1, 4, 1096.85, 286.2, 130},
      {17, 21, 2, 1, 1180.05, 164.75, 0}, {22, 25, 2, 2, 769.45, 161.6, 0},
      {26, 29, 2, 3, 108.7, 158.25, 0},   {30, 34, 2, 4, 582.3, 158.1, 0},
      {35, 38, 3, 1, 174.75, 286.4, 0},   {39, 42, 3, 2, 859.6, 283.85, 0},
      {43, 46, 3, 3, 1101.65, 409.35, 0}, {47, 49, 3, 4, 471.05, 406.3, 0},
  };
  // 4 + 4 + 4 covers the twelve entries and matches their page column, so moving an entry changes
  // both.
  p.pageSizes = {4, 4, 4};
  p.flyer = kit::ListFlyer::NewAtEntryStart;
  p.flyerClip = "cake.itema";
  p.blockedFlights = {1};
  return p;
}

}  // namespace game::cake
