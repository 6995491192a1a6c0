/*
 * Converts a more-games entry between the service's record, the list's own object and the JSON
 * kept in the cache. It also builds and parses the "campaign_game" key that ties the three
 * together, and decides whether an icon is newer than the stored one.
 */
#include "game/promotion/more_games/game_info.h"

#include <nlohmann/json.hpp>

namespace game::promotion {

std::shared_ptr<GameInfo> GameInfo::fromService(const MoreAppsEntry& e) {
  auto g = std::make_shared<GameInfo>();
  g->campaign_id = e.campaignId;
  g->id_game = e.idGame;
  g->title = e.title;
  g->icon_url = e.iconUrl;
  g->icon_last_update = e.iconLastUpdate;
  g->market_url = e.marketUrl;
  g->featured = e.featured;
  g->priority = e.priority;
  return g;
}

// Absent fields take 0 or an empty text, so the caller has to compare the ids with the key it
// looked up.
std::shared_ptr<GameInfo> GameInfo::fromJson(const engine::platform::JsonValue& v) {
  auto g = std::make_shared<GameInfo>();
  g->campaign_id = v.getInt("campaign_id", 0);
  g->id_game = v.getInt("id_game", 0);
  g->title = v.getString("title", "");
  g->icon_url = v.getString("icon_url", "");
  g->icon_last_update = v.getString("icon_last_update", "");
  g->market_url = v.getString("market_url", "");
  g->featured = v.getInt("featured", 0);
  g->priority = v.getInt("priority", 0);
  // The type is checked first, so a number or text in this field counts as not loaded.
  g->icon_loaded = v.get("icon_loaded").isBool() && v.getBool("icon_loaded", false);
  return g;
}

// The loaded flag is written as true whatever the member holds, because the list writes this
// object once the icon has arrived.
std::string GameInfo::toJson() const {
  nlohmann::json j = {{"icon_bmp", nullptr},
                      {"icon_loaded", true},
                      {"icon_load_try", icon_load_try},
                      {"icon_load_timer", icon_load_timer},
                      {"campaign_id", campaign_id},
                      {"id_game", id_game},
                      {"title", title},
                      {"icon_url", icon_url},
                      {"icon_last_update", icon_last_update},
                      {"market_url", market_url},
                      {"featured", featured},
                      {"priority", priority}};
  // Texts from the service may hold bytes that are not UTF-8; they are replaced, not refused.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string GameInfo::entryKey() const {
  return std::to_string(campaign_id) + "_" + std::to_string(id_game);
}

MoreAppsEntry GameInfo::toEntry() const {
  MoreAppsEntry e;
  e.campaignId = campaign_id;
  e.idGame = id_game;
  e.title = title;
  e.iconUrl = icon_url;
  e.iconLastUpdate = icon_last_update;
  e.marketUrl = market_url;
  e.priority = priority;
  e.featured = featured;
  return e;
}

// The first differing position decides: "2020-02-01" against "2020-01-31" differs at the month's
// last digit, 2 > 1, so it is newer. Equal texts are not newer. Fields must have equal widths, as
// "9" would beat "10".
bool isNewVersion(std::string_view fresh, std::string_view stored) {
  auto digit = [](std::string_view s, size_t i) {
    return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
  };
  for (size_t i = 0; i < fresh.size(); ++i) {
    int a = digit(fresh, i), b = digit(stored, i);
    if (a != b) return a > b;
  }
  return false;
}

std::optional<std::pair<int64_t, int64_t>> parseEntryKey(std::string_view key) {
  auto number = [](std::string_view s) -> std::optional<int64_t> {
    // Eighteen digits stay below the int64_t limit, so the sum below cannot overflow.
    if (s.empty() || s.size() > 18) return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  // Cuts at the first underscore: "12_34" gives 12 and 34, while "1_2_3" fails because "2_3" is
  // not a number.
  size_t cut = key.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  auto a = number(key.substr(0, cut));
  auto b = number(key.substr(cut + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

}  // namespace game::promotion
