// The cookie recipe (mode 1): its step screens, made by the shell by name ("cookie.level2").
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace game::cookie {

/// Registers "cookie.level1" ... "cookie.level4" and the kit's small clips.
void registerClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::cookie
