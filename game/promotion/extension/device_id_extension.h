// The publisher's native device-id extension ("com.zenlark.Plugin") and the SDK's wrapper of it.
// The extension is an interface: on the desktop a stand-in makes a random id once and keeps it in
// its own store; tests script one (an id, or a failure).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::promotion {

/// The native extension's one function, "deviceUniqueId".
class DeviceIdExtension {
 public:
  virtual ~DeviceIdExtension() = default;
  /// The device id of `type` ("vendor"), the same text on every call for the device; nullopt when
  /// the extension cannot give one.
  virtual std::optional<std::string> deviceUniqueId(std::string_view type) = 0;
};

/// Makes the extension context; returning nullptr means the context could not be created.
using DeviceIdExtensionFactory = std::function<std::unique_ptr<DeviceIdExtension>()>;

/// Desktop stand-in: a random 32-hex-digit id made on first use and kept in the key-value object
/// "com.zenlark.Plugin" (the extension's own store, apart from the SDK's "ZenLark_data").
/// The id stays the device's when one of the two copies is lost: a lost or damaged store of its
/// own is written again from the SDK's stored "UDID" when the extension is made, and a new id is
/// made only when neither copy holds one.
class DesktopDeviceIdExtension : public DeviceIdExtension {
 public:
  DesktopDeviceIdExtension();
  std::optional<std::string> deviceUniqueId(std::string_view type) override;
};

/// Test double: answers with a fixed id, or fails when none is given. Counts the calls.
class ScriptedDeviceIdExtension : public DeviceIdExtension {
 public:
  explicit ScriptedDeviceIdExtension(std::optional<std::string> id, int* calls = nullptr)
      : id_(std::move(id)), calls_(calls) {}
  std::optional<std::string> deviceUniqueId(std::string_view) override {
    if (calls_) ++*calls_;
    return id_;
  }

 private:
  std::optional<std::string> id_;
  int* calls_;
};

/// The SDK's one object through which the extension is called.
class DeviceIdService {
 public:
  static constexpr const char* EXT_CONTEXT_ID = "com.zenlark.Plugin";
  static constexpr const char* VENDOR = "vendor";

  /// The instance, created on first use; nullptr (logged: "The native extension context could
  /// not be created") when the context cannot be made, so the next use tries again.
  static DeviceIdService* service();
  /// Creates the instance if there is none. The key is not used.
  static void init(std::string_view key = "");
  /// The device id from the extension, or nullopt when it fails.
  std::optional<std::string> uniqueId(std::string_view type = VENDOR);

  /// Chooses how the extension context is made (nullptr: the desktop stand-in, the default) and
  /// drops the current instance. For the command line and tests.
  static void setFactory(DeviceIdExtensionFactory factory);
  /// The same from a command-line value: "desktop" (the stand-in), "none" (no extension: the
  /// context cannot be created) or "fixed:<id>" (a scripted id). False for anything else.
  static bool configure(std::string_view option);

 private:
  explicit DeviceIdService(std::unique_ptr<DeviceIdExtension> ext) : ext_(std::move(ext)) {}
  std::unique_ptr<DeviceIdExtension> ext_;
};

}  // namespace game::promotion
