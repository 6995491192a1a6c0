/*
 * Holds the numbers for the cookie oven and registers the step, while the shared OvenStation and
 * OvenClip do the work. The station gets its values through the level5 constructor, the oven clip
 * through the factory in registerLevel5.
 */
#include "game/cookie/level5.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cookie {

kit::OvenParams level5Params() {
  kit::OvenParams p;
  p.ovenName = "ovan";
  p.itemName = "item1";
  p.startDelayMs = 10;
  p.introDelayMs = 500;
  p.zoomSeconds = 2;
  p.doorHintX = 50, p.doorHintY = -100;
  p.itemHintX = 0, p.itemHintY = -100;
  p.targetHintX = 0, p.targetHintY = -50;
  p.afterDropHintX = -200, p.afterDropHintY = -50;
  p.switchHintX = 917, p.switchHintY = 400;
  p.countEndHintX = 917, p.countEndHintY = 400;
  p.stopHintX = 50, p.stopHintY = -30;
  p.countFrom = 20;
  p.countMs = 300;
  p.returnSeconds = 1;
  return p;
}

kit::OvenClipParams level5OvenClip() {
  kit::OvenClipParams c;
  c.loopSound = "ovanrun";
  c.handOverMs = 1000;
  return c;
}

level5::level5() : OvenStation("cookie.level5", level5Params()) {}

void registerLevel5(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  // OvenClip needs its name and values at construction, so it is registered with a factory; level5
  // takes no arguments and needs none.
  registry.add<engine::display::Clip>("cookie.ovan", [] {
    return std::make_shared<kit::OvenClip>("cookie.ovan", level5OvenClip());
  });
  registry.add<level5>("cookie.level5");
}

}  // namespace game::cookie
