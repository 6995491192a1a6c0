// Cookie step 1: shelf-group shopping with checkout. One good of every shelf group is tapped
// into the basket; at the checkout each tap on the basket scans one good until the receipt.
#pragma once

#include "game/kit/shelf_shop.h"

namespace game::cookie {

/// The cookie shop: 47 shelf items in 10 groups, goods 9 and 10 left out at the checkout, 8 scans.
kit::ShopParams level1Params();

class level1 : public kit::ShelfShop {
 public:
  level1();
};

}  // namespace game::cookie
