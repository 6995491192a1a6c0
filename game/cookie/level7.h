// Step 7 of the cookie recipe: three cups decorated, bitten, and the end screen.
#pragma once

#include "game/kit/decorate_serve.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::cookie {

/// The cookie decorate-and-serve values.
kit::DecorateParams level7Params();

/// The cookie decorate-and-serve step, on the clip "cookie.level7".
class level7 : public kit::DecorateServe {
 public:
  level7();
};

/// Registers "cookie.level7" and the helper classes its clip data uses. The placeholder clip
/// "Zenlark" is the promotion package's to register.
void registerLevel7(engine::assets::ClassRegistry& registry);

}  // namespace game::cookie
