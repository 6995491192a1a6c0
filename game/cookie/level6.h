// Step 6 of the cookie recipe: three baked cookies are dipped in the bowl and laid on the plate.
#pragma once

#include "game/kit/carry_out.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::cookie {

/// The cookie carry-out's values.
kit::CarryOutParams level6Params();

/// The cookie carry-out, on the clip "cookie.level6" with the bowl "cookie.level6_bowl".
class level6 : public kit::CarryOut {
 public:
  level6();
};

/// Registers "cookie.level6" and the helper classes its clip data uses.
void registerLevel6(engine::assets::ClassRegistry& registry);

}  // namespace game::cookie
