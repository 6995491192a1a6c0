/*
 * Supplies the cookie values for the shared carry-out step and registers it; the course of play
 * itself is in CarryOut.
 */
#include "game/cookie/level6.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cookie {

kit::CarryOutParams level6Params() {
  kit::CarryOutParams p;
  p.bowlName = "bowl";
  p.plateName = "plate";
  p.pieceName = "item";
  p.carriedName = "it";
  p.dropFrames = {2, 11, 21};
  p.resultFrame = 2;
  p.finishedFrame = 2;
  p.introDelayMs = 1000;
  p.pieceHintX = 0, p.pieceHintY = -100;
  p.bowlHintX = 0, p.bowlHintY = -100;
  p.handOverMs = 1000;
  return p;
}

level6::level6() : CarryOut("cookie.level6", level6Params()) {}

void registerLevel6(engine::assets::ClassRegistry& registry) {
  // registerLevel5 and registerLevel7 make this call too, so a registry shared by these steps gets
  // it more than once.
  kit::registerStepBits(registry);
  registry.add<level6>("cookie.level6");
}

}  // namespace game::cookie
