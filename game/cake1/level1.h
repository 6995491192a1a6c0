// Step 1 of the cupcake recipe: list shopping. Ten goods on a three-page list (4, 4 and 2
// entries) among 43 shelf goods; a right pick flies a picture of the good from the shelf into
// the basket. Goods 41 to 43 are on no list.
#pragma once

#include "game/kit/list_shop.h"

namespace game::cake1 {

/// The cupcake's list: entries, pages, the flyer from the tapped good, 110 above the basket.
kit::ListShopParams level1Params();

class level1 : public kit::ListShop {
 public:
  level1() : ListShop("cake1.level1", level1Params()) {}
};

}  // namespace game::cake1
