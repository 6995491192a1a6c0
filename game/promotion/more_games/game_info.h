// One entry of the more-games list, as the service sends it and as the cache keeps it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/bitmap.h"
#include "engine/platform/json.h"
#include "game/promotion/utils/answers.h"

namespace game::promotion {

class GameInfo {
 public:
  std::shared_ptr<engine::display::Bitmap> icon_bmp;
  bool icon_loaded = false;  ///< on disk or arrived (set before the bitmap is decoded)
  int icon_load_try = 0;
  int icon_load_timer = 0;  ///< frames left until the next download attempt
  int64_t campaign_id = 0;
  int64_t id_game = 0;
  std::string title;
  std::string icon_url;
  std::string icon_last_update;
  std::string market_url;
  int64_t featured = 0;
  int64_t priority = 0;

  /// From a service entry (icon not loaded).
  static std::shared_ptr<GameInfo> fromService(const MoreAppsEntry& entry);
  /// From a cache object: the eight service fields by name, `icon_loaded` only if it is true.
  static std::shared_ptr<GameInfo> fromJson(const engine::platform::JsonValue& v);
  /// The cache object: the twelve fields, `icon_bmp` null and `icon_loaded` true.
  std::string toJson() const;
  /// "campaign_game".
  std::string entryKey() const;
  MoreAppsEntry toEntry() const;
};

/// Whether `fresh` names a newer icon than `stored` (digit by digit; a non-digit or a position
/// past the end of `stored` counts as 0).
bool isNewVersion(std::string_view fresh, std::string_view stored);

/// Splits an entry key "campaign_game" made of two non-negative decimal ids (at most 18 digits
/// each); nullopt for anything else.
std::optional<std::pair<int64_t, int64_t>> parseEntryKey(std::string_view key);

}  // namespace game::promotion
