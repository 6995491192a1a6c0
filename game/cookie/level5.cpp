#include "game/cookie/level5.h"

#include "engine/assets/class_registry.h"
#include "game/kit/step_bits.h"

namespace game::cookie {

level5::level5() : OvenStation("cookie.level5", kit::kCookieOven) {}

void registerLevel5(engine::assets::ClassRegistry& registry) {
  kit::registerStepBits(registry);
  registry.add<engine::display::Clip>("cookie.ovan", [] {
    return std::make_shared<kit::OvenClip>("cookie.ovan", kit::kCookieOvenClip);
  });
  registry.add<level5>("cookie.level5");
}

}  // namespace game::cookie
