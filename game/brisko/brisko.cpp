#include "game/brisko/brisko.h"

#include "engine/assets/class_registry.h"
#include "game/brisko/level1.h"
#include "game/brisko/level10.h"
#include "game/kit/Station.h"

namespace game::brisko {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
  registry.add<level1>("brisko.level1");
  registry.add<level10>("brisko.level10");
}

}  // namespace game::brisko
