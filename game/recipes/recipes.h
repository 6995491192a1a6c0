// The recipe packages of this build, in one table: the app registers every step screen through
// it, and a new recipe is one line here and one dependency in this folder's CMakeLists.txt.
#pragma once

#include <string_view>
#include <vector>

namespace engine::assets {
class ClassRegistry;
}

namespace game::recipes {

struct Recipe {
  std::string_view package;  ///< "cookie", "ice", ...: the prefix of its step class names
  void (*registerClasses)(engine::assets::ClassRegistry& registry);
};

/// Every recipe package built in, in mode order.
const std::vector<Recipe>& all();

/// Registers the step screens and clips of every recipe package built in.
void registerAll(engine::assets::ClassRegistry& registry);

}  // namespace game::recipes
