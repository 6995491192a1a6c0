#include "game/brisko/level8.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::brisko {

kit::OvenParams level8Params() {
  kit::OvenParams p;
  // 10 ms, then 500 ms: the oven flies in behind the blocker; 2000 ms later the door and the
  // tray are offered, so nothing takes a tap before 2510 ms.
  p.startDelayMs = 10;
  p.introDelayMs = 500;
  p.flyInSeconds = 1;
  p.flyInHoldMs = 2000;
  p.zoomSeconds = 1;
  p.wake = kit::OvenWake::AtIntro;
  p.itemGlow = true;
  p.dropPlaysOn = true;
  p.countdownResets = false;
  p.doorHintX = 50;
  p.doorHintY = -100;
  p.itemHintX = 0;
  p.itemHintY = -200;
  p.targetHintX = -10;
  p.targetHintY = -100;
  p.afterDropHintX = -200;
  p.afterDropHintY = -50;
  p.switchHintX = 620;
  p.switchHintY = 458;
  p.countEndHintX = 620;
  p.countEndHintY = 458;
  p.stopHintX = 50;
  p.stopHintY = -30;
  p.takeOutHintX = -10;
  p.takeOutHintY = -100;
  p.placedHintX = 1036 - kTrayPlaceX;
  p.placedHintY = 483 - kTrayPlaceY;
  p.takeOutGrowth = 0.5;
  p.closesAfterTakeOut = true;
  p.closeHintX = -200;
  p.closeHintY = -50;
  p.finalHandOverMs = 800;
  return p;
}

kit::OvenClipParams level8OvenClip() {
  kit::OvenClipParams c;
  c.switchPlays = true;  // the switches are silent; the switch's lamp pulses while it is on
  return c;
}

void registerLevel8(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  registry.add<engine::display::Clip>("brisko.ovan", [] {
    return std::make_shared<kit::OvenClip>("brisko.ovan", level8OvenClip());
  });
  registry.add<level8>("brisko.level8");
}

}  // namespace game::brisko
