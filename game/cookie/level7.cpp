/*
 * Holds the layout, timing and end-screen values of the cookie decorating step and registers it;
 * DecorateServe runs the step with them.
 */
#include "game/cookie/level7.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cookie {

kit::DecorateParams level7Params() {
  kit::DecorateParams p;
  // food and foodStart go together by position: cup2 starts at (670, 260).
  p.food = {"cup1", "cup2", "cup3"};
  p.foodStart = {{500, 433}, {670, 260}, {840, 450}};
  p.categories = 3;
  p.options = 5;
  p.clears = {0, 0, 2};
  p.panelDelayMs = 2000;
  p.panelIn = {105, 360};
  p.optionPanelIn = {1195, 386};
  p.optionPanelBack = {1600, 386};
  p.chosenAt = {671, 355};
  p.chosenGrow = 0.6;
  p.plateShrink = 0.1;
  p.nextIn = {533, 65};
  p.doneIn = {881, 690};
  p.nextBack = {533, -152};
  // The panels leave by the side they stand on: x goes from 105 to -299 and from 1195 to 1500,
  // while the done part drops from y 690 to 1270.
  p.panelOutX = -299, p.optionPanelOutX = 1500, p.doneOutY = 1270;
  p.nextOut = {333, -270};
  p.biteDelayMs = 500;
  p.overlay = "dis_screen";
  p.biteHintFrame = 7;
  p.biteArea = {400, 900, false, 0, 0, true};  // a band across the screen, bounds inclusive
  p.biteRadius = 40;
  p.biteSound = "cut";
  p.biteCount = 3;
  p.eatOutY = -500;
  p.endDelayMs = 800;
  p.endFadeSeconds = 0.5;
  // Again, more games and the placeholder slide in; the page's more-games button hides until
  // Again; the party burst plays.
  p.endScreen.entrances = {{.part = "again_btn", .x = 1147, .y = 270},
                           {.part = "more_btn", .x = 1153, .y = 423},
                           {.part = "zenlarkMc", .x = 12, .y = 161}};
  // This more_btn is the page's own button; the part of the same name in the list above belongs to
  // the end screen.
  p.endScreen.pageButtons = {{.name = "more_btn", .visible = false}};
  p.endScreen.burst = "party_mc";
  p.endScreen.againPageButtons = {{.name = "more_btn", .visible = true}};
  return p;
}

level7::level7() : DecorateServe("cookie.level7", level7Params()) {}

void registerLevel7(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  registry.add<level7>("cookie.level7");
}

}  // namespace game::cookie
