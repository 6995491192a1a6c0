/*
 * Finds the nearest Host by walking up the parents from the object itself.
 */
#include "game/kit/host.h"

namespace game::kit {

Host* hostOf(engine::display::DisplayObject& object) {
  for (engine::display::DisplayObject* o = &object; o; o = o->parent()) {
    if (auto* host = dynamic_cast<Host*>(o)) return host;
  }
  return nullptr;
}

}  // namespace game::kit
