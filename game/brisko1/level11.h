// Step 11 of the second brisko recipe: the braid is decorated with drag-to-apply over six
// categories of four options, several of which paint a whole set of layers at once (20, 1, 6, 18,
// 1 and 1 per drop), and served; the end screen follows Done after 500 ms. The step never hands
// over; Again goes back to the title screen with the step number set to 1.
#pragma once

#include "game/kit/drag_serve.h"

namespace game::brisko1 {

/// The step's table.
kit::DragServeParams level11Params();

class level11 : public kit::DragServe {
 public:
  level11() : DragServe("brisko1.level11", level11Params()) {}
};

}  // namespace game::brisko1
