/*
 * Enters the kit's shared classes, the hint hand and the ten step screens in the registry, each
 * under a string key.
 */
#include "game/cake/cake.h"

#include "engine/assets/class_registry.h"
#include "game/cake/hint_hand.h"
#include "game/cake/level1.h"
#include "game/cake/level10.h"
#include "game/cake/level2.h"
#include "game/cake/level3.h"
#include "game/cake/level4.h"
#include "game/cake/level5.h"
#include "game/cake/level6.h"
#include "game/cake/level8.h"
#include "game/cake/level9.h"
#include "game/kit/Station.h"

namespace game::cake {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<HintHand>("cake.hand");
  // The keys of level1 to level4 and level10 are repeated as strings in those classes'
  // constructors, so a rename has to change both places.
  registry.add<level1>("cake.level1");
  registry.add<level2>("cake.level2");
  registry.add<level3>("cake.level3");
  registry.add<level4>("cake.level4");
  registry.add<level5>("cake.level5");
  registry.add<level6>("cake.level6");
  registry.add<level7>("cake.level7");
  registry.add<level8>("cake.level8");
  registry.add<level9>("cake.level9");
  registry.add<level10>("cake.level10");
}

}  // namespace game::cake
