/*
 * Fills in the table for the decorating and serving screen: which clip each category changes, how
 * those clips start, and where the panels and buttons move.
 */
#include "game/brisko/level10.h"

namespace game::brisko {

using engine::time::Prop;

kit::DragServeParams level10Params() {
  kit::DragServeParams p;
  // Category 1 lies on the plate, 2, 3 and 5 in the food, 4 two levels down in it.
  p.drag.food = "plate.ice1";
  p.drag.categories = {{"brisko.desup1", {"plate.c1"}},
                       {"brisko.desup2", {"plate.ice1.c2"}},
                       {"brisko.desup3", {"plate.ice1.c3"}},
                       {"brisko.desup4", {"plate.ice1.cake.cake.c4"}},
                       {"brisko.desup5", {"plate.ice1.c5"}}};
  // Keyed by the same clip paths as the categories, so a renamed path must change in both. The
  // clip of category 4 starts on frame 1, the others on 6.
  p.startFrames = {{"plate.c1", 6},
                   {"plate.ice1.c2", 6},
                   {"plate.ice1.c3", 6},
                   {"plate.ice1.cake.cake.c4", 1},
                   {"plate.ice1.c5", 6}};
  p.optionPanelStart = 6;
  p.panelIn = {105, 380};
  // Both places share y 432, so the panel moves sideways, from beyond the 1280 wide screen to
  // 1160.
  p.optionPanelOut = {1450, 432};
  p.optionPanelIn = {1160, 432};
  p.doneAfterRelease = {890, 180};
  p.moreWhileDecorating = true;
  p.doneOut = {Prop::Y, -300};
  p.optionPanelAway = {Prop::X, 1700};
  p.endDelayMs = 100;
  p.againIn = {1166, 658};
  p.moreIn = {112, 662};
  return p;
}

}  // namespace game::brisko
