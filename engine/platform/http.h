// Web requests on libcurl's multi interface. Nothing blocks: the app calls pump() once per loop
// turn, and completions reach their callbacks from inside pump(), on the game's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::platform {

/// Ordered key/value pairs (query parameters, form fields).
using KeyValuePairs = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

/// One request. Only http:// and https:// addresses are fetched, also on redirects.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  /// The address. `query` is appended after '?' (or '&' when it has a '?' already; nothing when
  /// it ends in '?' or '&').
  std::string url;
  /// Query parameters in order; keys and values are percent-encoded.
  KeyValuePairs query;
  /// Form fields of a POST in order, sent as application/x-www-form-urlencoded.
  KeyValuePairs form;
  /// Query and form keys whose values are masked ("***") in every log line (game key, device id).
  std::vector<std::string> secretKeys;
  /// Time-outs in ms (0: libcurl's own, which for the total means none).
  int64_t connectTimeoutMs = 10000;
  int64_t totalTimeoutMs = 30000;
  /// Answers with a larger body fail with TooLarge.
  size_t maxBodyBytes = size_t(8) << 20;
  int maxRedirects = 3;
  /// Keeps the address out of every log line ("(hidden)"), for addresses that are build settings.
  /// Failure messages then leave out libcurl's text, which can name the host.
  bool hideAddress = false;
};

/// Why a request failed.
enum class HttpFailure {
  None,      ///< success: a complete answer with status below 400
  BadUrl,    ///< not an http/https address, or a redirect to another scheme
  Connect,   ///< the host could not be resolved or reached
  Timeout,   ///< the connect or total time-out passed
  Status,    ///< the server answered with status 400 or above
  TooLarge,  ///< the body exceeded maxBodyBytes
  Transfer,  ///< the connection broke or the answer was malformed
  TooManyRedirects,
};

/// Readable name of a failure ("timeout", "status", ...).
const char* failureName(HttpFailure failure);

struct HttpResult {
  HttpFailure failure = HttpFailure::None;
  /// The HTTP status of the last answer (0 when none arrived).
  long status = 0;
  /// The media type of the answer's Content-Type, lower case and without parameters
  /// ("text/html"); empty when the server sent none.
  std::string contentType;
  /// The body (also on a Status failure, when one came).
  std::string body;
  /// A short description of a failure, for the debug log.
  std::string message;

  bool ok() const { return failure == HttpFailure::None; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
  }
};

using HttpCallback = std::function<void(const HttpResult&)>;

class HttpClient;
struct HttpShared;

namespace detail {

/// What a move-only hold on an HttpClient's state stands for: a request or a listener.
enum class HttpHoldKind { Request, Listener };

/// The part the client's handles share: a weak reference to the client's state and the id of
/// one entry in it. Moving hands the entry over; releasing (also on destruction or when moved
/// onto) drops the entry while the client lives.
class HttpHold {
 public:
  HttpHold(HttpHold&& other) noexcept;
  HttpHold& operator=(HttpHold&& other) noexcept;
  HttpHold(const HttpHold&) = delete;
  HttpHold& operator=(const HttpHold&) = delete;
  ~HttpHold();

 protected:
  explicit HttpHold(HttpHoldKind kind) : kind_(kind) {}
  HttpHold(HttpHoldKind kind, std::weak_ptr<HttpShared> shared, uint64_t id)
      : kind_(kind), shared_(std::move(shared)), id_(id) {}
  /// Drops the entry (if the client still has it) and empties the hold.
  void release();
  /// Empties the hold and leaves the entry to the client.
  void forget();
  /// Whether the client still has the entry.
  bool held() const;

 private:
  HttpHoldKind kind_;
  std::weak_ptr<HttpShared> shared_;
  uint64_t id_ = 0;
};

}  // namespace detail

/// The caller's hold on a request: destroying or cancelling it means the callback never runs.
/// detach() lets the request finish without a holder (answers that are not read).
class HttpRequestHandle : public detail::HttpHold {
 public:
  HttpRequestHandle() : HttpHold(detail::HttpHoldKind::Request) {}

  /// Stops the transfer; its callback will not run. Safe on an empty or finished handle.
  void cancel() { release(); }
  /// Lets the request run on and deliver its result without this handle.
  void detach() { forget(); }
  /// Whether the request is still waiting for its result.
  bool pending() const { return held(); }

 private:
  friend class HttpClient;
  HttpRequestHandle(std::weak_ptr<HttpShared> shared, uint64_t id)
      : HttpHold(detail::HttpHoldKind::Request, std::move(shared), id) {}
};

/// A registered network-change listener; destroying it unregisters.
class NetworkChangeConnection : public detail::HttpHold {
 public:
  NetworkChangeConnection() : HttpHold(detail::HttpHoldKind::Listener) {}

  void disconnect() { release(); }
  bool connected() const { return held(); }

 private:
  friend class HttpClient;
  NetworkChangeConnection(std::weak_ptr<HttpShared> shared, uint64_t id)
      : HttpHold(detail::HttpHoldKind::Listener, std::move(shared), id) {}
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// The game's client, made on first use (the app pumps it every loop turn).
  static HttpClient& instance();

  /// Starts a request; `done` runs once from a later pump(), unless the handle is cancelled or
  /// destroyed first. Every request is logged as an "http" event with its method, address and
  /// form body, secrets masked.
  [[nodiscard]] HttpRequestHandle send(HttpRequest request, HttpCallback done);
  /// As send(), but also nothing is delivered once `owner` has expired.
  [[nodiscard]] HttpRequestHandle send(HttpRequest request, std::weak_ptr<const void> owner,
                                       HttpCallback done);

  /// Advances transfers without blocking and delivers finished ones. Call once per loop turn.
  void pump();
  /// Requests not yet delivered.
  size_t pendingCount() const;

  /// Listens for network changes. On the desktop a change is reported when a host that had
  /// failed to connect answers again (a later request or a periodic probe of that host).
  [[nodiscard]] NetworkChangeConnection onNetworkChange(std::function<void()> listener);
  /// Reports a network change to every listener at the next pump() (tests, the harness).
  void notifyNetworkChange();
  /// How often an unreachable host is probed (0 turns probing off). Default 30 s.
  void setProbeIntervalMs(int64_t intervalMs);

  /// Query and form keys masked in the logs of every request of this client, besides each
  /// request's own secretKeys.
  void addSecretKeys(const std::vector<std::string>& keys);

  /// Rewrites every full address before it is checked, logged and fetched (the harness points
  /// the game's hosts at a loopback server). nullptr removes it.
  void setUrlRewriter(std::function<std::string(const std::string& url)> rewriter);

 private:
  HttpRequestHandle start(HttpRequest request, std::weak_ptr<const void> owner, bool hasOwner,
                          HttpCallback done);
  std::shared_ptr<HttpShared> shared_;
};

/// Percent-encodes every byte except A-Z a-z 0-9 - . _ ~ ("a b&c" -> "a%20b%26c").
std::string percentEncode(std::string_view text);
/// "k1=v1&k2=v2" with keys and values percent-encoded.
std::string encodePairs(const KeyValuePairs& pairs);
/// The request's full address: url plus its encoded query.
std::string requestUrl(const HttpRequest& request);
/// `text` ("a=1&key=abc" or an address with a query) with the values of `secretKeys` replaced by
/// "***".
std::string maskSecrets(std::string_view text, const std::vector<std::string>& secretKeys);

}  // namespace engine::platform
