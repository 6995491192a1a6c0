// The countdown digits the oven steps show.
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace game::kit {

/// Registers "kit.count_txt" (the big countdown digits). The clip data of these steps also uses
/// the kit's "kit.hitarea", "kit.blocker", "kit.hand" and "kit.shadow" and the shell's
/// "shell.container", registered by their own packages.
void registerStepBits(engine::assets::ClassRegistry& registry);

}  // namespace game::kit
