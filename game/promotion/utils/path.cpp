/*
 * Builds the promotion service's addresses and requests from one process-wide base, and provides
 * the checks for names and addresses that come from outside. Path::url() and Path::icon() extend
 * the base; apiRequest() adds a route and attaches the list of keys to mask, which loggedAddress()
 * applies later. A failed check gives false, or nullopt from Path::icon().
 */
#include "game/promotion/utils/path.h"

#include <build_settings.h>

#include <algorithm>
#include <cctype>

namespace game::promotion {
namespace {

std::string& baseStore() {
  static std::string base;
  return base;
}

std::string withSlash(std::string_view base) {
  std::string out(base);
  // An empty text stays empty, which base() takes as the sign to load the build setting again.
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so prefix must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool hasControlOrSpace(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // As unsigned values, UTF-8 bytes above 0x7f cannot turn negative and be taken for control
    // characters.
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || u == ' ';
  });
}

}  // namespace

const std::string& Path::base() {
  std::string& b = baseStore();
  if (b.empty()) b = withSlash(build_settings::kPromoHost);
  return b;
}

void Path::setBase(std::string_view base) {
  baseStore() = withSlash(base);
}

std::string Path::url() {
  return base() + "index.php?r=";
}

std::optional<std::string> Path::icon(std::string_view fileName) {
  if (!isPlainFileName(fileName)) return std::nullopt;
  return base() + "images/uploads/" + engine::platform::percentEncode(fileName);
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Refuses the pair anywhere in the name, so "a..b.png" fails as well.
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == '?' || c == '#' || c == '%') {
      return false;
    }
  }
  return true;
}

bool isWebAddress(std::string_view address) {
  if (hasControlOrSpace(address)) return false;
  std::string_view rest;
  if (startsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (startsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/';
}

bool isStoreAddress(std::string_view address) {
  if (hasControlOrSpace(address)) return false;
  if (startsWithNoCase(address, "https://")) return isWebAddress(address);
  for (std::string_view scheme : {"market://", "itms-apps://", "itms-appss://"}) {
    if (startsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
  }
  return false;
}

const std::vector<std::string>& secretKeys() {
  // The installed games list holds this game's key too.
  static const std::vector<std::string> keys = {"key", "udid", "device_id", "installed_games"};
  return keys;
}

engine::platform::HttpRequest apiRequest(std::string_view route,
                                         engine::platform::KeyValuePairs keys) {
  engine::platform::HttpRequest request;
  request.url = Path::url() + std::string(route);
  request.query = std::move(keys);
  request.secretKeys = secretKeys();
  return request;
}

std::string loggedAddress(const engine::platform::HttpRequest& request) {
  return engine::platform::maskSecrets(engine::platform::requestUrl(request), request.secretKeys);
}

}  // namespace game::promotion
