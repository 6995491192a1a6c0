// The SDK's persistent key-value store "ZenLark_data" (it keeps the device id under "UDID").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::promotion {

class Data {
 public:
  Data() = delete;
  static constexpr const char* OBJECT_NAME = "ZenLark_data";
  static constexpr const char* UDID = "UDID";

  /// Sets `key` and writes the object out; a failed write is ignored (logged by the store).
  static void save(std::string_view key, std::string_view value);
  /// The stored text of `key`, or nullopt (also for a value that is not a text).
  static std::optional<std::string> load(std::string_view key);
};

}  // namespace game::promotion
