#include "game/brisko/brisko.h"

#include "engine/assets/class_registry.h"
#include "game/kit/Station.h"

namespace game::brisko {

void registerClasses(engine::assets::ClassRegistry& registry) {
  kit::registerKitClasses(registry);
}

}  // namespace game::brisko
