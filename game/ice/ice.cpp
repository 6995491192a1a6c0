/*
 * Ties the names of the ice clips to their classes, after the kit's own classes, so that the
 * registry can build each clip with its code.
 */
#include "game/ice/ice.h"

#include "engine/assets/class_registry.h"
#include "game/ice/level1.h"
#include "game/ice/level2.h"
#include "game/ice/level3.h"
#include "game/ice/level4.h"
#include "game/ice/level6.h"
#include "game/ice/level8.h"
#include "game/ice/level9.h"
#include "game/kit/Station.h"

namespace game::ice {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<Piece>("ice.cheese");
  registry.add<level1>("ice.level1");
  registry.add<level2>("ice.level2");
  registry.add<level3>("ice.level3");
  registry.add<level4>("ice.level4");
  // level5 has no header of its own: it is declared in level4.h, beside the step it shares its
  // table with.
  registry.add<level5>("ice.level5");
  registry.add<level6>("ice.level6");
  registry.add<level8>("ice.level8");
  registry.add<level9>("ice.level9");
}

}  // namespace game::ice
