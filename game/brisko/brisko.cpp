/*
 * Ties the names of the recipe's step screens to their classes, so that screens can be created by
 * name. The kit's own classes are registered along with them.
 */
#include "game/brisko/brisko.h"

#include "engine/assets/class_registry.h"
#include "game/brisko/level1.h"
#include "game/brisko/level10.h"
#include "game/brisko/level2.h"
#include "game/brisko/level3.h"
#include "game/brisko/level4.h"
#include "game/brisko/level5.h"
#include "game/brisko/level6.h"
#include "game/brisko/level7.h"
#include "game/brisko/level8.h"
#include "game/brisko/level9.h"
#include "game/kit/Station.h"

namespace game::brisko {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  // The name must stay equal to the one the class passes to its base constructor, here and for the
  // other steps added directly.
  registry.add<level1>("brisko.level1");
  registry.add<level2>("brisko.level2");
  registry.add<level3>("brisko.level3");
  registry.add<level4>("brisko.level4");
  registry.add<level5>("brisko.level5");
  // Steps 6 to 9 register through functions of their own.
  registerLevel6(registry);
  registerLevel7(registry);
  registerLevel8(registry);
  registerLevel9(registry);
  registry.add<level10>("brisko.level10");
}

}  // namespace game::brisko
