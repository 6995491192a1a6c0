// The client of the promotion web service: one call per request, keys in the service's order.
// Answers reach their callbacks from the web client's pump, on the game's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/http.h"

namespace game::promotion {

class PromoService {
 public:
  /// The answer's text, or nullopt when the request failed (no answer, status >= 400, ...).
  using AnswerCallback = std::function<void(std::optional<std::string> text)>;

  /// `client` is the web client to use (the game's one by default). Answers still in flight when
  /// the service is destroyed are dropped.
  explicit PromoService(engine::platform::HttpClient* client = nullptr);
  ~PromoService();

  /// getAuth/index: key, install, udid, instantiate ("true"), installed_games.
  void getAuth(std::string_view key, bool install, std::string_view udid,
               std::string_view installedGames, AnswerCallback done);
  /// campaign/viewMoreapps: key, installed_games.
  void getMoreApps(std::string_view key, std::string_view installedGames, AnswerCallback done);
  /// campaign/view: key, installed_games.
  void getCampaign(std::string_view key, std::string_view installedGames, AnswerCallback done);

  /// Reports whose answers are not read.
  /// sendData/moreappsClick: id_campaign, game_id, master_id, device_id.
  void moreAppSendClick(int64_t campaignId, int64_t gameId, int64_t masterId,
                        std::string_view deviceId);
  /// sendData/moreappsImpression: id_campaigns, master_id, device_id.
  void moreAppSendImpressions(std::string_view idCampaigns, int64_t masterId,
                              std::string_view deviceId);
  /// sendData/impression/ (the route ends in "/"): id_campaigns, master_id, device_id.
  void impressionBannerV1(std::string_view idCampaigns, int64_t masterId,
                          std::string_view deviceId);
  /// sendData/impression: id_campaign, master_id, device_id, game_id.
  void impressionBannerV2(int64_t campaignId, int64_t masterId, std::string_view deviceId,
                          int64_t gameId);
  /// sendData/click as a form POST: id_game (as received), device_id, creative_id, master_id.
  /// `failed` gets the error text of a failed report.
  void click(std::string_view idGame, std::string_view deviceId, int64_t creativeId,
             int64_t masterId, std::function<void(const std::string&)> failed = {});

 private:
  void send(engine::platform::HttpRequest request, AnswerCallback done);
  engine::platform::HttpClient& client_;
  std::shared_ptr<int> alive_;
};

}  // namespace game::promotion
