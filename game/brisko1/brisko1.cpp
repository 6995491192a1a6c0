#include "game/brisko1/brisko1.h"

#include "engine/assets/class_registry.h"
#include "game/brisko1/level1.h"
#include "game/kit/Station.h"

namespace game::brisko1 {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<level1>("brisko1.level1");
}

}  // namespace game::brisko1
