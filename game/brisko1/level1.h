// Second brisko step 1: list shopping for seven goods on two pages among 51 shelf goods; the
// tapped good itself flies into the basket, which stands in the shelf clip.
#pragma once

#include "game/kit/list_shop.h"

namespace game::brisko1 {

kit::ListShopParams level1Params();

class level1 : public kit::ListShop {
 public:
  level1() : ListShop("brisko1.level1", level1Params()) {}
};

}  // namespace game::brisko1
