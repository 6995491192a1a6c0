// The cake recipe (mode 3): its step screens, registered under "cake.level<N>".
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace game::cake {

/// Registers the cake's step screens and the small clips its clip data names.
void registerClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::cake
