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
  /// Set with a newly stored "UDID" and removed once a registration has succeeded: until then
  /// every registration reports the install.
  static constexpr const char* INSTALL_PENDING = "install_pending";

  /// Sets `key` and writes the object out; false when the write failed (logged by the store).
  static bool save(std::string_view key, std::string_view value);
  static bool saveFlag(std::string_view key, bool value);
  /// The stored text of `key`, or nullopt (also for a value that is not a text).
  static std::optional<std::string> load(std::string_view key);
  /// The stored flag of `key`; false when there is none.
  static bool loadFlag(std::string_view key);
};

}  // namespace game::promotion
