/*
 * Sends the promotion service's requests and hands the answers back as unparsed text. The get
 * methods build a request with apiRequest() and pass it to send(), whose callback receives the
 * body on success and nullopt on failure. Impression reports and the more-games click go the same
 * way without a callback, while click() posts a form and tells its caller only of a failure. Each
 * request carries a weak reference to alive_, the token that ties it to this object.
 */
#include "game/promotion/utils/promo_service.h"

#include "engine/log/log.h"
#include "game/promotion/utils/path.h"

namespace game::promotion {
namespace {

using engine::platform::HttpRequest;
using engine::platform::HttpResult;

// Spelled out as words, since std::to_string() would turn a bool into 1 or 0.
const char* flag(bool value) {
  return value ? "true" : "false";
}

}  // namespace

// A null client falls back to HttpClient::instance(). The number held by alive_ has no use; what
// counts is that the token ends with this object.
PromoService::PromoService(engine::platform::HttpClient* client)
    : client_(client ? *client : engine::platform::HttpClient::instance()),
      alive_(std::make_shared<int>(0)) {}

PromoService::~PromoService() = default;

void PromoService::send(HttpRequest request, AnswerCallback done) {
  engine::log::debug("[zenlark] request " + loggedAddress(request));
  // Taken before the request is moved away. Cutting off the API base leaves the bare route, such
  // as "getAuth/index", for the failure line; this relies on apiRequest() having built the URL
  // from the same base.
  std::string route = request.url.substr(Path::url().size());
  auto handle = client_.send(std::move(request), std::weak_ptr<const void>(alive_),
                             [done = std::move(done), route](const HttpResult& result) {
                               if (!result.ok()) {
                                 engine::log::debug("[zenlark] " + route + " failed: " +
                                                    engine::platform::failureName(result.failure) +
                                                    " " + result.message);
                                 // Reports pass nullptr for done, so it is tested before being
                                 // called.
                                 if (done) done(std::nullopt);
                                 return;
                               }
                               if (done) done(result.body);
                             });
  handle.detach();
}

// The views are copied into strings here, so the caller's buffers need to last only for the call.
void PromoService::getAuth(std::string_view key, bool install, std::string_view udid,
                           std::string_view installedGames, AnswerCallback done) {
  send(apiRequest("getAuth/index", {{"key", std::string(key)},
                                    {"install", flag(install)},
                                    {"udid", std::string(udid)},
                                    {"instantiate", "true"},
                                    {"installed_games", std::string(installedGames)}}),
       std::move(done));
}

void PromoService::getMoreApps(std::string_view key, std::string_view installedGames,
                               AnswerCallback done) {
  send(apiRequest("campaign/viewMoreapps",
                  {{"key", std::string(key)}, {"installed_games", std::string(installedGames)}}),
       std::move(done));
}

void PromoService::getCampaign(std::string_view key, std::string_view installedGames,
                               AnswerCallback done) {
  send(apiRequest("campaign/view",
                  {{"key", std::string(key)}, {"installed_games", std::string(installedGames)}}),
       std::move(done));
}

// Without a callback, a lost report is logged by send() and not sent again.
void PromoService::moreAppSendClick(int64_t campaignId, int64_t gameId, int64_t masterId,
                                    std::string_view deviceId) {
  send(apiRequest("sendData/moreappsClick", {{"id_campaign", std::to_string(campaignId)},
                                             {"game_id", std::to_string(gameId)},
                                             {"master_id", std::to_string(masterId)},
                                             {"device_id", std::string(deviceId)}}),
       nullptr);
}

// idCampaigns goes out as given, so the caller joins the ids beforehand.
void PromoService::moreAppSendImpressions(std::string_view idCampaigns, int64_t masterId,
                                          std::string_view deviceId) {
  send(apiRequest("sendData/moreappsImpression", {{"id_campaigns", std::string(idCampaigns)},
                                                  {"master_id", std::to_string(masterId)},
                                                  {"device_id", std::string(deviceId)}}),
       nullptr);
}

// One report covers a whole list of campaigns. Its route ends in a slash and its key is
// id_campaigns, unlike in impressionBannerV2(), so the two requests are not interchangeable.
void PromoService::impressionBannerV1(std::string_view idCampaigns, int64_t masterId,
                                      std::string_view deviceId) {
  send(apiRequest("sendData/impression/", {{"id_campaigns", std::string(idCampaigns)},
                                           {"master_id", std::to_string(masterId)},
                                           {"device_id", std::string(deviceId)}}),
       nullptr);
}

// Reports a single campaign and game pair, so several tiles need several calls.
void PromoService::impressionBannerV2(int64_t campaignId, int64_t masterId,
                                      std::string_view deviceId, int64_t gameId) {
  send(apiRequest("sendData/impression", {{"id_campaign", std::to_string(campaignId)},
                                          {"master_id", std::to_string(masterId)},
                                          {"device_id", std::string(deviceId)},
                                          {"game_id", std::to_string(gameId)}}),
       nullptr);
}

// Does not go through send(), which would reduce a failure to nullopt; here failed receives the
// message. It may be empty, and success is silent.
void PromoService::click(std::string_view idGame, std::string_view deviceId, int64_t creativeId,
                         int64_t masterId, std::function<void(const std::string&)> failed) {
  // No query keys: the values travel in the form set below.
  HttpRequest request = apiRequest("sendData/click", {});
  request.method = engine::platform::HttpMethod::Post;
  request.form = {{"id_game", std::string(idGame)},
                  {"device_id", std::string(deviceId)},
                  {"creative_id", std::to_string(creativeId)},
                  {"master_id", std::to_string(masterId)}};
  // Logged before the request is moved into the client.
  engine::log::debug("[zenlark] request " + loggedAddress(request));
  auto handle = client_.send(std::move(request), std::weak_ptr<const void>(alive_),
                             [failed = std::move(failed)](const HttpResult& result) {
                               if (!result.ok() && failed) failed(result.message);
                             });
  handle.detach();
}

}  // namespace game::promotion
