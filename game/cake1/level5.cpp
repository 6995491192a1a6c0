/*
 * Supplies the values that make the kit's oven station into this step and registers the screen
 * together with its oven clip; the station's behaviour itself comes from the kit.
 */
#include "game/cake1/level5.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cake1 {

namespace {
constexpr double kOvenX = 360, kOvenY = 470;  // where the clip data puts `ovan`
}  // namespace

kit::OvenParams level5Params() {
  kit::OvenParams p;
  p.startDelayMs = 0;
  p.introDelayMs = 100;
  p.zoomSeconds = 1;
  p.wake = kit::OvenWake::AtStart;
  p.itemGlow = false;
  p.dropPlaysOn = true;
  p.countdownResets = false;
  p.doorHintX = 0;
  p.doorHintY = -100;
  p.itemHintX = 0;
  p.itemHintY = -150;
  // The subtraction turns a screen point into an offset from the oven: 369.55 - 360 = 9.55 and
  // 417.2 - 470 = -52.8, a little right of the oven's origin and above it.
  p.targetHintX = 369.55 - kOvenX;
  p.targetHintY = 417.2 - kOvenY;
  p.afterDropHintX = 181.15 - kOvenX;
  p.afterDropHintY = 332.75 - kOvenY;
  // This pair and the count-end pair are given as they stand, without subtracting the oven's
  // position.
  p.switchHintX = 486.95;
  p.switchHintY = 425.4;
  p.countEndHintX = 486.95;
  p.countEndHintY = 424.75;
  p.stopHintX = 366.75 - kOvenX;
  p.stopHintY = 389.35 - kOvenY;
  p.takeOutHintX = 362.95 - kOvenX;
  p.takeOutHintY = 447.4 - kOvenY;
  p.placedHintX = 0;
  p.placedHintY = -150;
  p.takeOutGrowth = 0.08;
  p.takeOutHandOverMs = 800;
  return p;
}

kit::OvenClipParams level5OvenClip() {
  kit::OvenClipParams c;
  c.switchSound = "buttonSnd";
  return c;
}

void registerLevel5(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  // A factory is passed here because the oven clip is built from a name and a set of values.
  registry.add<engine::display::Clip>(
      "cake1.ovan", [] { return std::make_shared<kit::OvenClip>("cake1.ovan", level5OvenClip()); });
  registry.add<level5>("cake1.level5");
}

}  // namespace game::cake1
