// Step 5 of the cookie recipe: the tray goes into the oven and is baked.
#pragma once

#include "game/kit/oven_station.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::cookie {

/// The cookie oven's values: the station and its oven clip.
kit::OvenParams level5Params();
kit::OvenClipParams level5OvenClip();

/// The cookie oven station, on the clip "cookie.level5" with the oven "cookie.ovan".
class level5 : public kit::OvenStation {
 public:
  level5();
};

/// Registers "cookie.level5", its oven clip "cookie.ovan" and the helper classes they use.
void registerLevel5(engine::assets::ClassRegistry& registry);

}  // namespace game::cookie
