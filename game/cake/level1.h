// Cake step 1: list shopping. Twelve entries on three pages of the list; goods 47 to 49 (eggs)
// serve the first entry of page 1 and the last of page 3.
#pragma once

#include "game/kit/list_shop.h"

namespace game::cake {

/// The cake shop's values of the list-shopping template.
kit::ListShopParams level1Params();

class level1 : public kit::ListShop {
 public:
  level1() : ListShop("cake.level1", level1Params()) {}
};

}  // namespace game::cake
