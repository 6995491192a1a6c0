// The loopback promotion server: its answers per route and mode, and the pictures it serves.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "fake_promo_server.h"

namespace {

using engine::platform::HttpClient;
using engine::platform::HttpRequest;
using engine::platform::HttpResult;
using promo_server::FakePromoServer;
using promo_server::Mode;

// Each test gets its own server, which must have started before fetch() asks for baseUrl(). Since
// SetUp uses an ASSERT, a failed start ends the test there instead of letting every fetch run into
// its time limit.
class FakeServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_GT(server.start(0), 0); }
  void TearDown() override { server.stop(); }

  // Turns the asynchronous client into a blocking call: the callback stores the answer in
  // `result`, and this thread keeps pumping until it is there. After ten seconds without an answer
  // a default HttpResult comes back, so a silent server gives a failed check and not a hang.
  HttpResult fetch(const std::string& path) {
    HttpClient client;
    HttpRequest request;
    request.url = server.baseUrl() + path;
    std::optional<HttpResult> result;
    auto handle = client.send(request, [&](const HttpResult& r) { result = r; });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < end) {
      client.pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result.value_or(HttpResult{});
  }

  FakePromoServer server{COOKING_SOURCE_DIR "/tools/promo_server/samples"};
};

TEST_F(FakeServer, ServesOnlyPlainPictureNames) {
  struct Case {
    const char* path;
    long status;
  };
  const Case cases[] = {
      {"images/uploads/icon_pizza.png", 200},  {"images/uploads/strip_h.png", 200},
      {"images/uploads/missing.png", 404},     {"images/uploads/..%2Fcatalog.json", 404},
      {"images/uploads/../catalog.json", 404},
  };
  for (const auto& c : cases) {
    HttpResult r = fetch(c.path);
    EXPECT_EQ(r.status, c.status) << c.path;
    if (c.status == 200) {
      // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the three
      // characters from index 1. An empty body would make substr throw, which fails the test as
      // well.
      EXPECT_EQ(r.body.substr(1, 3), "PNG") << c.path;
    }
  }
}

TEST_F(FakeServer, AnswersEveryRoute) {
  struct Case {
    Mode mode;
    const char* route;
    long status;
    bool json;
    bool hasGames;
  };
  // Status and body vary independently: Refused is a 200 with valid JSON but no games, NotJson is
  // a 200 that does not parse, and ServerError is a 500 whose body still carries the games.
  const Case cases[] = {
      {Mode::Normal, "getAuth/index", 200, true, false},
      {Mode::Normal, "campaign/viewMoreapps", 200, true, true},
      {Mode::Normal, "campaign/view", 200, true, true},
      {Mode::Normal, "sendData/moreappsClick", 200, true, false},
      {Mode::Normal, "sendData/moreappsImpression", 200, true, false},
      {Mode::Normal, "sendData/impression/", 200, true, false},
      {Mode::Normal, "sendData/click", 200, true, false},
      {Mode::Refused, "campaign/view", 200, true, false},
      {Mode::NotJson, "getAuth/index", 200, false, false},
      {Mode::ServerError, "campaign/view", 500, true, true},
  };
  for (const auto& c : cases) {
    server.setMode(c.mode);
    HttpResult r = fetch(std::string("index.php?r=") + c.route + "&key=k");
    EXPECT_EQ(r.status, c.status) << c.route;
    auto parsed = engine::platform::parseJson(r.body);
    EXPECT_EQ(parsed.ok, c.json) << c.route;
    // Also evaluated when parsing failed, so get() on the value of a failed parse has to answer
    // with something that is not an array.
    EXPECT_EQ(parsed.value.get("games").isArray(), c.hasGames) << c.route;
  }
  // The route was requested as "sendData/impression/", so the server must file it without the
  // trailing slash. The count of one also shows that moreappsImpression is not mixed in.
  EXPECT_EQ(server.requests("sendData/impression").size(), 1u);
  EXPECT_EQ(server.requests().at(0).param("key"), "k");
}

}  // namespace
