#include "game/promotion/utils/data.h"

#include "engine/platform/key_value_object.h"

namespace game::promotion {

void Data::save(std::string_view key, std::string_view value) {
  auto object = engine::platform::KeyValueObject::open(OBJECT_NAME);
  if (!object) return;
  object->set(key, std::string(value));
  object->flush();
}

std::optional<std::string> Data::load(std::string_view key) {
  auto object = engine::platform::KeyValueObject::open(OBJECT_NAME);
  if (!object) return std::nullopt;
  return object->getString(key);
}

}  // namespace game::promotion
