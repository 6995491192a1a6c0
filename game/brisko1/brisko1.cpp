/*
 * Enters the shared kit classes and the recipe's eleven step classes in the class registry, each
 * step under a text name.
 */
#include "game/brisko1/brisko1.h"

#include "engine/assets/class_registry.h"
#include "game/brisko1/level1.h"
#include "game/brisko1/level10.h"
#include "game/brisko1/level11.h"
#include "game/brisko1/level2.h"
#include "game/brisko1/level3.h"
#include "game/brisko1/level4.h"
#include "game/brisko1/level5.h"
#include "game/brisko1/level6.h"
#include "game/brisko1/level7.h"
#include "game/brisko1/level8.h"
#include "game/brisko1/level9.h"
#include "game/kit/Station.h"

namespace game::brisko1 {

// The name given for level1 is the same text its constructor passes to its base class, so the two
// have to be kept alike when either is renamed.
void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<level1>("brisko1.level1");
  registry.add<level2>("brisko1.level2");
  registry.add<level3>("brisko1.level3");
  registry.add<level4>("brisko1.level4");
  registry.add<level5>("brisko1.level5");
  registry.add<level6>("brisko1.level6");
  registry.add<level7>("brisko1.level7");
  registry.add<level8>("brisko1.level8");
  registry.add<level9>("brisko1.level9");
  registry.add<level10>("brisko1.level10");
  registry.add<level11>("brisko1.level11");
}

}  // namespace game::brisko1
