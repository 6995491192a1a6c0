/*
 * Stores and reads texts and flags in one named persistent object, which each call opens afresh,
 * so nothing is cached here; if it cannot be opened, saves return false and loads return nullopt
 * or false.
 */
#include "game/promotion/utils/data.h"

#include "engine/platform/key_value_object.h"

namespace game::promotion {

bool Data::save(std::string_view key, std::string_view value) {
  auto object = engine::platform::KeyValueObject::open(OBJECT_NAME);
  if (!object) return false;
  object->set(key, std::string(value));
  return object->flush();
}

bool Data::saveFlag(std::string_view key, bool value) {
  auto object = engine::platform::KeyValueObject::open(OBJECT_NAME);
  if (!object) return false;
  // False is stored as a missing key, which loadFlag() reads as false.
  if (value) {
    object->set(key, true);
  } else {
    object->remove(key);
  }
  return object->flush();
}

std::optional<std::string> Data::load(std::string_view key) {
  auto object = engine::platform::KeyValueObject::open(OBJECT_NAME);
  if (!object) return std::nullopt;
  return object->getString(key);
}

bool Data::loadFlag(std::string_view key) {
  auto object = engine::platform::KeyValueObject::open(OBJECT_NAME);
  return object && object->getBool(key).value_or(false);
}

}  // namespace game::promotion
