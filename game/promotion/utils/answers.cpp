#include "game/promotion/utils/answers.h"

#include <algorithm>

#include "game/promotion/utils/path.h"

namespace game::promotion {
namespace {

using engine::platform::JsonValue;

// The first `total` elements of `games`; a total beyond the list is clamped, a negative one is 0.
std::vector<JsonValue> firstOf(const JsonValue& v) {
  std::vector<JsonValue> games = v.getArray("games");
  int64_t total = std::clamp<int64_t>(v.getInt("total", 0), 0, int64_t(games.size()));
  games.resize(size_t(total));
  return games;
}

// A name of an answer, cut to `maxBytes`.
std::string cutName(const JsonValue& v, std::string_view key, size_t maxBytes) {
  return cutText(v.getString(key, ""), maxBytes);
}

// An address, a file name or a number as text: one over `maxBytes` would be wrong when cut, so
// it reads as empty (never fetched, opened or sent).
std::string whole(const JsonValue& v, std::string_view key, size_t maxBytes) {
  std::string value = v.getString(key, "");
  if (value.size() > maxBytes) value.clear();
  return value;
}

}  // namespace

std::string cutText(std::string text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t end = maxBytes;
  // Back to the first byte of the sequence that the cut would split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::string BannerGame::entryKey() const {
  return std::to_string(campaignId) + "_" + std::to_string(gameId);
}

std::string MoreAppsEntry::entryKey() const {
  return std::to_string(campaignId) + "_" + std::to_string(idGame);
}

std::optional<std::string> BannerGame::iconAddress() const {
  return Path::icon(icon);
}

std::optional<std::string> MoreAppsEntry::iconAddress() const {
  if (!isWebAddress(iconUrl)) return std::nullopt;
  return iconUrl;
}

BannerCampaign readBannerCampaign(const JsonValue& v) {
  BannerCampaign c;
  for (const JsonValue& g : firstOf(v)) {
    BannerGame game;
    game.gameId = g.getInt("game_id", 0);
    game.campaignId = g.getInt("campaign_id", 0);
    game.gameIdText = whole(g, "game_id", kMaxServiceNumberBytes);
    game.icon = whole(g, "icon", kMaxServiceAddressBytes);
    game.marketUrl = whole(g, "market_url", kMaxServiceAddressBytes);
    game.name = cutName(g, "name", kMaxServiceNameBytes);
    c.games.push_back(std::move(game));
  }
  return c;
}

MoreAppsList readMoreAppsList(const JsonValue& v) {
  MoreAppsList list;
  for (const JsonValue& g : firstOf(v)) {
    MoreAppsEntry e;
    e.campaignId = g.getInt("campaign_id", 0);
    e.idGame = g.getInt("id_game", 0);
    e.title = cutName(g, "title", kMaxServiceNameBytes);
    e.iconUrl = whole(g, "icon_url", kMaxServiceAddressBytes);
    e.iconLastUpdate = whole(g, "icon_last_update", kMaxServiceNumberBytes);
    e.marketUrl = whole(g, "market_url", kMaxServiceAddressBytes);
    e.priority = g.getInt("priority", 0);
    e.featured = g.getInt("featured", 0);
    list.games.push_back(std::move(e));
  }
  list.total = int64_t(list.games.size());
  for (const JsonValue& g : v.getArray("games")) {
    if (!list.allEntryKeys.empty()) list.allEntryKeys += ",";
    list.allEntryKeys +=
        std::to_string(g.getInt("campaign_id", 0)) + "_" + std::to_string(g.getInt("id_game", 0));
  }
  return list;
}

Registration readRegistration(const JsonValue& v) {
  Registration r;
  r.raw = v;
  r.masterId = v.getInt("master_id", 0);
  // Only a real JSON true counts as success.
  r.success = v.get("success").isBool() && v.getBool("success", false);
  if (v.get("banners").isObject()) r.banners = readBannerCampaign(v.get("banners"));
  if (v.get("moreapps").isObject()) {
    r.moreapps = readMoreAppsList(v.get("moreapps"));
  }
  r.bannerVersion = v.getInt("banner_version", 0);
  r.bannerAlign = v.getInt("banner_align", 0);
  r.imageH = whole(v, "image_h", kMaxServiceAddressBytes);
  r.imageV = whole(v, "image_v", kMaxServiceAddressBytes);
  return r;
}

bool hasGames(const JsonValue& v) {
  return v.get("games").isArray();
}

}  // namespace game::promotion
