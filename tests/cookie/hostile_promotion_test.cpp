// The cookie recipe played by the autoplayer while the promotion service sends everything hostile
// at once: a failing first registration, then a 1 MiB name and title, 30 games with 2048 x 2048
// icons, and campaigns that are not UTF-8.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "cookie_fixture.h"
#include "engine/platform/http.h"
#include "fake_promo_server.h"
#include "game/promotion/construct/promotion_ui.h"
#include "game/promotion/construct/zenlark_ui.h"
#include "game/promotion/extension/device_id_extension.h"
#include "game/promotion/more_games/more_games_app.h"
#include "game/promotion/utils/path.h"
#include "game/promotion/zen_lark_testing.h"
#include "tools/autoplay/autoplay.h"

namespace cookie_test {
namespace {

using engine::platform::HttpClient;
using game::shell::Mainclass;
using promo_server::FakePromoServer;

class HostilePromotion : public CookieFixture {
 protected:
  void SetUp() override {
    CookieFixture::SetUp();
    ASSERT_GT(server.start(0), 0);
    server.setMode(promo_server::Mode::Hostile);
    game::promotion::Path::setBase(server.baseUrl());
    HttpClient::instance().setProbeIntervalMs(0);
    game::promotion::DeviceIdService::configure("fixed:device-hostile");
    // The real banners and more-games panel, as the game runs them.
    game::promotion::useZenlarkUi(&rt.classes());
  }
  void TearDown() override {
    CookieFixture::TearDown();
    game::promotion::setPromotionUiFactory(nullptr);
    for (int i = 0; i < 200 && HttpClient::instance().pendingCount() > 0; ++i) {
      HttpClient::instance().pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    server.stop();
    game::promotion::Path::setBase("");
    game::promotion::DeviceIdService::setFactory(nullptr);
  }

  // Turns the clock by `stepMs` (0: one turn at the same time) until `done`; 60 s of real time
  // at most, for answers that come over the loopback (and thirty large decodes under a
  // sanitizer).
  bool waitFor(const std::function<bool()>& done, double stepMs = 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      if (stepMs > 0) {
        advance(stepMs);
      } else {
        rt.turn();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  bool registrationTaken() const {
    for (const auto& line : log.debug) {
      if (line.find("[++++++++ANSWER  FROM  SERVER]:getAuth:") != std::string::npos) return true;
    }
    return false;
  }

  FakePromoServer server{COOKING_SOURCE_DIR "/tools/promo_server/samples"};
};

TEST_F(HostilePromotion, AutoplayFinishesModeOneWithinTheIconCap) {
  Mainclass::Services services;
  services.sound = sound.get();
  services.quit = [this] { ++quits; };
  root = std::make_shared<Mainclass>(std::move(services));
  startedAt = rt.now();
  rt.stage().addChild(root);

  ASSERT_TRUE(waitFor([&] { return server.requests("getAuth/index").size() == 1; }));
  advance(6000);  // the registration gate reopens; then the network comes back
  HttpClient::instance().notifyNetworkChange();
  ASSERT_TRUE(waitFor([&] { return registrationTaken(); }));
  const auto auth = server.requests("getAuth/index");
  ASSERT_EQ(auth.size(), 2u);
  EXPECT_EQ(auth[1].param("install"), "true") << "the failed first registration reported nothing";

  // The panel's queue fetches the 30 icons while the title screen waits.
  auto* ui = dynamic_cast<game::promotion::ZenlarkUi*>(game::promotion::testing::ui());
  ASSERT_NE(ui, nullptr);
  auto& panel = ui->moreGames();
  ASSERT_EQ(panel.viewList().size(), size_t(promo_server::kHostileGames));
  ASSERT_TRUE(waitFor([&] { return panel.queue().empty(); }, 34));
  EXPECT_LE(panel.iconBytes(), game::promotion::MoreGamesApp::kMaxIconBytes);
  EXPECT_GT(panel.iconBytes(), 0u);

  toTitle();
  const auto played = tools::autoplay::play(rt, 1);
  EXPECT_TRUE(played.ok) << played.reason << tail();

  // Every line of the run is valid JSON as the JSON-lines log writes it.
  for (const auto& line : log.debug) {
    const std::string json = engine::log::formatEvent("debug", {{"line", line}}, 0, 0);
    ASSERT_FALSE(nlohmann::json::parse(json, nullptr, false).is_discarded()) << line.substr(0, 200);
  }
  for (const auto& line : log.events) {
    ASSERT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line.substr(0, 200);
  }
}

}  // namespace
}  // namespace cookie_test
