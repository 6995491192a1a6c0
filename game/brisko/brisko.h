// The brisko recipe (mode 5): its step screens, registered under "brisko.level<N>".
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace game::brisko {

/// Registers the step screens of the recipe that are built so far and the small clips their
/// clip data names. The recipe becomes playable once its first step is among them.
void registerClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::brisko
