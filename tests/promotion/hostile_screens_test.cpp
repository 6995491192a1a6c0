// The real banners and panel against every hostile mode of the promotion server: no crash, no
// file outside the game's storage folders, no disallowed address fetched or opened.
#include <gtest/gtest.h>

#include "engine/display/container.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "game/promotion/utils/path.h"
#include "screens_fixture.h"
#include "tests/engine/case_name.h"

namespace game::promotion {
namespace {

using promo_server::Mode;
namespace t = game::promotion::testing;

class HostileScreens : public promo_screens::ScreensScenario,
                       public ::testing::WithParamInterface<Mode> {};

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

INSTANTIATE_TEST_SUITE_P(Modes, HostileScreens,
                         ::testing::Values(Mode::Normal, Mode::NotJson, Mode::Refused,
                                           Mode::TotalTooLarge, Mode::StringIds, Mode::WrongTypes,
                                           Mode::BadFileNames, Mode::FileUrls, Mode::Stall,
                                           Mode::ServerError),
                         cooking::test::CaseName{});

}  // namespace
}  // namespace game::promotion
