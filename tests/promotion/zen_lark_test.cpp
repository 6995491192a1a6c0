// The promotion facade against the loopback promotion server, on the virtual clock: first and
// second start, the two gates, the back key over an open panel, and the hostile answers.
#include "game/promotion/zen_lark.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/display/container.h"
#include "engine/display/stage.h"
#include "engine/events/event.h"
#include "engine/platform/http.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/length_prefixed.h"
#include "engine/platform/url_opener.h"
#include "engine/runtime/runtime.h"
#include "fake_promo_server.h"
#include "game/promotion/construct/promotion_ui.h"
#include "game/promotion/extension/device_id_extension.h"
#include "game/promotion/utils/data.h"
#include "game/promotion/utils/path.h"
#include "game/promotion/zen_lark_testing.h"
#include "promo_test_support.h"
#include "tests/engine/case_name.h"

namespace game::promotion {
namespace {

using engine::events::Event;
using engine::events::Key;
using engine::platform::HttpClient;
using engine::platform::KeyValueObject;
using promo_server::FakePromoServer;
using promo_server::Mode;
namespace t = game::promotion::testing;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kDeviceId = "device-7f3a9c";
constexpr auto kLimit = std::chrono::seconds(10);

class ZenLarkScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = std::make_unique<promo_test::TempStorage>();
    server = std::make_unique<FakePromoServer>(COOKING_SOURCE_DIR "/tools/promo_server/samples");
    ASSERT_GT(server->start(0), 0);
    Path::setBase(server->baseUrl());
    HttpClient::instance().setProbeIntervalMs(0);
    engine::platform::setUrlOpenerHook([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    useExtension(kDeviceId);
    runtime = std::make_unique<engine::Runtime>();
    pump = runtime->addTurnHook([] { HttpClient::instance().pump(); });
    runtime->setKeyDefault([this](Key) { ++keyDefaults; });
  }

  void TearDown() override {
    t::resetZenLark();
    pump.disconnect();
    runtime.reset();
    // Let the client finish (and drop) what is still under way, then what the stopped server
    // ended.
    auto drain = [](int turns) {
      for (int i = 0; i < turns && HttpClient::instance().pendingCount() > 0; ++i) {
        HttpClient::instance().pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    };
    drain(100);
    server->stop();
    drain(100);
    engine::platform::setUrlOpenerHook(nullptr);
    Path::setBase("");
    storage.reset();
  }

  void useExtension(const std::optional<std::string>& id) {
    extensionCalls = 0;
    DeviceIdService::setFactory(
        [this, id] { return std::make_unique<ScriptedDeviceIdExtension>(id, &extensionCalls); });
  }

  // A new process start: the SDK's memory is gone, the stored files stay.
  void restart() {
    t::resetZenLark();
    KeyValueObject::dropCachedObjects();
    server->clearLog();
    log.clear();
  }

  // Runs turns at the current virtual time until `done` holds; bounded in real time.
  bool waitUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + kLimit;
    while (std::chrono::steady_clock::now() < end) {
      runtime->turn();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  bool registrationTaken() { return log.has("[++++++++ANSWER  FROM  SERVER]:getAuth:"); }

  // Requests the SDK sent, counted where they leave it (the web client may not have sent them
  // to the server yet).
  size_t sent(std::string_view route) {
    return log.count("[zenlark] request " + Path::url() + std::string(route) + "&");
  }

  // Requests the server has received.
  size_t arrived(std::string_view route) { return server->requests(route).size(); }

  void startAndRegister() {
    ZenLark::init(kKey);
    ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  }

  struct Counter {
    int clicked = 0, dismissed = 0, banner = 0;
  };
  void listen(Counter& c) {
    auto& d = ZenLark::DISPACHER();
    d.on(ZenLark::MOREAPPS_CLICKED, [&c](Event&) { ++c.clicked; }, {.priority = 10}).detach();
    d.on(ZenLark::MOREAPPS_DISMISSED, [&c](Event&) { ++c.dismissed; }, {.priority = 10}).detach();
    d.on(ZenLark::BANNER_CLICKED, [&c](Event&) { ++c.banner; }, {.priority = 10}).detach();
  }

  promo_test::LogRecorder log;
  std::unique_ptr<promo_test::TempStorage> storage;
  std::unique_ptr<FakePromoServer> server;
  std::unique_ptr<engine::Runtime> runtime;
  engine::events::Connection pump;
  std::vector<std::string> opened;
  int extensionCalls = 0;
  int keyDefaults = 0;
};

std::vector<std::string> keysOf(const promo_server::Request& r) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : r.params) keys.push_back(k);
  return keys;
}

TEST_F(ZenLarkScenario, FirstStartRegistersAsNewInstallAndSecondStartKeepsTheId) {
  startAndRegister();
  auto auth = server->requests("getAuth/index");
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(keysOf(auth[0]),
            (std::vector<std::string>{"key", "install", "udid", "instantiate", "installed_games"}));
  EXPECT_EQ(auth[0].param("key"), kKey);
  EXPECT_EQ(auth[0].param("install"), "true");
  EXPECT_EQ(auth[0].param("udid"), kDeviceId);
  EXPECT_EQ(auth[0].param("instantiate"), "true");
  EXPECT_EQ(auth[0].param("installed_games"), kKey);
  EXPECT_EQ(extensionCalls, 1);
  EXPECT_EQ(Data::load(Data::UDID), kDeviceId);

  // The registry is in all three places and in its key-value object.
  using engine::platform::StoragePlace;
  for (auto place :
       {StoragePlace::ApplicationStorage, StoragePlace::Documents, StoragePlace::User}) {
    EXPECT_EQ(
        engine::platform::readLengthPrefixedFile(place, "zenlarkinstalledList/installedGames.str"),
        kKey);
  }
  EXPECT_EQ(KeyValueObject::open("zenlarkinstalledList")->getString("list"), kKey);

  // The answer was taken: master id, the prefetched campaign, the games list.
  EXPECT_EQ(t::masterId(), 4242);
  EXPECT_EQ(t::prefetchedTiles().size(), 3u);
  EXPECT_TRUE(ZenLark::moreGamesEnable());
  EXPECT_EQ(t::moreGamesAppList(), "9_17,9_18,9_19,9_20,9_21");
  EXPECT_EQ(t::registrationGate(), 1);
  EXPECT_EQ(ZenLark::testEventText(), " [++++++++ANSWER  FROM  SERVER]:getAuth: ");

  // Neither the game key nor the device id reaches the log in the clear.
  for (const auto& line : log.all()) {
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_EQ(line.find(kDeviceId), std::string::npos) << line;
  }

  restart();
  useExtension(std::string("another-id"));
  startAndRegister();
  auth = server->requests("getAuth/index");
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0].param("install"), "false");
  EXPECT_EQ(auth[0].param("udid"), kDeviceId);
  EXPECT_EQ(extensionCalls, 0);
}

TEST_F(ZenLarkScenario, InstallStaysReportedUntilARegistrationSucceeds) {
  // The first start's registration fails: the id is stored, but the install is not reported.
  server->setMode(Mode::ServerError);
  ZenLark::init(kKey);
  ASSERT_TRUE(waitUntil([&] { return arrived("getAuth/index") >= 1; }));
  EXPECT_EQ(server->requests("getAuth/index").at(0).param("install"), "true");
  runtime->advance(6000);
  HttpClient::instance().notifyNetworkChange();
  ASSERT_TRUE(waitUntil([&] { return arrived("getAuth/index") >= 2; }));
  EXPECT_EQ(server->requests("getAuth/index").at(1).param("install"), "true");

  // The next start succeeds and still says install=true, with the same id.
  restart();
  server->setMode(Mode::Normal);
  useExtension(std::string("another-id"));
  startAndRegister();
  auto auth = server->requests("getAuth/index");
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0].param("install"), "true");
  EXPECT_EQ(auth[0].param("udid"), kDeviceId);
  // Later registrations of this run and the next start are no installs.
  runtime->advance(6000);
  HttpClient::instance().notifyNetworkChange();
  ASSERT_TRUE(waitUntil([&] { return arrived("getAuth/index") >= 2; }));
  EXPECT_EQ(server->requests("getAuth/index").at(1).param("install"), "false");
  restart();
  startAndRegister();
  EXPECT_EQ(server->requests("getAuth/index").at(0).param("install"), "false");
}

TEST_F(ZenLarkScenario, NoDeviceIdSendsNoRegistration) {
  useExtension(std::nullopt);
  ZenLark::init(kKey);
  runtime->advance(100);
  EXPECT_EQ(sent("getAuth/index"), 0u);
  EXPECT_EQ(Data::load(Data::UDID), std::nullopt);
  // The gate reopens after 6 s; the next network change tries again.
  useExtension(std::string(kDeviceId));
  runtime->advance(6000);
  HttpClient::instance().notifyNetworkChange();
  ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  EXPECT_EQ(server->requests("getAuth/index").at(0).param("install"), "true");
}

TEST_F(ZenLarkScenario, NetworkChangesASecondApartSendOneRegistration) {
  startAndRegister();
  runtime->advance(6000);  // the gate reopens
  HttpClient::instance().notifyNetworkChange();
  runtime->turn();
  EXPECT_TRUE(log.has("[NTWORK EVENT]:"));
  runtime->advance(1000);
  HttpClient::instance().notifyNetworkChange();
  runtime->turn();
  EXPECT_EQ(log.count("[NTWORK EVENT]:"), 2u);
  EXPECT_EQ(sent("getAuth/index"), 2u);  // the start's and the first change's
}

TEST_F(ZenLarkScenario, AnswerLaterThanSixSecondsClosesTheGateForTheRun) {
  server->hold("getAuth/index");
  ZenLark::init(kKey);
  ASSERT_TRUE(waitUntil([&] { return arrived("getAuth/index") == 1; }));
  runtime->advance(7000);
  EXPECT_EQ(t::registrationGate(), 0);
  server->release("getAuth/index");
  ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  EXPECT_EQ(t::registrationGate(), 1);
  for (int i = 0; i < 3; ++i) {
    runtime->advance(7000);
    HttpClient::instance().notifyNetworkChange();
    runtime->turn();
  }
  EXPECT_EQ(sent("getAuth/index"), 1u);
}

TEST_F(ZenLarkScenario, AnswerAfterTwoSecondsLetsALaterChangeRegisterAgain) {
  ZenLark::init(kKey);
  runtime->advance(2000);
  ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  runtime->advance(5000);  // 7 s after the request
  HttpClient::instance().notifyNetworkChange();
  runtime->turn();
  EXPECT_EQ(sent("getAuth/index"), 2u);
}

TEST_F(ZenLarkScenario, PanelRequestsWaitForTheMoreAppsGate) {
  server->hold("getAuth/index");  // no list from the registration
  ZenLark::init(kKey);
  ZenLark::showMoreGamesApp(&runtime->stage());
  runtime->advance(1000);
  ZenLark::showMoreGamesApp(&runtime->stage());
  EXPECT_EQ(sent("campaign/viewMoreapps"), 0u);
  runtime->advance(1000);  // 2 s after init
  ZenLark::showMoreGamesApp(&runtime->stage());
  EXPECT_EQ(sent("campaign/viewMoreapps"), 1u);
  EXPECT_FALSE(t::panelOpen());  // nothing known yet: the panel stays shut
  runtime->advance(1000);
  ZenLark::showMoreGamesApp(&runtime->stage());
  EXPECT_EQ(sent("campaign/viewMoreapps"), 1u);

  // The list answer closes the gate for good.
  ASSERT_TRUE(waitUntil([&] { return t::moreAppsGate() == 1; }));
  EXPECT_EQ(t::moreGamesAppList(), "9_17,9_18,9_19,9_20,9_21");
  runtime->advance(3000);
  ZenLark::showMoreGamesApp(&runtime->stage());
  EXPECT_EQ(sent("campaign/viewMoreapps"), 1u);
  EXPECT_EQ(sent("sendData/moreappsImpression"), 0u);
}

TEST_F(ZenLarkScenario, BackKeyClosesTheOpenPanelBeforeAnythingElseHearsIt) {
  Counter events;
  listen(events);
  startAndRegister();
  int shellKeys = 0;
  auto shell = runtime->stage().on(engine::events::KEY_DOWN, [&](Event&) { ++shellKeys; });

  ZenLark::showMoreGamesApp(&runtime->stage());
  ASSERT_TRUE(t::panelOpen());
  EXPECT_EQ(sent("sendData/moreappsImpression"), 1u);

  struct KeyCase {
    Key key;
    bool panelOpenBefore;
    int shellHears;
    int dismissed;
    int defaults;
  };
  const KeyCase cases[] = {
      {Key::Back, true, 0, 1, 0},   // closes the panel, prevented, stopped
      {Key::Back, false, 1, 0, 0},  // passes on to the shell; the default is still prevented
      {Key::Menu, true, 0, 1, -1},
      {Key::Menu, false, 1, 0, -1},  // -1: the runtime's default action is not checked
      {Key::Search, false, 1, 0, -1},
  };
  for (const auto& c : cases) {
    if (c.panelOpenBefore) ZenLark::showMoreGamesApp(&runtime->stage());
    ASSERT_EQ(t::panelOpen(), c.panelOpenBefore);
    shellKeys = 0;
    events.dismissed = 0;
    keyDefaults = 0;
    runtime->key(c.key);
    runtime->turn();
    EXPECT_FALSE(t::panelOpen());
    EXPECT_EQ(shellKeys, c.shellHears) << engine::events::keyName(c.key);
    EXPECT_EQ(events.dismissed, c.dismissed) << engine::events::keyName(c.key);
    if (c.defaults >= 0) {
      EXPECT_EQ(keyDefaults, c.defaults) << engine::events::keyName(c.key);
    }
  }
}

TEST_F(ZenLarkScenario, ShowBuildsFromThePrefetchedCampaignAndFetchesTheNext) {
  Counter events;
  listen(events);
  auto parent = std::make_shared<engine::display::Container>();
  runtime->stage().addChild(parent);

  // Before any campaign is known nothing is built, but one is fetched.
  server->hold("getAuth/index");
  ZenLark::init(kKey);
  ZenLark::show("horizontal", 0, 0, 800, 270, parent.get(), 64, 12, 724, 248, 235);
  runtime->advance(100);
  EXPECT_EQ(sent("campaign/view"), 1u);
  EXPECT_TRUE(t::currentTiles().empty());
  ASSERT_TRUE(waitUntil([&] { return t::prefetchedTiles().size() == 3; }));
  server->release("getAuth/index");
  ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));

  // The next show builds 100 ms later from the registration's campaign.
  ZenLark::show("horizontal", 0, 0, 800, 270, parent.get(), 64, 12, 724, 248, 235);
  runtime->advance(99);
  EXPECT_TRUE(t::currentTiles().empty());
  runtime->advance(1);
  ASSERT_EQ(t::currentTiles().size(), 3u);
  EXPECT_EQ(t::currentTiles()[0]->tileSpec().game.entryKey(), "5_17");
  EXPECT_EQ(t::currentTiles()[0]->tileSpec().size, 140);
  EXPECT_EQ(sent("campaign/view"), 2u);

  // A tap: "bannerClicked", the click report, the store page.
  t::host().tileClicked(*t::currentTiles()[0]);
  EXPECT_EQ(events.banner, 1);
  ASSERT_TRUE(waitUntil([&] { return arrived("sendData/click") == 1; }));
  auto click = server->requests("sendData/click").at(0);
  EXPECT_EQ(click.method, "POST");
  EXPECT_EQ(click.field("id_game"), "17");
  EXPECT_EQ(click.field("creative_id"), "5");
  EXPECT_EQ(click.field("device_id"), kDeviceId);
  EXPECT_EQ(click.field("master_id"), "4242");
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store/pizza-party"});

  // A show while the panel is open and a banner exists closes the panel.
  ZenLark::showMoreGamesApp(&runtime->stage());
  ASSERT_TRUE(t::panelOpen());
  ZenLark::show("vertical", 0, 0, 270, 800, parent.get(), 12, 64, 248, 724, 235);
  EXPECT_FALSE(t::panelOpen());
  EXPECT_EQ(events.dismissed, 1);
  EXPECT_FALSE(ZenLark::hide());
}

TEST_F(ZenLarkScenario, BannerWhoseParentWentBuildsNothing) {
  startAndRegister();
  auto parent = std::make_shared<engine::display::Container>();
  runtime->stage().addChild(parent);
  ZenLark::show("horizontal", 0, 0, 800, 270, parent.get(), 64, 12, 724, 248, 235);
  parent->destroy();
  parent.reset();
  runtime->advance(100);
  auto* ui = dynamic_cast<LoggingPromotionUi*>(t::ui());
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->bannersBuilt(), 0);
}

TEST_F(ZenLarkScenario, FollowsTheAppGoingToTheBackground) {
  ZenLark::init(kKey);
  runtime->deactivate();
  runtime->turn();
  EXPECT_TRUE(t::host().appDeactivated());
  runtime->activate();
  runtime->turn();
  EXPECT_FALSE(t::host().appDeactivated());
}

TEST_F(ZenLarkScenario, InitTwiceStartsNothingNew) {
  ZenLark::init(kKey, 1, -1);
  ZenLark::init(kKey);
  EXPECT_EQ(t::bannerVersion(), 2);
  EXPECT_EQ(t::bannerAlign(), 0);
  runtime->turn();
  EXPECT_EQ(sent("getAuth/index"), 1u);
}

// What each hostile answer must leave behind.
struct HostileCase {
  Mode mode;
  bool registrationTaken;  // the answer passed the gate (success or not)
  bool moreGamesEnable;
  friend void PrintTo(const HostileCase& c, std::ostream* os) { PrintTo(c.mode, os); }
};

class ZenLarkHostile : public ZenLarkScenario, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(ZenLarkHostile, GamePlaysOnAndNothingUnsafeHappens) {
  const HostileCase& c = GetParam();
  server->setMode(c.mode);
  Counter events;
  listen(events);
  auto parent = std::make_shared<engine::display::Container>();
  runtime->stage().addChild(parent);

  ZenLark::init(kKey);
  ASSERT_TRUE(waitUntil([&] { return arrived("getAuth/index") == 1; }));
  if (c.mode != Mode::Stall) {
    ASSERT_TRUE(waitUntil([&] { return registrationTaken() || log.has("getAuth/index failed"); }));
  }
  EXPECT_EQ(registrationTaken(), c.registrationTaken);
  EXPECT_EQ(ZenLark::moreGamesEnable(), c.moreGamesEnable);

  // Banners, the panel and every tap on what the service sent.
  ZenLark::show("horizontal", 0, 0, 800, 270, parent.get(), 64, 12, 724, 248, 235);
  runtime->advance(100);
  if (c.mode != Mode::Stall) {
    ASSERT_TRUE(waitUntil([&] { return arrived("campaign/view") == 1; }));
  }
  runtime->advance(2000);
  ZenLark::showMoreGamesApp(&runtime->stage());
  for (int i = 0; i < 20; ++i) runtime->advance(50);
  for (const auto& tile : t::currentTiles()) t::host().tileClicked(*tile);
  for (const auto& tile : t::prefetchedTiles()) t::host().tileClicked(*tile);
  if (auto* ui = dynamic_cast<LoggingPromotionUi*>(t::ui())) {
    for (const auto& entry : ui->list().games) t::host().moreAppClicked(entry);
  }
  ZenLark::hide();
  runtime->advance(500);

  // Images only from plain names under the service, or http(s) icon addresses.
  for (const auto& line : log.all()) {
    if (line.find("would load") == std::string::npos) continue;
    if (line.find("panel icon") == std::string::npos) {
      EXPECT_EQ(line.find(".."), std::string::npos) << line;
    }
    EXPECT_EQ(line.find("file:"), std::string::npos) << line;
    EXPECT_EQ(line.find("ftp:"), std::string::npos) << line;
  }
  if (c.mode == Mode::BadFileNames) {
    EXPECT_TRUE(log.has("tile image refused"));
  }
  // Only allowed store addresses were opened.
  for (const auto& url : opened) EXPECT_TRUE(isStoreAddress(url)) << url;
  if (c.mode == Mode::FileUrls) {
    EXPECT_TRUE(log.has("[zenlark] store address refused: file:///etc/passwd") ||
                !c.registrationTaken);
  }
  // Nothing was written outside the game's own storage files.
  for (const auto& file : storage->files()) {
    bool known = file.rfind("app/zenlarkinstalledList/", 0) == 0 ||
                 file.rfind("documents/zenlarkinstalledList/", 0) == 0 ||
                 file.rfind("user/zenlarkinstalledList/", 0) == 0 || file.rfind("objects/", 0) == 0;
    EXPECT_TRUE(known) << file;
  }
  // The game keeps running: timers and the stage still work.
  int fired = 0;
  runtime->timers().setTimeout(10, [&] { ++fired; });
  runtime->advance(20);
  EXPECT_EQ(fired, 1);
}

const HostileCase kHostileCases[] = {
    {Mode::NotJson, true, false},      {Mode::Refused, true, false},
    {Mode::TotalTooLarge, true, true}, {Mode::StringIds, true, true},
    {Mode::WrongTypes, true, false},   {Mode::BadFileNames, true, true},
    {Mode::FileUrls, true, true},      {Mode::Stall, false, false},
    {Mode::ServerError, false, false},
};

INSTANTIATE_TEST_SUITE_P(Modes, ZenLarkHostile, ::testing::ValuesIn(kHostileCases),
                         cooking::test::CaseName{});

TEST_F(ZenLarkScenario, HostileAnswerDetails) {
  // total 10 with 2 games: two tiles; string ids read as numbers where they are numbers.
  server->setMode(Mode::TotalTooLarge);
  startAndRegister();
  EXPECT_EQ(t::prefetchedTiles().size(), 2u);

  restart();
  server->setMode(Mode::StringIds);
  startAndRegister();
  EXPECT_EQ(t::masterId(), 4242);
  ASSERT_EQ(t::prefetchedTiles().size(), 3u);
  EXPECT_EQ(t::prefetchedTiles()[2]->tileSpec().game.gameIdText, "x19");
  EXPECT_EQ(t::prefetchedTiles()[2]->tileSpec().game.gameId, 0);
  // Its banner version 1 comes after its own tiles were made at carousel size; the next
  // campaign's tiles take the strip's thumb size.
  EXPECT_EQ(t::bannerVersion(), 1);
  EXPECT_EQ(t::prefetchedTiles()[0]->tileSpec().size, 140);
  auto parent = std::make_shared<engine::display::Container>();
  runtime->stage().addChild(parent);
  ZenLark::show("horizontal", 0, 0, 800, 270, parent.get(), 64, 12, 724, 248, 235);
  runtime->advance(100);
  ASSERT_TRUE(waitUntil([&] { return !t::prefetchedTiles().empty(); }));
  EXPECT_EQ(t::prefetchedTiles()[0]->tileSpec().size, 235);

  // A refused registration keeps its master id and leaves the gate shut until the timer.
  restart();
  server->setMode(Mode::Refused);
  startAndRegister();
  EXPECT_EQ(t::masterId(), 4242);
  EXPECT_TRUE(log.has("Cant't load the ZenLark API. Put a correct game key."));
  EXPECT_EQ(t::registrationGate(), 1);
  runtime->advance(6000);
  EXPECT_EQ(t::registrationGate(), 0);
}

}  // namespace
}  // namespace game::promotion
