// Step 1 of the brisko recipe: list shopping. Eleven goods on a three-page list (4, 4 and 3
// entries) among 56 shelf goods; the tapped good itself flies into the basket on the shelf and
// stays pressable on its way (a press then is a wrong pick). Goods 48 to 56 are on no list.
#pragma once

#include "game/kit/list_shop.h"

namespace game::brisko {

/// The brisko's list: entries, pages, the good itself flying 80 above the basket in 1 s.
kit::ListShopParams level1Params();

class level1 : public kit::ListShop {
 public:
  level1() : ListShop("brisko.level1", level1Params()) {}
};

}  // namespace game::brisko
