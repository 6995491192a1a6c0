/*
 * Holds the table that pairs each recipe package's name with its class registration function,
 * built on the first call of all(), and walks it in table order so that registerAll passes one
 * registry to them all.
 */
#include "game/recipes/recipes.h"

#include "game/brisko/brisko.h"
#include "game/brisko1/brisko1.h"
#include "game/cake/cake.h"
#include "game/cake1/cake1.h"
#include "game/cookie/cookie.h"
#include "game/ice/ice.h"

namespace game::recipes {

const std::vector<Recipe>& all() {
  static const std::vector<Recipe> recipes{
      {"cookie", &cookie::registerClasses}, {"ice", &ice::registerClasses},
      {"cake", &cake::registerClasses},     {"cake1", &cake1::registerClasses},
      {"brisko", &brisko::registerClasses}, {"brisko1", &brisko1::registerClasses},
  };
  return recipes;
}

void registerAll(engine::assets::ClassRegistry& registry) {
  for (const Recipe& r : all()) r.registerClasses(registry);
}

}  // namespace game::recipes
