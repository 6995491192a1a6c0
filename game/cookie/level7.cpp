#include "game/cookie/level7.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cookie {

level7::level7() : DecorateServe("cookie.level7", kit::kCookieDecorate) {}

void registerLevel7(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  registry.add<level7>("cookie.level7");
}

}  // namespace game::cookie
