// The cupcake recipe (mode 4): its step screens, registered under "cake1.level<N>".
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace game::cake1 {

/// Registers the cupcake's step screens that are built so far and the small clips their clip
/// data names. The recipe becomes playable once its first step is among them.
void registerClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::cake1
