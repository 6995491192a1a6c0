#include "game/brisko1/level1.h"

namespace game::brisko1 {

kit::ListShopParams level1Params() {
  kit::ListShopParams p;
  p.shelf = "store";
  p.shelfItems = 51;  // good 51 is on no list
  constexpr double kLift = 80;
  // shelf goods, page, slot; the good itself flies, 80 above the basket
  p.entries = {
      {1, 6, 1, 1, 0, 0, kLift},   {7, 13, 1, 2, 0, 0, kLift},  {14, 21, 1, 3, 0, 0, kLift},
      {22, 25, 1, 4, 0, 0, kLift}, {26, 32, 2, 1, 0, 0, kLift}, {33, 42, 2, 2, 0, 0, kLift},
      {43, 50, 2, 3, 0, 0, kLift},
  };
  p.pageSizes = {4, 3};
  p.slotFrames = {{1, 2, 3, 4}, {5, 6, 7}};
  p.basket = "store.bucket";
  p.basketSlides = true;
  p.basketToX = -465;
  p.basketToY = 200;
  p.flyer = kit::ListFlyer::ItemItself;
  p.flySeconds = 1;
  p.armEveryIntro = true;
  p.clickOnTap = false;
  p.blockedFlights = {};
  p.turnResetsWidthOnly = false;
  p.turnClearsTicks = true;
  p.handOverFirstMs = 0;
  p.handOverSecondMs = 800;
  return p;
}

}  // namespace game::brisko1
