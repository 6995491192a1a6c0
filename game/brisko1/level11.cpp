#include "game/brisko1/level11.h"

namespace game::brisko1 {

using engine::time::Prop;

kit::DragServeParams level11Params() {
  kit::DragServeParams p;
  const std::string food = "plate.ice1";
  const std::string in = food + ".";
  p.drag.food = food;
  // Every layer lies directly in the food; categories 1, 3 and 4 paint a whole set.
  p.drag.categories = {{"brisko1.desup21", kit::layerRange(in + "p", 11, 30)},
                       {"brisko1.desup22", {in + "c2"}},
                       {"brisko1.desup23", kit::layerRange(in + "c3", 1, 6)},
                       {"brisko1.desup24", kit::layerRange(in + "c4", 1, 18)},
                       {"brisko1.desup25", {in + "c5"}},
                       {"brisko1.desup26", {in + "c6"}}};
  p.optionPanelStart = 7;
  p.startFrames = {{in + "c2", 6}, {in + "c5", 6}, {in + "c6", 6}};
  // The first frames of the sets (the editor's part): the braid starts bare, so that a drop
  // shows at once what it did.
  for (const auto* set : {&p.drag.categories[0], &p.drag.categories[2], &p.drag.categories[3]})
    for (const auto& layer : set->layers) p.startFrames.emplace_back(layer, 6);
  p.panelIn = {99, 380};
  p.optionPanelOut = {541, -150};
  p.optionPanelIn = {541, 121};
  p.doneAfterRelease = {1139, 660};
  p.moreWhileDecorating = false;
  p.doneOut = {Prop::Y, 1064};
  p.optionPanelAway = {Prop::Y, -500};
  p.endDelayMs = 500;
  p.foodFadesIn = true;
  p.againIn = {1148, 658};
  p.moreIn = {109, 662};
  return p;
}

}  // namespace game::brisko1
