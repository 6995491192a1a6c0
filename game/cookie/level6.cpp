#include "game/cookie/level6.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cookie {

level6::level6() : CarryOut("cookie.level6", kit::kCookieCarryOut) {}

void registerLevel6(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  registry.add<level6>("cookie.level6");
}

}  // namespace game::cookie
