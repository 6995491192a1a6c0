/*
 * Supplies the promotion code with a device id that stays the same between starts. Calls go
 * through one lazily made service object, which owns an extension built by a replaceable factory.
 * Changing the factory drops the service, so the next use builds both again. The desktop extension
 * repairs its own store while it is constructed, so a later id request finds the restored id
 * instead of making a new one.
 */
#include "game/promotion/extension/device_id_extension.h"

#include <random>

#include "engine/log/log.h"
#include "engine/platform/key_value_object.h"
#include "game/promotion/utils/data.h"

namespace game::promotion {
namespace {

DeviceIdExtensionFactory desktopFactory() {
  return [] { return std::make_unique<DesktopDeviceIdExtension>(); };
}

DeviceIdExtensionFactory& factory() {
  static DeviceIdExtensionFactory f = desktopFactory();
  return f;
}

std::unique_ptr<DeviceIdService>& instance() {
  static std::unique_ptr<DeviceIdService> s;
  return s;
}

// Each draw is masked to its low four bits and picks one digit: a masked value of 10 gives 'a'.
std::string randomHexId() {
  std::random_device device;
  std::string out;
  static const char* kHex = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) out += kHex[device() & 15];
  return out;
}

}  // namespace

DesktopDeviceIdExtension::DesktopDeviceIdExtension() {
  auto store = engine::platform::KeyValueObject::open(DeviceIdService::EXT_CONTEXT_ID);
  if (!store) return;
  const std::string key = std::string("id_") + DeviceIdService::VENDOR;
  // An id already in the extension's own store wins; the SDK's copy is read when that id is
  // missing or empty.
  if (auto id = store->getString(key); id && !id->empty()) return;
  const auto sdkCopy = Data::load(Data::UDID);
  if (!sdkCopy || sdkCopy->empty()) return;
  store->set(key, *sdkCopy);
  if (store->flush()) engine::log::debug("[zenlark] device id store written again from UDID");
}

std::optional<std::string> DesktopDeviceIdExtension::deviceUniqueId(std::string_view type) {
  auto store = engine::platform::KeyValueObject::open(DeviceIdService::EXT_CONTEXT_ID);
  if (!store) return std::nullopt;
  std::string key = "id_" + std::string(type);
  if (auto id = store->getString(key); id && !id->empty()) return id;
  std::string id = randomHexId();
  store->set(key, id);
  // An id that cannot be kept would change on the next start: better none than a new install.
  if (!store->flush()) return std::nullopt;
  return id;
}

DeviceIdService* DeviceIdService::service() {
  auto& s = instance();
  if (!s) {
    // The first call returns the stored factory function, the second runs it.
    std::unique_ptr<DeviceIdExtension> ext = factory()();
    if (!ext) {
      engine::log::debug("[zenlark] The native extension context could not be created");
      return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    s.reset(new DeviceIdService(std::move(ext)));
  }
  return s.get();
}

void DeviceIdService::init(std::string_view) {
  service();
}

std::optional<std::string> DeviceIdService::uniqueId(std::string_view type) {
  auto id = ext_->deviceUniqueId(type);
  if (id && id->empty()) return std::nullopt;
  return id;
}

bool DeviceIdService::configure(std::string_view option) {
  if (option == "desktop") {
    setFactory(nullptr);
  } else if (option == "none") {
    // "fixed:" is six characters long: "fixed:abc" scripts the id "abc", while "fixed:" alone
    // falls through to false.
    setFactory([] { return std::unique_ptr<DeviceIdExtension>(); });
  } else if (option.rfind("fixed:", 0) == 0 && option.size() > 6) {
    std::string id(option.substr(6));
    setFactory([id] { return std::make_unique<ScriptedDeviceIdExtension>(id); });
  } else {
    return false;
  }
  return true;
}

void DeviceIdService::setFactory(DeviceIdExtensionFactory f) {
  factory() = f ? std::move(f) : desktopFactory();
  // Destroys the service, so a pointer obtained from service() earlier must not be used after
  // this.
  instance().reset();
}

}  // namespace game::promotion
