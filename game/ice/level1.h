// Ice step 1: the shelf-group shop with checkout. Eleven groups of goods; `it37` belongs to none
// and is always a wrong pick. At the checkout five taps scan goods 1 to 5; goods 6 to 11 stay in
// the basket.
#pragma once

#include "game/kit/shelf_shop.h"

namespace game::ice {

/// The ice shop: 37 shelf items in 11 groups, nothing left out at the checkout, 5 scans.
kit::ShopParams level1Params();

class level1 : public kit::ShelfShop {
 public:
  level1() : ShelfShop("ice.level1", level1Params()) {}
};

}  // namespace game::ice
