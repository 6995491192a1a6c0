// The ice recipe (mode 2): steps 1 to 6, 8 and 9. Step 6 sets the step number to 7, so that the
// shell's raise by one leads to step 8; there is no seventh ice step.
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace game::ice {

/// Registers "ice.level1" ... "ice.level9" (without 7) and the ice clips with code of their own.
void registerClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::ice
