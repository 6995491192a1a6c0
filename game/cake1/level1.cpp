#include "game/cake1/level1.h"

namespace game::cake1 {

kit::ListShopParams level1Params() {
  kit::ListShopParams p;
  p.shelfItems = 43;
  constexpr double kLift = 110;
  // shelf goods, page, slot; the flyer starts at the tapped good itself
  p.entries = {
      {1, 4, 1, 1, 0, 0, kLift},   {5, 8, 1, 2, 0, 0, kLift},   {9, 12, 1, 3, 0, 0, kLift},
      {13, 18, 1, 4, 0, 0, kLift}, {19, 23, 2, 1, 0, 0, kLift}, {24, 27, 2, 2, 0, 0, kLift},
      {28, 30, 2, 3, 0, 0, kLift}, {31, 35, 2, 4, 0, 0, kLift}, {36, 36, 3, 1, 0, 0, kLift},
      {37, 40, 3, 2, 0, 0, kLift},
  };
  p.pageSizes = {4, 4, 2};
  p.flyer = kit::ListFlyer::NewAtItem;
  p.flyerClip = "cake1.itema1";
  p.blockedFlights = {1};
  return p;
}

}  // namespace game::cake1
