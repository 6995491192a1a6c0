// The hooks of the outside services: promotion clicks and the more-games panel, the second ad
// network's interstitial, and the more-games action.
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "game/ads/Chartboost.h"
#include "game/promotion/zen_lark.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using game::ads::Chartboost;
using game::ads::ChartboostEvent;
using game::promotion::ZenLark;
using game::shell::DialogState;

/// A second network that starts at once and lets the test send its events.
class FakeChartboost : public Chartboost {
 public:
  bool isSupported() const override { return true; }
  void startWith(engine::display::Stage*, std::string, std::string) override {
    started = true;
    send(DID_INITIALIZE);
  }
  void cacheInterstitial(std::string_view) override { ++caches; }
  void send(const char* type) {
    ChartboostEvent e(type, DEFAULT_LOCATION);
    dispatchEvent(e);
  }
  bool started = false;
  int caches = 0;
};

class ShellHooks : public ShellFixture {
 protected:
  void TearDown() override {
    engine::platform::resetDeviceOverrides();
    ShellFixture::TearDown();
  }
  void send(const char* type) {
    engine::events::Event e(type);
    ZenLark::DISPACHER().dispatchEvent(e);
  }
  void deactivate() {
    rt.deactivate();
    rt.turn();
  }
  void activate() {
    rt.activate();
    rt.turn();
  }
};

// A promotion click: sound off, the trip out opens no dialog, the return brings the sound back,
// closing the panel then starts nothing twice and shows the ad banner.
TEST_F(ShellHooks, PromotionClickTrip) {
  registerStubs();
  start(/*supportedAds=*/true);
  toStep(1);
  ads->setVisibility(false);
  send(ZenLark::MOREAPPS_CLICKED);
  EXPECT_TRUE(root->ZenLarkOutClick);
  EXPECT_TRUE(root->chartBoostInterstitial);
  EXPECT_EQ(music(), "");
  deactivate();
  EXPECT_EQ(root->leaveui->state(), DialogState::Off);
  EXPECT_FALSE(root->chartBoostInterstitial);
  activate();
  EXPECT_FALSE(root->ZenLarkOutClick);
  EXPECT_EQ(music(), "soundbg3");
  const size_t starts = recorder->calls().size();
  send(ZenLark::MOREAPPS_DISMISSED);
  EXPECT_EQ(recorder->calls().size(), starts);
  EXPECT_TRUE(ads->bannerVisible());
}

// A banner tap inside the resume dialog: the return keeps the sound off while the dialog is up;
// the tap on the dialog then brings it back once.
TEST_F(ShellHooks, BannerClickInsideResumeDialog) {
  registerStubs();
  start();
  toStep(1);
  deactivate();
  activate();
  ASSERT_EQ(root->leaveui->state(), DialogState::Resume);
  send(ZenLark::BANNER_CLICKED);
  deactivate();
  EXPECT_EQ(root->leaveui->state(), DialogState::Resume);
  activate();
  EXPECT_FALSE(root->ZenLarkOutClick);
  EXPECT_EQ(music(), "");
  root->leaveui->handle(game::shell::LifeInput::TapResume);
  EXPECT_EQ(music(), "soundbg3");
}

TEST_F(ShellHooks, PanelClosedWithoutClickLeavesSound) {
  registerStubs();
  start(/*supportedAds=*/true);
  toStep(1);
  ads->setVisibility(false);
  root->activateSound(false);
  send(ZenLark::MOREAPPS_DISMISSED);
  EXPECT_EQ(music(), "");
  EXPECT_TRUE(ads->bannerVisible());
}

TEST_F(ShellHooks, SecondNetworkClickThenClose) {
  engine::platform::overridePlatform("Android");
  registerStubs();
  FakeChartboost* network = nullptr;
  Mainclass::Services services;
  services.sound = sound.get();
  services.startPromotion = false;
  services.makeChartboost = [&network] {
    auto fake = std::make_shared<FakeChartboost>();
    network = fake.get();
    return fake;
  };
  root = std::make_shared<Mainclass>(std::move(services));
  startedAt = rt.now();
  rt.stage().addChild(root);
  ASSERT_TRUE(network);
  EXPECT_TRUE(network->started);
  ASSERT_EQ(root->chartBoost.get(), network);
  EXPECT_EQ(network->caches, 1);
  toStep(1);
  root->chartBoostInterstitial = true;
  network->send(Chartboost::DID_CLICK_INTERSTITIAL);
  EXPECT_TRUE(root->chartboostSoundOff);
  EXPECT_EQ(music(), "");
  network->send(Chartboost::DID_CLOSE_INTERSTITIAL);
  EXPECT_FALSE(root->chartboostSoundOff);
  EXPECT_FALSE(root->chartBoostInterstitial);
  EXPECT_EQ(music(), "soundbg3");
  const size_t calls = recorder->calls().size();
  activate();
  EXPECT_EQ(recorder->calls().size(), calls) << "the later activation changes nothing";
  root->chartBoostInterstitial = true;
  network->send(Chartboost::DID_FAIL_TO_LOAD_INTERSTITIAL);
  EXPECT_FALSE(root->chartBoostInterstitial);
}

TEST_F(ShellHooks, NoSecondNetworkOnTheDesktop) {
  registerStubs();
  start();
  EXPECT_EQ(root->chartBoost, nullptr);
}

// The more-games button: the tap goes no further, the ad banner is hidden.
TEST_F(ShellHooks, MoreGamesStopsTheTap) {
  registerStubs();
  start(/*supportedAds=*/true);
  toStep(1);
  root->lev = 2;
  root->removefun4();
  advance(2500);
  auto more = root->getChildByName("more_btn");
  ASSERT_TRUE(more->visible());
  int reachedRoot = 0;
  auto c = root->on(engine::events::MOUSE_DOWN, [&](engine::events::Event&) { ++reachedRoot; });
  tapOn("more_btn");
  EXPECT_EQ(reachedRoot, 0);
  EXPECT_FALSE(ads->bannerVisible());
  EXPECT_EQ(log.find({"\"ev\":\"tap\"", "more games"}).size(), 1u);
  root->btnLinkHandler();  // works without an event
  EXPECT_EQ(log.find({"\"ev\":\"tap\"", "more games"}).size(), 2u);
}

}  // namespace
}  // namespace shell_test
