/*
 * Runs web requests on one libcurl multi handle and reports their results from pump(). start()
 * turns a request into a Transfer stored by id in HttpShared; one that cannot start goes straight
 * to the ready list, so its failure is also delivered by a later pump(). Each pump() advances
 * libcurl, moves finished transfers to the ready list, delivers them, then tells listeners about a
 * network change and may start a probe of an unreachable host. Handles hold only a weak reference
 * and an id, so they may outlive the client, and cancelling erases the map entry that delivery
 * looks up.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <mutex>
#include <set>

#include "engine/log/log.h"
#include "engine/platform/ascii.h"

namespace engine::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kProbeTimeoutMs = 5000;

void initCurl() {
  // Global set-up must come before other libcurl use and happen once, however many clients are
  // made.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isFetchableUrl(std::string_view url) {
  // Spaces and control characters are refused anywhere in the address, including line breaks.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return (ascii::startsWithIgnoringCase(url, "http://") && url.size() > 7) ||
         (ascii::startsWithIgnoringCase(url, "https://") && url.size() > 8);
}

// "scheme://host:port" of an address, the unit whose reachability is tracked.
std::string originOf(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  const size_t hostEnd = url.find_first_of("/?#", schemeEnd + 3);
  return ascii::lower(url.substr(0, schemeEnd)) +
         std::string(url.substr(schemeEnd, hostEnd - schemeEnd));
}

const char* methodName(HttpMethod method) {
  return method == HttpMethod::Post ? "POST" : "GET";
}

}  // namespace

const char* failureName(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None:
      return "none";
    case HttpFailure::BadUrl:
      return "bad_url";
    case HttpFailure::Connect:
      return "connect";
    case HttpFailure::Timeout:
      return "timeout";
    case HttpFailure::Status:
      return "status";
    case HttpFailure::TooLarge:
      return "too_large";
    case HttpFailure::Transfer:
      return "transfer";
    case HttpFailure::TooManyRedirects:
      return "too_many_redirects";
  }
  // Reached only by a value outside the enum.
  return "transfer";
}

// State of one request or probe. libcurl keeps raw pointers to it and to its error buffer, so it
// lives on the heap and must stay at one address until its easy handle is released.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string loggedUrl;
  bool hideAddress = false;
  std::string origin;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  bool probe = false;
  // An empty weak_ptr also reports itself expired, so this flag tells "no owner was given" from
  // "the owner is gone".
  bool hasOwner = false;
  std::weak_ptr<const void> owner;
  HttpCallback done;
  HttpResult result;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// The state that the client owns and its handles reach weakly. A transfer stays in the map until
// it is delivered or cancelled, also while its id waits in the ready list.
struct HttpShared {
  CURLM* multi = nullptr;
  std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
  std::vector<uint64_t> ready;  // finished, waiting for delivery in this order
  // Ids only count up, so an old handle cannot hit a newer entry.
  uint64_t nextId = 1;
  std::map<uint64_t, std::function<void()>> listeners;
  uint64_t nextListenerId = 1;
  bool changePending = false;
  std::set<std::string> unreachableOrigins;
  int64_t probeIntervalMs = 30000;
  Clock::time_point nextProbe{};
  bool probing = false;
  bool closed = false;
  std::function<std::string(const std::string&)> rewriter;
  std::vector<std::string> secretKeys;

  // Detaches the easy handle from the multi handle before freeing it, the order libcurl requires.
  // Clearing the pointer makes a second call do nothing.
  void release(Transfer& transfer) {
    if (!transfer.easy) return;
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }

  // Drops a transfer in whatever state it is. Its id may remain in the ready list; pump() skips
  // ids that are no longer in the map.
  void abort(uint64_t id) {
    const auto it = transfers.find(id);
    if (it == transfers.end()) return;
    release(*it->second);
    if (it->second->probe) probing = false;
    transfers.erase(it);
  }

  void shutdown() {
    // A pump() further up the call stack may still hold this state; it checks the flag after
    // callbacks and stops.
    closed = true;
    // Easy handles have to leave the multi handle before that is cleaned up below.
    for (auto& entry : transfers) release(*entry.second);
    transfers.clear();
    ready.clear();
    listeners.clear();
    if (multi) curl_multi_cleanup(multi);
    multi = nullptr;
  }
};

namespace {

// Appends one chunk of the body within the limit. With a limit of 10 and 8 bytes stored, a chunk
// of 2 fits exactly, while one of 3 would make 11 and stops the transfer. The flag lets finish()
// tell this from other write errors.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->result.body.size() + bytes > transfer->maxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  transfer->result.body.append(data, bytes);
  return bytes;
}

// "Text/HTML; charset=utf-8" -> "text/html".
std::string mediaTypeOf(std::string_view header) {
  std::string type(header.substr(0, header.find(';')));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  size_t start = type.find_first_not_of(" \t");
  type.erase(0, start == std::string::npos ? type.size() : start);
  return ascii::lower(type);
}

// Translates libcurl's outcome into the result. It must run before release(), because the status
// and the content type string are read from the easy handle.
void finish(Transfer& transfer, CURLcode code) {
  HttpResult& result = transfer.result;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = status;
  char* contentType = nullptr;
  if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK &&
      contentType) {
    result.contentType = mediaTypeOf(contentType);
  }
  switch (code) {
    case CURLE_OK:
      // libcurl counts a 404 as a completed transfer, so the status decides here. Returning early
      // keeps the body of such an answer.
      result.failure = status >= 400 ? HttpFailure::Status : HttpFailure::None;
      if (status >= 400) result.message = "status " + std::to_string(status);
      return;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      result.failure = HttpFailure::BadUrl;
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      result.failure = HttpFailure::Connect;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      result.failure = HttpFailure::Timeout;
      break;
    case CURLE_FILESIZE_EXCEEDED:
      result.failure = HttpFailure::TooLarge;
      break;
    case CURLE_WRITE_ERROR:
      result.failure = transfer.tooLarge ? HttpFailure::TooLarge : HttpFailure::Transfer;
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      result.failure = HttpFailure::TooManyRedirects;
      break;
    default:
      result.failure = HttpFailure::Transfer;
      break;
  }
  // A transfer that broke off may have left part of a body, which is dropped so that it cannot
  // pass for a whole one. The status stays if one had arrived.
  result.body.clear();
  // The buffer holds the more specific text when libcurl wrote one; the generic text for the code
  // fills in otherwise.
  result.message = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
}

HttpResult immediateFailure(HttpFailure failure, std::string message) {
  HttpResult result;
  result.failure = failure;
  result.message = std::move(message);
  return result;
}

}  // namespace

// --- handles ---------------------------------------------------------------------------------

namespace detail {

HttpHold::HttpHold(HttpHold&& other) noexcept
    : kind_(other.kind_), shared_(std::move(other.shared_)), id_(other.id_) {
  // Empties the source, so its destructor does not drop the entry that now belongs to this hold.
  other.forget();
}

HttpHold& HttpHold::operator=(HttpHold&& other) noexcept {
  if (this != &other) {
    // The entry held so far is dropped first: assigning a new request to a handle cancels the old
    // one.
    release();
    kind_ = other.kind_;
    shared_ = std::move(other.shared_);
    id_ = other.id_;
    other.forget();
  }
  return *this;
}

HttpHold::~HttpHold() {
  release();
}

void HttpHold::release() {
  // The lock fails once the client's state is gone, and then there is nothing left to drop.
  if (auto shared = shared_.lock()) {
    if (kind_ == HttpHoldKind::Request) {
      shared->abort(id_);
    } else {
      shared->listeners.erase(id_);
    }
  }
  forget();
}

void HttpHold::forget() {
  shared_.reset();
  id_ = 0;
}

bool HttpHold::held() const {
  // pump() takes a request out of the map before its callback, so pending() is already false
  // inside that callback.
  const auto shared = shared_.lock();
  if (!shared) return false;
  return kind_ == HttpHoldKind::Request ? shared->transfers.count(id_) != 0
                                        : shared->listeners.count(id_) != 0;
}

}  // namespace detail

// --- client ----------------------------------------------------------------------------------

HttpClient::HttpClient() : shared_(std::make_shared<HttpShared>()) {
  initCurl();
  shared_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Closes explicitly instead of waiting for the last reference, since a running pump() may keep
  // the state alive a little longer.
  shared_->shutdown();
}

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

HttpRequestHandle HttpClient::send(HttpRequest request, HttpCallback done) {
  return start(std::move(request), {}, false, std::move(done));
}

HttpRequestHandle HttpClient::send(HttpRequest request, std::weak_ptr<const void> owner,
                                   HttpCallback done) {
  return start(std::move(request), std::move(owner), true, std::move(done));
}

// Prepares, logs and starts a transfer. Failures are not reported from here: they are stored as a
// result and queued, so the callback does not run before send() has returned its handle.
HttpRequestHandle HttpClient::start(HttpRequest request, std::weak_ptr<const void> owner,
                                    bool hasOwner, HttpCallback done) {
  HttpShared& shared = *shared_;
  auto transfer = std::make_unique<Transfer>();
  transfer->id = shared.nextId++;
  transfer->method = request.method;
  transfer->url = requestUrl(request);
  // Rewriting comes before the logged address, the origin and the scheme check are derived, so all
  // three describe the address really fetched.
  if (shared.rewriter) transfer->url = shared.rewriter(transfer->url);
  // The client's keys join the request's own before anything is masked for the log.
  request.secretKeys.insert(request.secretKeys.end(), shared.secretKeys.begin(),
                            shared.secretKeys.end());
  transfer->hideAddress = request.hideAddress;
  transfer->loggedUrl = request.hideAddress ? std::string("(hidden)")
                                            : maskSecrets(transfer->url, request.secretKeys);
  transfer->origin = originOf(transfer->url);
  transfer->maxBodyBytes = request.maxBodyBytes;
  transfer->hasOwner = hasOwner;
  transfer->owner = std::move(owner);
  transfer->done = std::move(done);
  const std::string form =
      request.method == HttpMethod::Post ? encodePairs(request.form) : std::string();
  engine::log::event("http", {{"method", methodName(request.method)},
                              {"url", transfer->loggedUrl},
                              {"form", maskSecrets(form, request.secretKeys)}});

  // Kept apart because the transfer is moved into the map before the handle is built.
  const uint64_t id = transfer->id;
  if (!isFetchableUrl(transfer->url)) {
    transfer->result = immediateFailure(HttpFailure::BadUrl, "only http and https are fetched");
  } else if (!shared.multi || !(transfer->easy = curl_easy_init())) {
    transfer->result = immediateFailure(HttpFailure::Transfer, "cannot start a transfer");
  }
  // No easy handle means that one of the failures above is set; the next pump() delivers it.
  if (!transfer->easy) {
    shared.ready.push_back(id);
    shared.transfers.emplace(id, std::move(transfer));
    return HttpRequestHandle(shared_, id);
  }

  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
  // Lets pump() get from a finished easy handle back to its transfer. Moving the unique_ptr into
  // the map later does not move the object.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.totalTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(request.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Ends the transfer early when the announced length is too large; writeBody() covers lengths
  // that are not announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "cooking/1.0");
  if (request.method == HttpMethod::Post) {
    // The size goes first because the next option copies that many bytes at once. After the copy
    // the local form string may go away.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(form.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
  }
  if (curl_multi_add_handle(shared.multi, easy) != CURLM_OK) {
    // The handle never joined the multi handle, so it is freed directly and not through release().
    curl_easy_cleanup(easy);
    transfer->easy = nullptr;
    transfer->result = immediateFailure(HttpFailure::Transfer, "cannot start a transfer");
    shared.ready.push_back(id);
  }
  shared.transfers.emplace(id, std::move(transfer));
  return HttpRequestHandle(shared_, id);
}

// Does one turn in a fixed order: advance transfers, deliver results, notify listeners, start a
// probe. Callbacks may send, cancel or destroy the client, so ids are looked up afresh and the
// closed flag is tested again after them.
void HttpClient::pump() {
  // Held for the whole turn: a callback may destroy this client.
  const std::shared_ptr<HttpShared> shared = shared_;
  if (shared->closed) return;

  if (shared->multi && !shared->transfers.empty()) {
    int running = 0;
    curl_multi_perform(shared->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(shared->multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (!transfer) continue;
      // The message is read before release(), because removing the handle from the multi handle
      // invalidates it.
      finish(*transfer, message->data.result);
      shared->release(*transfer);
      shared->ready.push_back(transfer->id);
    }
  }

  std::vector<uint64_t> ready;
  // Swapping gives this turn a fixed list. A request that a callback starts and that fails at once
  // lands in the shared list and waits for the next pump().
  ready.swap(shared->ready);
  for (const uint64_t id : ready) {
    if (shared->closed) return;
    const auto it = shared->transfers.find(id);
    if (it == shared->transfers.end()) continue;  // cancelled meanwhile
    // Taken out of the map before the callback runs, so cancelling the handle inside the callback
    // cannot destroy the function being executed.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    shared->transfers.erase(it);
    // Replaces libcurl's text before either the log or the callback sees the result.
    if (!transfer->result.ok() && transfer->hideAddress)
      transfer->result.message = failureName(transfer->result.failure);
    const HttpResult& result = transfer->result;

    // Reachability: a host that could not be reached and now answers means the network changed.
    if (result.failure == HttpFailure::Connect && !transfer->origin.empty()) {
      // Only the first unreachable origin starts the waiting time. Further ones join the set
      // without postponing the probe already due.
      if (shared->unreachableOrigins.insert(transfer->origin).second &&
          shared->unreachableOrigins.size() == 1) {
        shared->nextProbe = Clock::now() + std::chrono::milliseconds(shared->probeIntervalMs);
      }
    } else if (result.status > 0 && shared->unreachableOrigins.erase(transfer->origin) > 0) {
      // Any HTTP status proves that the host answers, so even a 500 ends its unreachable state and
      // reports a change.
      shared->changePending = true;
    }
    // A probe matters only for the reachability update above, so it ends here without log line or
    // callback.
    if (transfer->probe) {
      shared->probing = false;
      continue;
    }
    if (!result.ok()) {
      engine::log::debug(std::string("[Http] ") + methodName(transfer->method) + " " +
                         transfer->loggedUrl + " failed: " + failureName(result.failure) + " (" +
                         result.message + ")");
    }
    // The owner is checked at delivery, so one that expired while the transfer ran is still
    // respected.
    if (transfer->hasOwner && transfer->owner.expired()) continue;
    if (transfer->done) transfer->done(result);
  }
  if (shared->closed) return;

  if (shared->changePending) {
    // Cleared before the listeners run, so a notifyNetworkChange() from inside one takes effect at
    // the next pump().
    shared->changePending = false;
    // The ids are copied because listeners may add or remove entries. One added during this round
    // first hears of the next change.
    std::vector<uint64_t> ids;
    for (const auto& entry : shared->listeners) ids.push_back(entry.first);
    for (const uint64_t id : ids) {
      if (shared->closed) return;
      const auto it = shared->listeners.find(id);
      if (it == shared->listeners.end()) continue;  // removed by an earlier listener
      auto listener = it->second;                   // a copy: the listener may disconnect itself
      listener();
    }
  }

  if (!shared->unreachableOrigins.empty() && shared->probeIntervalMs > 0 && !shared->probing &&
      Clock::now() >= shared->nextProbe && shared->multi) {
    // Set before the attempt, so a probe that cannot start also waits a full interval before the
    // next try.
    shared->nextProbe = Clock::now() + std::chrono::milliseconds(shared->probeIntervalMs);
    auto transfer = std::make_unique<Transfer>();
    transfer->id = shared->nextId++;
    transfer->probe = true;
    // One origin is probed at a time, the first in the set's sorted order.
    transfer->origin = *shared->unreachableOrigins.begin();
    transfer->url = transfer->origin + "/";
    transfer->maxBodyBytes = 0;
    if ((transfer->easy = curl_easy_init())) {
      CURL* easy = transfer->easy;
      curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
      curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
      // Asks for headers only, as a status is enough to show that the host answers.
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
      // Closes the connection afterwards instead of keeping it for reuse.
      curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(kProbeTimeoutMs));
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(kProbeTimeoutMs));
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      if (curl_multi_add_handle(shared->multi, easy) == CURLM_OK) {
        shared->probing = true;
        shared->transfers.emplace(transfer->id, std::move(transfer));
      } else {
        curl_easy_cleanup(easy);
      }
    }
  }
}

size_t HttpClient::pendingCount() const {
  size_t count = 0;
  // Probes share the map with requests but are not counted, as no caller waits for them.
  for (const auto& entry : shared_->transfers) count += entry.second->probe ? 0 : 1;
  return count;
}

NetworkChangeConnection HttpClient::onNetworkChange(std::function<void()> listener) {
  const uint64_t id = shared_->nextListenerId++;
  shared_->listeners.emplace(id, std::move(listener));
  return NetworkChangeConnection(shared_, id);
}

void HttpClient::notifyNetworkChange() {
  // Only sets a flag, so several calls before one pump() lead to a single round of notifications.
  shared_->changePending = true;
}

void HttpClient::setProbeIntervalMs(int64_t intervalMs) {
  // A negative interval becomes 0, which pump() takes as probing turned off. The waiting time
  // restarts from now with the new interval.
  shared_->probeIntervalMs = intervalMs < 0 ? 0 : intervalMs;
  shared_->nextProbe = Clock::now() + std::chrono::milliseconds(shared_->probeIntervalMs);
}

void HttpClient::addSecretKeys(const std::vector<std::string>& keys) {
  shared_->secretKeys.insert(shared_->secretKeys.end(), keys.begin(), keys.end());
}

void HttpClient::setUrlRewriter(std::function<std::string(const std::string& url)> rewriter) {
  shared_->rewriter = std::move(rewriter);
}

// --- encoding --------------------------------------------------------------------------------

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps bytes from 0x80 up positive for the table index: 0xC3 gives digits 12
  // and 3, so "%C3".
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string encodePairs(const KeyValuePairs& pairs) {
  std::string out;
  for (const auto& [key, value] : pairs) {
    if (!out.empty()) out += '&';
    out += percentEncode(key);
    out += '=';
    out += percentEncode(value);
  }
  return out;
}

std::string requestUrl(const HttpRequest& request) {
  if (request.query.empty()) return request.url;
  std::string url = request.url;
  if (!url.empty() && url.back() != '?' && url.back() != '&') {
    url += url.find('?') == std::string::npos ? '?' : '&';
  }
  return url + encodePairs(request.query);
}

std::string maskSecrets(std::string_view text, const std::vector<std::string>& secretKeys) {
  if (secretKeys.empty()) return std::string(text);
  const size_t question = text.find('?');
  // An address is copied as it is up to its '?'; a form body has none and is examined from the
  // start.
  const size_t start = question == std::string_view::npos ? 0 : question + 1;
  std::string out(text.substr(0, start));
  size_t pos = start;
  // The bound includes the size itself, so the empty part after a trailing '&' is still handled:
  // for "a=1&" the second round starts at 4, appends nothing and breaks.
  while (pos <= text.size()) {
    size_t end = text.find('&', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(pos, end - pos);
    const size_t equals = part.find('=');
    const std::string_view key = part.substr(0, equals);
    bool secret = false;
    for (const std::string& s : secretKeys) {
      // The text holds keys in encoded form, so a secret key "device id" has to match
      // "device%20id" as well.
      secret = secret || key == s || key == percentEncode(s);
    }
    // With the secret key "key", "a=1&key=abc" becomes "a=1&key=***". A bare "key" without '=' has
    // no value to hide and is copied.
    if (secret && equals != std::string_view::npos) {
      out.append(key);
      out += "=***";
    } else {
      out.append(part);
    }
    if (end == text.size()) break;
    out += '&';
    pos = end + 1;
  }
  return out;
}

}  // namespace engine::platform
