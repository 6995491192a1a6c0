/*
 * Enters the cookie recipe's steps in the registry after the kit's shared classes: steps 1 to 4
 * are added here directly, while steps 5 to 7 each go through a registration function of their
 * own.
 */
#include "game/cookie/cookie.h"

#include "engine/assets/class_registry.h"
#include "game/cookie/level1.h"
#include "game/cookie/level2.h"
#include "game/cookie/level3.h"
#include "game/cookie/level4.h"
#include "game/cookie/level5.h"
#include "game/cookie/level6.h"
#include "game/cookie/level7.h"
#include "game/kit/Station.h"

namespace game::cookie {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<level1>("cookie.level1");
  registry.add<level2>("cookie.level2");
  registry.add<level3>("cookie.level3");
  registry.add<level4>("cookie.level4");
  registerLevel5(registry);
  registerLevel6(registry);
  registerLevel7(registry);
}

}  // namespace game::cookie
