// Addresses of the promotion service and the checks applied to everything the service sends back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/http.h"

namespace game::promotion {

/// The service's addresses, from one base address ("http://host:port/" or "https://host/").
class Path {
 public:
  /// The base address in use: the build setting unless a test or the command line set another.
  static const std::string& base();
  /// Replaces the base; a missing trailing "/" is added. An empty text restores the build setting.
  static void setBase(std::string_view base);

  /// The API base: the base address followed by "index.php?r=".
  static std::string url();
  /// The address of an image file under the service's upload folder, or nullopt when the name is
  /// not a single plain path segment (see isPlainFileName).
  static std::optional<std::string> icon(std::string_view fileName);
};

/// A file name from the service is one path segment: not empty, not ".", and without "..", "/",
/// "\", "?", "#", "%" or control characters.
bool isPlainFileName(std::string_view name);

/// An address the SDK may fetch: http:// or https:// with a host.
bool isWebAddress(std::string_view address);

/// A store address the SDK may open in the system: https, or a store link (market:, itms-apps:,
/// itms-appss:). Anything else (file:, javascript:, intent:, http:) is refused.
bool isStoreAddress(std::string_view address);

/// The keys whose values never reach the log in the clear.
const std::vector<std::string>& secretKeys();

/// A GET of the API: the API base and `route`, then `keys` in order ("&key=value", values
/// percent-encoded by the web client), with the secret keys masked in every log line.
engine::platform::HttpRequest apiRequest(std::string_view route,
                                         engine::platform::KeyValuePairs keys);
/// The request's address for the debug log, secrets masked.
std::string loggedAddress(const engine::platform::HttpRequest& request);

}  // namespace game::promotion
