// Small pieces the late station steps share: the hint hand, the hover glow, the countdown field,
// and the root they call.
#pragma once

#include <memory>
#include <string_view>

#include "engine/display/container.h"
#include "engine/display/display_object.h"

namespace engine::assets {
class ClassRegistry;
}
namespace game::shell {
class Mainclass;
}

namespace game::kit {

/// The root clip above `object`, or nullptr when it is not under one (a test of a screen alone).
game::shell::Mainclass* rootOf(engine::display::DisplayObject& object);

/// Shows the step screen's hint hand `hand_mc` at (x, y), raised above the other children.
void showHint(engine::display::Container& screen, double x, double y);
/// Hides the step screen's hint hand.
void hideHint(engine::display::Container& screen);

/// Gives `item` the hand cursor and the root's hover glow (the press handler is the caller's).
void addGlow(engine::display::DisplayObject& item);
/// Clears the glow and takes the hover listeners and the hand cursor away.
void removeGlow(engine::display::DisplayObject& item);

/// Registers "kit.count_txt" (the big countdown digits). The clip data of these steps also uses
/// the kit's "kit.hitarea", "kit.blocker", "kit.hand" and "kit.shadow" and the shell's
/// "shell.container", registered by their own packages.
void registerStepBits(engine::assets::ClassRegistry& registry);

}  // namespace game::kit
