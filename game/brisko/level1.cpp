/*
 * Fills in the table that drives the list-shopping screen; the behaviour itself lies in the
 * ListShop base class.
 */
#include "game/brisko/level1.h"

namespace game::brisko {

kit::ListShopParams level1Params() {
  kit::ListShopParams p;
  p.shelf = "store";
  p.shelfItems = 56;
  constexpr double kLift = 80;
  // shelf goods, page, slot; the good itself flies, so no start point
  p.entries = {
      {1, 5, 1, 1, 0, 0, kLift},   {6, 10, 1, 2, 0, 0, kLift},  {11, 14, 1, 3, 0, 0, kLift},
      {15, 20, 1, 4, 0, 0, kLift}, {21, 25, 2, 1, 0, 0, kLift}, {26, 28, 2, 2, 0, 0, kLift},
      {29, 32, 2, 3, 0, 0, kLift}, {33, 36, 2, 4, 0, 0, kLift}, {37, 40, 3, 1, 0, 0, kLift},
      {41, 44, 3, 2, 0, 0, kLift}, {45, 47, 3, 3, 0, 0, kLift},
  };
  // Must agree with the entries above: four on page 1, four on page 2 and three on page 3, eleven
  // in all.
  p.pageSizes = {4, 4, 3};
  p.basket = "store.bucket";
  p.basketSlides = true;
  p.basketToX = -6;
  p.basketToY = 85;
  // Grouped like pageSizes, one number for each entry and running on across pages, so page 2
  // starts at 5. Adding an entry means changing all three tables.
  p.slotFrames = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11}};
  p.turnClearsTicks = true;
  p.flyer = kit::ListFlyer::ItemItself;
  p.flySeconds = 1;
  p.armEveryIntro = true;
  p.clickOnTap = false;
  p.blockedFlights = {};
  p.turnResetsWidthOnly = false;
  p.handOverFirstMs = 0;
  p.handOverSecondMs = 800;
  return p;
}

}  // namespace game::brisko
