#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "engine/log/log.h"
#include "engine/platform/json.h"
#include "loopback_server.h"
#include "tests/engine/case_name.h"
#include "tests/engine/log_capture.h"

namespace {
using namespace engine::platform;
using cooking::test::LoopbackServer;

constexpr int kMaxTurns = 4000;  // bounds every wait: 4000 turns of 2 ms

// Pumps before it asks done(), so a result delivered in a turn is seen in that same turn. Returns
// false after about 8 seconds of sleeping, which turns a lost result into a failed check instead
// of a hang.
template <typename Done>
bool pumpUntil(HttpClient& client, Done done) {
  for (int turn = 0; turn < kMaxTurns; ++turn) {
    client.pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Sends one request and pumps until its result arrives.
std::optional<HttpResult> fetch(HttpClient& client, HttpRequest request) {
  std::optional<HttpResult> result;
  // The callback writes to a local by reference. The handle is declared after that local and so is
  // destroyed first, which drops a request that is still pending before the target goes away.
  auto handle = client.send(std::move(request), [&](const HttpResult& r) { result = r; });
  pumpUntil(client, [&] { return result.has_value(); });
  return result;
}

// Must run before start(). The /slow handler keeps a reference to the loopback server, which
// therefore has to outlive its handlers.
void addRoutes(LoopbackServer& loopback) {
  httplib::Server& s = loopback.server();
  s.Get("/text", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("hello", "text/plain");
  });
  s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
    // The first line is the target as sent, still encoded; the second is one value after the
    // server decoded it. Together they show both the encoding and that it can be reversed.
    res.set_content(req.target + "\n" + req.get_param_value("key"), "text/plain");
  });
  s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.body + "\n" + req.get_header_value("Content-Type") + "\n" +
                        req.get_param_value("device_id"),
                    "text/plain");
  });
  s.Get("/slow", [&loopback](const httplib::Request&, httplib::Response& res) {
    // Waits up to 5 seconds, far beyond the 300 ms allowed by the test. Watching stopping() lets
    // the server's thread be joined without sitting out the rest.
    for (int i = 0; i < 500 && !loopback.stopping(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    res.set_content("late", "text/plain");
  });
  s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
    // Announces 100 bytes but sends 10, so the client sees a body that ends too soon.
    res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("0123456789", 10);
      return false;  // closes the connection mid-body
    });
  });
  s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(100000, 'x'), "text/plain");
  });
  // Unlike /big, this answer states no length up front, so the size limit has to be applied to the
  // bytes as they arrive.
  s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      const std::string block(4096, 'y');
      // Blocks of 4096 bytes are sent while the offset is under 100000: the 25th starts at 98304
      // and brings the total to 102400.
      if (offset < 100000) {
        sink.write(block.data(), block.size());
      } else {
        sink.done();
      }
      return true;
    });
  });
  // The address check has to cover redirect targets too, not just the address the request began
  // with.
  s.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  s.Get("/redirect-ok",
        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
  s.Get("/loop",
        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  s.Get("/oops", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("oops", "text/plain");
  });
  s.Get("/notjson", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html>maintenance</html>", "text/html");
  });
  // Valid JSON whose members have other types than a caller would expect.
  s.Get("/wrongjson", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"success":"yes","master_id":"17","games":"none","total":null})",
                    "application/json");
  });
}

class Http : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy from the environment would not reach 127.0.0.1.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      unsetenv(name);
    }
    addRoutes(server_);
    ASSERT_TRUE(server_.start());
  }
  // Members are destroyed in reverse order, so the client goes first and drops its requests while
  // the server still exists.
  LoopbackServer server_;
  HttpClient client_;
};

// One row of the outcome table. A status of 0 or a null body means that value is not checked. The
// server_error row does give a body, because the text of a 500 answer is kept although the request
// counts as failed.
struct FailureCase {
  const char* name;
  const char* path;
  HttpFailure failure;
  long status;
  const char* body;  // expected body on success
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class HttpOutcomes : public Http, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpOutcomes, EachEndsInItsStatedResult) {
  const FailureCase& c = GetParam();
  HttpRequest request;
  request.url = server_.url(c.path);
  // Both limits apply to all rows, so they must leave room for the good ones: "hello" is far below
  // 1000 bytes, while the two large answers exceed it about a hundredfold.
  request.totalTimeoutMs = 300;
  request.maxBodyBytes = 1000;
  const auto result = fetch(client_, request);
  ASSERT_TRUE(result) << "no result for " << c.path;
  EXPECT_EQ(result->failure, c.failure) << failureName(result->failure) << " " << result->message;
  if (c.status) {
    EXPECT_EQ(result->status, c.status);
  }
  if (c.body) {
    EXPECT_EQ(result->body, c.body);
  }
  // A delivered request must no longer count as pending, whether it succeeded or failed.
  EXPECT_EQ(client_.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Loopback, HttpOutcomes,
    ::testing::Values(
        FailureCase{"text", "/text", HttpFailure::None, 200, "hello"},
        FailureCase{"redirect", "/redirect-ok", HttpFailure::None, 200, "hello"},
        FailureCase{"missing", "/nothing-here", HttpFailure::Status, 404, nullptr},
        FailureCase{"server_error", "/oops", HttpFailure::Status, 500, "oops"},
        FailureCase{"slow", "/slow", HttpFailure::Timeout, 0, nullptr},
        FailureCase{"dropped", "/drop", HttpFailure::Transfer, 0, nullptr},
        FailureCase{"oversize", "/big", HttpFailure::TooLarge, 0, nullptr},
        FailureCase{"oversize_chunked", "/bigchunked", HttpFailure::TooLarge, 0, nullptr},
        FailureCase{"redirect_to_file", "/redirect-file", HttpFailure::BadUrl, 0, nullptr},
        FailureCase{"redirect_loop", "/loop", HttpFailure::TooManyRedirects, 0, nullptr}),
    cooking::test::CaseName{});

// Covers other schemes, an empty address, a missing host and a space in the host. The refusal
// still comes through the callback, so callers have a single path for errors.
TEST_F(Http, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://a", "", "http://",
                          "http://exa mple.org/"}) {
    HttpRequest request;
    request.url = url;
    const auto result = fetch(client_, request);
    ASSERT_TRUE(result) << url;
    EXPECT_EQ(result->failure, HttpFailure::BadUrl) << url;
  }
}

TEST_F(Http, QueryValuesAreEncodedInOrder) {
  HttpRequest request;
  request.url = server_.url("/echo");
  request.query = {
      {"r", "getAuth/index"}, {"key", "a b&c=d"}, {"list", "5_17,5_18"}, {"utf", "\xC3\xA9"}};
  const auto result = fetch(client_, request);
  ASSERT_TRUE(result && result->ok()) << (result ? result->message : "none");
  EXPECT_EQ(result->body,
            "/echo?r=getAuth%2Findex&key=a%20b%26c%3Dd&list=5_17%2C5_18&utf=%C3%A9\na b&c=d");
}

// A '?' is added when the address has none, and '&' when it already has a query. Nothing is added
// when it ends in '?' or '&', since a second separator would make an empty pair.
TEST(HttpUrl, QueryJoinsTheAddressAsItEnds) {
  const struct {
    const char* url;
    const char* expected;
  } cases[] = {{"http://h/p", "http://h/p?a=1"},
               {"http://h/index.php?r=x", "http://h/index.php?r=x&a=1"},
               {"http://h/index.php?r=", "http://h/index.php?r=&a=1"},
               {"http://h/p?", "http://h/p?a=1"},
               {"http://h/p?r=x&", "http://h/p?r=x&a=1"}};
  for (const auto& c : cases) {
    HttpRequest request;
    request.url = c.url;
    request.query = {{"a", "1"}};
    EXPECT_EQ(requestUrl(request), c.expected);
  }
}

TEST_F(Http, RewriterPointsAddressesAtTheLoopbackServer) {
  const std::string base = server_.url("");
  client_.setUrlRewriter([&](const std::string& url) {
    const std::string from = "https://promo.example.com";
    return url.rfind(from, 0) == 0 ? base + url.substr(from.size()) : url;
  });
  HttpRequest request;
  request.url = "https://promo.example.com/text";
  const auto result = fetch(client_, request);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "hello");
}

TEST_F(Http, FormPostIsUrlEncoded) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server_.url("/form");
  request.form = {{"id_game", "17"}, {"device_id", "dev ice/1"}, {"creative_id", "5"}};
  const auto result = fetch(client_, request);
  ASSERT_TRUE(result && result->ok()) << (result ? result->message : "none");
  // The echoed body shows a space sent as %20, not '+', and '/' as %2F. The last line is the
  // server's decoded value.
  EXPECT_EQ(result->body,
            "id_game=17&device_id=dev%20ice%2F1&creative_id=5\n"
            "application/x-www-form-urlencoded\ndev ice/1");
}

// A request can succeed while its content is useless: ok() speaks for the transfer and the status,
// and the JSON reader has to judge the body.
TEST_F(Http, AnswersThatAreNotTheExpectedJsonAreRefusedByTheReader) {
  HttpRequest request;
  request.url = server_.url("/notjson");
  auto result = fetch(client_, request);
  ASSERT_TRUE(result && result->ok());
  EXPECT_FALSE(parseJson(result->body).ok);

  request.url = server_.url("/wrongjson");
  result = fetch(client_, request);
  ASSERT_TRUE(result && result->ok());
  const JsonParse answer = parseJson(result->body);
  ASSERT_TRUE(answer.ok);
  // "yes" is not accepted as true, the string "17" is read as a number, a string in place of an
  // array gives an empty list, and null gives the fallback of -1.
  EXPECT_FALSE(answer.value.getBool("success"));
  EXPECT_EQ(answer.value.getInt("master_id"), 17);
  EXPECT_TRUE(answer.value.getArray("games").empty());
  EXPECT_EQ(answer.value.getInt("total", -1), -1);
}

TEST_F(Http, UnreachableHostIsAConnectFailure) {
  // Starting and stopping a server yields a port on which nothing listens any more.
  LoopbackServer closed;
  ASSERT_TRUE(closed.start());
  const std::string url = closed.url("/text");
  closed.stop();
  HttpRequest request;
  request.url = url;
  const auto result = fetch(client_, request);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->failure, HttpFailure::Connect) << result->message;
}

// Sends five requests: three that must stay silent (handle dropped, cancelled, owner gone) and two
// that must be delivered.
TEST_F(Http, CancelledOrDroppedHandlesDeliverNothing) {
  int calls = 0;
  HttpRequest request;
  request.url = server_.url("/text");
  {
    // The handle leaves scope at the end of this block, which cancels the request.
    auto dropped = client_.send(request, [&](const HttpResult&) { ++calls; });
  }
  auto cancelled = client_.send(request, [&](const HttpResult&) { ++calls; });
  EXPECT_TRUE(cancelled.pending());
  cancelled.cancel();
  EXPECT_FALSE(cancelled.pending());
  auto owner = std::make_shared<int>(1);
  auto owned = client_.send(request, owner, [&](const HttpResult&) { ++calls; });
  // The callback is tied to the owner's lifetime. Releasing the last reference before any pump
  // must silence it, although its handle still exists.
  owner.reset();
  int delivered = 0;
  auto kept = client_.send(request, [&](const HttpResult&) { ++delivered; });
  // The returned handle is a temporary, so without detach() the request would be cancelled at the
  // end of this statement.
  client_.send(request, [&](const HttpResult&) { ++delivered; }).detach();
  // Waits for all requests to be gone, not for two deliveries, so a call that should not happen
  // has had its chance to show up.
  ASSERT_TRUE(pumpUntil(client_, [&] { return client_.pendingCount() == 0; }));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(delivered, 2);
}

// Both results are due in one pump. The first callback cancels the second, so pump() has to check
// again before each delivery instead of trusting a list made at the start.
TEST_F(Http, CallbackMayCancelAnotherFinishedRequest) {
  HttpRequest bad;
  bad.url = "file:///x";  // both fail at once and are delivered in the same turn
  int second = 0;
  // Declared before the first send so that its callback can refer to it; it is filled in before
  // pump() runs the callback.
  HttpRequestHandle secondHandle;
  auto first = client_.send(bad, [&](const HttpResult&) { secondHandle.cancel(); });
  secondHandle = client_.send(bad, [&](const HttpResult&) { ++second; });
  client_.pump();
  EXPECT_EQ(second, 0);
  EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(Http, MovedHandlesCarryTheirRequestOrListener) {
  HttpRequest bad;
  bad.url = "file:///x";  // fails at once, delivered at the next pump
  int first = 0, second = 0;
  auto a = client_.send(bad, [&](const HttpResult&) { ++first; });
  HttpRequestHandle b = std::move(a);
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is checked
  EXPECT_FALSE(a.pending()) << "a moved-from handle holds nothing";
  EXPECT_TRUE(b.pending());
  // The new request is sent first, then the assignment releases the one b held. That is why first
  // stays at 0 and second reaches 1.
  b = client_.send(bad, [&](const HttpResult&) { ++second; });  // cancels what b held
  client_.pump();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  int changes = 0;
  NetworkChangeConnection kept;
  {
    // The moved-from connection is destroyed at the end of the block and must not disconnect the
    // listener it gave away.
    auto connection = client_.onNetworkChange([&] { ++changes; });
    kept = std::move(connection);
  }
  EXPECT_TRUE(kept.connected()) << "the listener outlives the moved-from connection";
  client_.notifyNetworkChange();
  client_.pump();
  EXPECT_EQ(changes, 1);
  kept = NetworkChangeConnection();
  client_.notifyNetworkChange();
  client_.pump();
  EXPECT_EQ(changes, 1) << "moving an empty connection onto it disconnects";
}

// The callback destroys the client whose pump() is still on the stack. After a callback returns,
// pump() must therefore not touch the client's state before knowing that it still exists. The
// second callback never runs, and handle b outlives the client and reports nothing pending.
TEST_F(Http, CallbackMayDestroyTheClient) {
  auto client = std::make_unique<HttpClient>();
  HttpRequest bad;
  bad.url = "file:///x";
  int calls = 0;
  auto a = client->send(bad, [&](const HttpResult&) {
    ++calls;
    client.reset();
  });
  auto b = client->send(bad, [&](const HttpResult&) { ++calls; });
  HttpClient* raw = client.get();
  raw->pump();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(b.pending());
}

// The lines of a log, each ended by a line feed.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// Masking takes its keys from two places: those of the request and those added to the client. The
// value "device-42" is sent under both kinds of key, in a query and in a form, and may not show up
// in either log.
TEST_F(Http, EveryRequestIsLoggedWithSecretsMasked) {
  cooking::test::LogCapture capture;
  HttpRequest get;
  get.url = server_.url("/nothing-here");
  get.query = {{"key", "0123456789abcdef"}, {"udid", "device-42"}, {"install", "true"}};
  get.secretKeys = {"key", "udid"};
  client_.addSecretKeys({"device_id"});  // a client-wide secret, for every request
  fetch(client_, get);
  HttpRequest post;
  post.method = HttpMethod::Post;
  post.url = server_.url("/form");
  post.form = {{"id_game", "17"}, {"device_id", "device-42"}};
  fetch(client_, post);
  const std::string events = joined(capture.events);
  const std::string debug = joined(capture.debug);
  // The install value stays readable, which shows that masking is limited to the named keys.
  EXPECT_NE(events.find("key=***&udid=***&install=true"), std::string::npos) << events;
  EXPECT_NE(events.find("id_game=17&device_id=***"), std::string::npos) << events;
  EXPECT_NE(events.find("\"method\":\"POST\""), std::string::npos);
  // The debug log is searched as well, since a value masked in the events could still leak there.
  for (const std::string* log : {&events, &debug}) {
    EXPECT_EQ(log->find("0123456789abcdef"), std::string::npos) << *log;
    EXPECT_EQ(log->find("device-42"), std::string::npos) << *log;
  }
}

// Tries one address that answers 404 and one that refuses the connection, because the two failures
// produce their messages in different ways. Neither the message nor the logs may hold the host or
// the page name.
TEST_F(Http, HiddenAddressesStayOutOfTheLogs) {
  cooking::test::LogCapture capture;
  LoopbackServer closed;
  ASSERT_TRUE(closed.start());
  const std::string unreachable = closed.url("/secret-page.html");
  closed.stop();
  HttpRequest request;
  request.hideAddress = true;
  for (const std::string& url : {server_.url("/secret-page.html"), unreachable}) {
    request.url = url;
    const auto result = fetch(client_, request);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->message.find("127.0.0.1"), std::string::npos) << result->message;
  }
  for (const std::string& line : capture.events) {
    // Other events carry no address, so only the http ones must show the placeholder.
    if (line.find("\"ev\":\"http\"") == std::string::npos) continue;
    EXPECT_NE(line.find("(hidden)"), std::string::npos) << line;
  }
  const std::string everything = joined(capture.events) + joined(capture.debug);
  EXPECT_EQ(everything.find("secret-page"), std::string::npos) << everything;
  EXPECT_EQ(everything.find("127.0.0.1"), std::string::npos) << everything;
}

TEST_F(Http, ContentTypeIsTheBareMediaType) {
  HttpRequest request;
  request.url = server_.url("/notjson");  // served as "text/html"
  auto result = fetch(client_, request);
  ASSERT_TRUE(result && result->ok());
  EXPECT_EQ(result->contentType, "text/html");
  request.url = server_.url("/wrongjson");
  result = fetch(client_, request);
  ASSERT_TRUE(result && result->ok());
  EXPECT_EQ(result->contentType, "application/json");
}

// A key has to match as a whole name: "keyx" is left alone although it starts with "key". A key
// without '=' has no value to hide and stays as it is.
TEST(HttpMask, MasksOnlyTheNamedKeys) {
  const std::vector<std::string> secrets = {"key", "device_id"};
  EXPECT_EQ(maskSecrets("https://h/index.php?r=getAuth/index&key=abc&udid=u", secrets),
            "https://h/index.php?r=getAuth/index&key=***&udid=u");
  EXPECT_EQ(maskSecrets("device_id=1&keyx=2&key", secrets), "device_id=***&keyx=2&key");
  EXPECT_EQ(maskSecrets("", secrets), "");
}

// First checks that a manual notice reaches the listener, then that recovery of a failed host is
// noticed by itself. The count goes from 1 to 2 with the probe and must stay there after
// disconnecting.
TEST_F(Http, NetworkChangeWhenAFailedHostAnswersAgain) {
  int changes = 0;
  auto connection = client_.onNetworkChange([&] { ++changes; });
  client_.notifyNetworkChange();
  client_.pump();
  EXPECT_EQ(changes, 1) << "the test hook";

  // A host that refuses connections, then comes up on the same port.
  LoopbackServer later;
  ASSERT_TRUE(later.start());
  const int port = later.port();
  later.stop();
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/text";
  // This failure is what makes the client watch the host; without it there would be nothing to
  // recover from.
  ASSERT_EQ(fetch(client_, request)->failure, HttpFailure::Connect);
  LoopbackServer revived(port);
  addRoutes(revived);
  ASSERT_TRUE(revived.start());
  client_.setProbeIntervalMs(1);  // the probe notices it without any request of the game
  ASSERT_TRUE(pumpUntil(client_, [&] { return changes == 2; }));
  // One more pump shows that a recovery is reported once, not at each turn.
  client_.pump();
  EXPECT_EQ(changes, 2);

  connection.disconnect();
  client_.notifyNetworkChange();
  client_.pump();
  EXPECT_EQ(changes, 2) << "a disconnected listener hears nothing";
}

}  // namespace
