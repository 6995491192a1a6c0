/*
 * Fills the registry so that screens can be made from a name: the kit's shared classes go in
 * first, then this recipe's steps, with step 5 going through its own function because it brings an
 * oven clip along.
 */
#include "game/cake1/cake1.h"

#include "engine/assets/class_registry.h"
#include "game/cake1/bowls.h"
#include "game/cake1/level1.h"
#include "game/cake1/level2.h"
#include "game/cake1/level4.h"
#include "game/cake1/level5.h"
#include "game/cake1/level7.h"
#include "game/cake1/level8.h"
#include "game/kit/Station.h"

namespace game::cake1 {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<level1>("cake1.level1");
  registry.add<level2>("cake1.level2");
  registry.add<level3>("cake1.level3");
  registry.add<level4>("cake1.level4");
  registerLevel5(registry);
  registry.add<level6>("cake1.level6");
  registry.add<level7>("cake1.level7");
  registry.add<level8>("cake1.level8");
}

}  // namespace game::cake1
