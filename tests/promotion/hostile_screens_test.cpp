// The real banners and panel against every hostile mode of the promotion server: no crash, no
// file outside the game's storage folders, no disallowed address fetched or opened.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/display/container.h"
#include "engine/log/log.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "game/promotion/construct/zenlark_ui.h"
#include "game/promotion/more_games/more_games_app.h"
#include "game/promotion/utils/answers.h"
#include "game/promotion/utils/path.h"
#include "screens_fixture.h"
#include "tests/engine/case_name.h"

namespace game::promotion {
namespace {

using promo_server::Mode;
namespace t = game::promotion::testing;

class HostileScreens : public promo_screens::ScreensScenario,
                       public ::testing::WithParamInterface<Mode> {};

using ScreensScenarioHostile = promo_screens::ScreensScenario;

TEST_P(HostileScreens, BannersAndPanelSurvive) {
  server->setMode(GetParam());
  ZenLark::init(promo_screens::kKey);
  if (GetParam() != Mode::Stall) {
    ASSERT_TRUE(waitUntil([&] {
      return registrationTaken() || log.has("getAuth/index failed") ||
             !server->requests("getAuth/index").empty();
    }));
  }
  auto z = std::dynamic_pointer_cast<Zenlark>(runtime->create("Zenlark"));
  ASSERT_NE(z, nullptr);
  z->setScale(0.5);
  runtime->stage().addChild(z);
  // Two banner requests, the panel, taps on everything, and ten seconds of icon queue work.
  for (int round = 0; round < 2; ++round) {
    ZenLark::show("horizontal", 0, 0, 400, 135, z.get(), 32, 6, 362, 124, 117);
    runtime->advance(100);
    // Until the campaign's answer is in (a stalled one is given two seconds).
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end && t::prefetchedTiles().empty() &&
           (server->requests("campaign/view").size() <= size_t(round) ||
            engine::platform::HttpClient::instance().pendingCount() > 0)) {
      runtime->advance(50);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ZenLark::showMoreGamesApp(&runtime->stage());
  for (const auto& tile : t::currentTiles()) t::host().tileClicked(*tile);
  auto& ui = dynamic_cast<ZenlarkUi&>(*t::ui());
  for (int i = 0; i < int(ui.moreGames().viewList().size()); ++i) {
    if (auto g = ui.moreGames().getGameInfo(i)) t::host().moreAppClicked(g->toEntry());
  }
  for (int i = 0; i < 300; ++i) runtime->advance(34);
  ZenLark::hide();
  z->removeFromParent();
  runtime->advance(200);

  for (const auto& url : opened) EXPECT_TRUE(isStoreAddress(url)) << url;
  for (const auto& r : server->requests()) {
    EXPECT_EQ(r.route.find(".."), std::string::npos) << r.target;
  }
  for (const auto& file : storage->files()) {
    bool known = false;
    for (const char* prefix :
         {"app/zenlarkinstalledList/", "documents/zenlarkinstalledList/",
          "user/zenlarkinstalledList/", "objects/", "documents/zenlarkmoreApps/"}) {
      known |= file.rfind(prefix, 0) == 0;
    }
    EXPECT_TRUE(known) << file;
    EXPECT_EQ(file.find(".."), std::string::npos) << file;
  }
  int fired = 0;
  runtime->timers().setTimeout(10, [&] { ++fired; });
  runtime->advance(20);
  EXPECT_EQ(fired, 1);
}

// Everything at once: a failing first registration, then a 1 MiB name and title and 30 games
// with 2048 x 2048 icons, and campaigns that are not UTF-8.
TEST_F(ScreensScenarioHostile, StaysResponsiveWithinItsIconCapAndLogsValidJson) {
  server->setMode(Mode::Hostile);
  ZenLark::init(promo_screens::kKey);
  ASSERT_TRUE(waitUntil([&] { return server->requests("getAuth/index").size() == 1; }));
  runtime->advance(6000);  // the registration gate reopens; the network comes back
  engine::platform::HttpClient::instance().notifyNetworkChange();
  ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  const auto auth = server->requests("getAuth/index");
  ASSERT_EQ(auth.size(), 2u);
  EXPECT_EQ(auth[0].param("install"), "true");
  EXPECT_EQ(auth[1].param("install"), "true") << "the failed first request reported nothing";

  // The carousel fits the cut name; the panel fetches the 30 icons through its queue.
  auto z = std::dynamic_pointer_cast<Zenlark>(runtime->create("Zenlark"));
  ASSERT_NE(z, nullptr);
  runtime->stage().addChild(z);
  ZenLark::show("horizontal", 0, 0, 400, 135, z.get(), 32, 6, 362, 124, 117);
  runtime->advance(200);
  ZenLark::showMoreGamesApp(&runtime->stage());
  auto& model = ui().moreGames();
  ASSERT_EQ(model.viewList().size(), size_t(promo_server::kHostileGames));
  // Thirty 2048 x 2048 decodes: a sanitizer build needs far longer than one wait's bound.
  bool fetched = false;
  for (int wait = 0; wait < 8 && !fetched; ++wait) {
    fetched = waitAdvancing(34, [&] { return model.queue().empty(); });
  }
  ASSERT_TRUE(fetched);
  size_t kept = 0;
  for (int i = 0; i < promo_server::kHostileGames; ++i) {
    auto g = model.getGameInfo(i);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->icon_loaded);
    EXPECT_LE(g->title.size(), kMaxServiceNameBytes);
    if (g->icon_bmp) {
      ++kept;
      EXPECT_LE(g->icon_bmp->pixelWidth(), MoreGamesApp::kIconPixels);
      EXPECT_LE(g->icon_bmp->pixelHeight(), MoreGamesApp::kIconPixels);
    }
  }
  EXPECT_EQ(kept, size_t(promo_server::kHostileGames)) << "30 drawn-size icons fit the cap";
  EXPECT_LE(model.iconBytes(), MoreGamesApp::kMaxIconBytes);
  EXPECT_GT(server->requests("campaign/view").size(), 0u);

  // Still responsive: a timer of the game fires on time.
  int fired = 0;
  runtime->timers().setTimeout(10, [&] { ++fired; });
  runtime->advance(20);
  EXPECT_EQ(fired, 1);

  // Every line the game logged is valid JSON in the JSON-lines log, the refused non-UTF-8
  // campaign's message included.
  size_t lines = 0;
  for (const auto& line : log.all()) {
    const std::string json =
        line.front() == '{' ? line : engine::log::formatEvent("debug", {{"line", line}}, 0, 0);
    EXPECT_FALSE(nlohmann::json::parse(json, nullptr, false).is_discarded()) << json.substr(0, 200);
    ++lines;
  }
  EXPECT_GT(lines, 0u);
  EXPECT_TRUE(log.has("[zenlark] getCampaign: ")) << "the campaign that is not UTF-8 is refused";
  ZenLark::hide();
  z->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Modes, HostileScreens,
                         ::testing::Values(Mode::Normal, Mode::NotJson, Mode::Refused,
                                           Mode::TotalTooLarge, Mode::StringIds, Mode::WrongTypes,
                                           Mode::BadFileNames, Mode::FileUrls, Mode::Stall,
                                           Mode::ServerError, Mode::Hostile),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace game::promotion
