// The cookie recipe (mode 1): its step screens, made by the shell by name ("cookie.level2").
#pragma once

#include <string>
#include <vector>

namespace engine::assets {
class ClassRegistry;
}

namespace game::cookie {

/// Registers "cookie.level1" ... "cookie.level4" and the kit's small clips.
void registerClasses(engine::assets::ClassRegistry& registry);

/// The clips the recipe's step screens are made from: each must come with the clip data, or the
/// recipe would skip its step.
std::vector<std::string> requiredClips();

}  // namespace game::cookie
