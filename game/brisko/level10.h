// Step 10 of the brisko recipe: the braid on its plate is decorated with drag-to-apply over five
// categories of four options (a garnish on the plate, a drizzle, toppings, the braid's own look
// two levels down in the food, a topper) and served; the end screen follows Done after 100 ms.
// The step never hands over; Again goes back to the title screen with the step number set to 1.
#pragma once

#include "game/kit/drag_serve.h"

namespace game::brisko {

/// The step's table.
kit::DragServeParams level10Params();

class level10 : public kit::DragServe {
 public:
  level10() : DragServe("brisko.level10", level10Params()) {}
};

}  // namespace game::brisko
