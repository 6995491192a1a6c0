// The promotion service's answers, read forgivingly: a field of the wrong type reads as its
// default, a `total` larger than its list is clamped to the list, and texts are cut to a sane
// length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace game::promotion {

/// Limits on the texts of an answer, applied when it is read: the service is outside the game,
/// and a name is fitted into its box by a search whose work grows with its length. Names and
/// titles are cut (at a character boundary); a longer address, file name or number reads as
/// empty, since cut it would be a wrong one.
inline constexpr size_t kMaxServiceNameBytes = 256;
inline constexpr size_t kMaxServiceAddressBytes = 2048;
inline constexpr size_t kMaxServiceNumberBytes = 32;

/// `text` cut to at most `maxBytes` bytes without splitting a UTF-8 sequence.
std::string cutText(std::string text, size_t maxBytes);

/// One game of a banner campaign.
struct BannerGame {
  int64_t gameId = 0;      ///< `game_id` as a number (0 when it is not one)
  int64_t campaignId = 0;  ///< `campaign_id` as a number
  std::string gameIdText;  ///< `game_id` as received, for the click report
  std::string icon;        ///< image file name under the service's upload folder
  std::string marketUrl;   ///< store address opened by a tap
  std::string name;

  /// "campaign_game", the entry key of impressions.
  std::string entryKey() const;
  /// The tile image's address under the service's upload folder; nullopt when `icon` is not one
  /// plain file name (such images are never fetched).
  std::optional<std::string> iconAddress() const;
};

/// A banner campaign: `games` holds the first `total` games (clamped to the list).
struct BannerCampaign {
  std::vector<BannerGame> games;
};

/// One entry of the more-games list.
struct MoreAppsEntry {
  int64_t campaignId = 0;
  int64_t idGame = 0;
  std::string title;
  std::string iconUrl;  ///< full address; fetched only if it is http or https
  std::string iconLastUpdate;
  std::string marketUrl;
  int64_t priority = 0;
  int64_t featured = 0;

  std::string entryKey() const;
  /// `iconUrl` when it is an http or https address; nullopt otherwise (never fetched).
  std::optional<std::string> iconAddress() const;
};

/// The more-games list: `games` holds the first `total` entries (clamped to the list).
struct MoreAppsList {
  int64_t total = 0;  ///< as sent, clamped to [0, size of the list]
  std::vector<MoreAppsEntry> games;
  /// The entry keys of every entry of the list as sent (also those past `total`),
  /// comma-separated, in order: the panel impression's campaign list.
  std::string allEntryKeys;
};

/// A registration answer.
struct Registration {
  bool success = false;
  int64_t masterId = 0;
  std::optional<BannerCampaign> banners;  ///< absent when `banners` is not an object
  std::optional<MoreAppsList> moreapps;   ///< absent when `moreapps` is not an object
  int64_t bannerVersion = 0;              ///< 0: absent or 0, keep the current one
  int64_t bannerAlign = 0;                ///< 0: absent or 0, keep the current one
  std::string imageH;
  std::string imageV;
  engine::platform::JsonValue raw;  ///< the whole answer
};

BannerCampaign readBannerCampaign(const engine::platform::JsonValue& v);
MoreAppsList readMoreAppsList(const engine::platform::JsonValue& v);
Registration readRegistration(const engine::platform::JsonValue& v);

/// Whether the object has an array `games` (lists and campaigns without one are refused).
bool hasGames(const engine::platform::JsonValue& v);

}  // namespace game::promotion
