/*
 * Stores the type-erased factories that both add templates hand over, so one map serves all types.
 */
#include "engine/assets/class_registry.h"

namespace engine::assets {

void ClassRegistry::addFactory(std::string name, std::type_index type, Factory make,
                               ToBase toBase) {
  entries_.insert_or_assign(std::move(name), Entry{type, std::move(make), std::move(toBase)});
}

}  // namespace engine::assets
