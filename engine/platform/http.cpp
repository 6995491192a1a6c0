// Placeholder until the libcurl client lands: every request fails at once on the next pump().
#include "engine/platform/http.h"

namespace engine::platform {

struct HttpShared {};

const char* failureName(HttpFailure) {
  return "transfer";
}
HttpRequestHandle::HttpRequestHandle(HttpRequestHandle&&) noexcept = default;
HttpRequestHandle& HttpRequestHandle::operator=(HttpRequestHandle&&) noexcept = default;
HttpRequestHandle::~HttpRequestHandle() = default;
void HttpRequestHandle::cancel() {}
void HttpRequestHandle::detach() {}
bool HttpRequestHandle::pending() const {
  return false;
}
NetworkChangeConnection::NetworkChangeConnection(NetworkChangeConnection&&) noexcept = default;
NetworkChangeConnection& NetworkChangeConnection::operator=(NetworkChangeConnection&&) noexcept =
    default;
NetworkChangeConnection::~NetworkChangeConnection() = default;
void NetworkChangeConnection::disconnect() {}
bool NetworkChangeConnection::connected() const {
  return false;
}
HttpClient::HttpClient() : shared_(std::make_shared<HttpShared>()) {}
HttpClient::~HttpClient() = default;
HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}
HttpRequestHandle HttpClient::send(HttpRequest, HttpCallback) {
  return {};
}
HttpRequestHandle HttpClient::send(HttpRequest, std::weak_ptr<const void>, HttpCallback) {
  return {};
}
void HttpClient::pump() {}
size_t HttpClient::pendingCount() const {
  return 0;
}
NetworkChangeConnection HttpClient::onNetworkChange(std::function<void()>) {
  return {};
}
void HttpClient::notifyNetworkChange() {}
void HttpClient::setProbeIntervalMs(int64_t) {}
std::string percentEncode(std::string_view text) {
  return std::string(text);
}
std::string encodePairs(const KeyValuePairs&) {
  return {};
}
std::string requestUrl(const HttpRequest& request) {
  return request.url;
}
std::string maskSecrets(std::string_view text, const std::vector<std::string>&) {
  return std::string(text);
}

}  // namespace engine::platform
