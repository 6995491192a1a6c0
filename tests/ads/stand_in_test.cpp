// The desktop stand-ins as a player meets them: the house advertisement behind the loading
// screen with its late close button, the second network's interstitial, the rating dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ads_fixture.h"
#include "engine/display/stage.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/storage.h"
#include "game/ads/AdMobAsV3.h"
#include "game/ads/RatePrompt.h"
#include "game/ads/standin/AdMobStandIn.h"
#include "game/ads/standin/ChartboostStandIn.h"
#include "game/ads/standin/HouseAd.h"
#include "game/ads/standin/RatingStandIn.h"

namespace game::ads {
namespace {

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdMobAsV3::interstialShowedUp = 0;
    testing::loadAdClips(rt);
    dir = std::filesystem::temp_directory_path() /
          ("ads_standin_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(dir));
    engine::platform::KeyValueObject::dropCachedObjects();
  }
  void TearDown() override {
    AdMobAsV3::interstialShowedUp = 0;
    engine::platform::KeyValueObject::dropCachedObjects();
    engine::platform::setStorageConfig(engine::platform::defaultStorageConfig());
    std::filesystem::remove_all(dir);
  }
  void tap(double x, double y) {
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  std::shared_ptr<engine::display::DisplayObject> top() {
    return rt.stage().getChildAt(rt.stage().numChildren() - 1);
  }

  /// The wrapper on the stand-in, with its answers recorded in `events`.
  void startAds() {
    standIn = std::make_shared<AdMobStandIn>();
    ad = std::make_unique<AdMobAsV3>(standIn, &rt.stage());
    for (const char* type :
         {AdMobAsV3::SCREEN_DISMISSED, AdMobAsV3::FAILED_LOAD, AdMobAsV3::LEAVE_APPLICATION})
      heard.push_back(
          ad->on(type, [this](engine::events::Event& e) { events.push_back(e.type()); }));
  }

  testing::LogCapture log;
  engine::Runtime rt;
  std::filesystem::path dir;
  std::shared_ptr<AdMobStandIn> standIn;
  std::unique_ptr<AdMobAsV3> ad;
  std::vector<std::string> events;
  std::vector<engine::events::Connection> heard;
};

// The close button: shown after its delay; a tap on it closes, a tap elsewhere clicks.
TEST_F(StandInTest, CloseButtonAfterItsDelayEndsTheRequest) {
  startAds();
  rt.advance(8000);
  ad->showInterstitialAd(true);
  rt.advance(3100);
  auto house = standIn->ad();
  ASSERT_NE(house, nullptr);
  EXPECT_FALSE(house->closeButtonShown());
  rt.advance(HouseAd::kCloseDelayMs + 400);
  EXPECT_TRUE(house->closeButtonShown());
  tap(HouseAd::kCloseX, HouseAd::kCloseY);
  EXPECT_EQ(events, std::vector<std::string>{AdMobAsV3::SCREEN_DISMISSED});
  EXPECT_FALSE(house->onStage());
  EXPECT_EQ(rt.stage().getChildByName("loadingAd"), nullptr);
  rt.advance(1600);
  EXPECT_EQ(rt.stage().getChildByName("adCover"), nullptr);
  rt.advance(500);
  EXPECT_TRUE(standIn->isInterstitialReady()) << "the next one is loaded";
}

TEST_F(StandInTest, TapOnTheAdvertisementLeavesThenDismisses) {
  startAds();
  rt.advance(8000);
  ad->showInterstitialAd3(true);
  rt.advance(3100);
  ASSERT_NE(standIn->ad(), nullptr);
  tap(640, 384);
  EXPECT_EQ(events,
            (std::vector<std::string>{AdMobAsV3::LEAVE_APPLICATION, AdMobAsV3::SCREEN_DISMISSED}));
  EXPECT_EQ(standIn->ad(), nullptr);
}

TEST_F(StandInTest, SecondNetworkStartsCachesShowsAndCachesAgain) {
  auto standIn = std::make_shared<ChartboostStandIn>();
  Chartboost network(standIn);  // as the shell holds it
  std::vector<std::string> events;
  std::vector<engine::events::Connection> c;
  for (const char* type :
       {Chartboost::DID_INITIALIZE, Chartboost::DID_CLOSE_INTERSTITIAL,
        Chartboost::DID_DISMISS_INTERSTITIAL, Chartboost::DID_CLICK_INTERSTITIAL})
    c.push_back(network.on(type, [&](engine::events::Event& e) { events.push_back(e.type()); }));
  network.startWith(&rt.stage(), "app", "sig");
  EXPECT_TRUE(events.empty()) << "the start is reported on a later turn";
  rt.advance(1);
  EXPECT_EQ(events, std::vector<std::string>{Chartboost::DID_INITIALIZE});
  network.cacheInterstitial(Chartboost::DEFAULT_LOCATION);
  network.setAutoCacheAds(true);
  EXPECT_FALSE(network.hasInterstitial(Chartboost::DEFAULT_LOCATION));
  rt.advance(ChartboostStandIn::kCacheMs + 10);
  ASSERT_TRUE(network.hasInterstitial(Chartboost::DEFAULT_LOCATION));
  network.showInterstitial(Chartboost::DEFAULT_LOCATION);
  ASSERT_NE(standIn->ad(), nullptr);
  rt.advance(HouseAd::kCloseDelayMs + 400);
  tap(HouseAd::kCloseX, HouseAd::kCloseY);
  EXPECT_EQ(events, (std::vector<std::string>{Chartboost::DID_INITIALIZE,
                                              Chartboost::DID_CLOSE_INTERSTITIAL,
                                              Chartboost::DID_DISMISS_INTERSTITIAL}));
  rt.advance(ChartboostStandIn::kCacheMs + 10);
  EXPECT_TRUE(network.hasInterstitial(Chartboost::DEFAULT_LOCATION)) << "cached again";
}

TEST_F(StandInTest, RatingDialogCountsAndRemembers) {
  auto standIn = std::make_shared<RatingStandIn>();
  {
    RatePrompt prompt(standIn);  // one launch
    EXPECT_FALSE(prompt.areRatingConditionsMet()) << "one launch is not enough";
    rt.deactivate();
    rt.activate();
    rt.turn();  // a second launch
    EXPECT_FALSE(prompt.areRatingConditionsMet()) << "no event counted yet";
    prompt.incrementEventCounter();
    ASSERT_TRUE(prompt.areRatingConditionsMet());
    prompt.showRatingDialog();
    auto dialog = standIn->dialog();
    ASSERT_NE(dialog, nullptr);
    for (const char* button : {"rate_btn", "later_btn", "never_btn"})
      EXPECT_NE(dialog->getChildByName(button), nullptr) << button;
    tap(640, 540);  // not now
    EXPECT_FALSE(dialog->onStage());
    EXPECT_TRUE(log.mentions("user declined to rate."));
    EXPECT_FALSE(prompt.areRatingConditionsMet()) << "not again on the same day";
  }
  engine::platform::KeyValueObject::dropCachedObjects();
  auto restarted = std::make_shared<RatingStandIn>();
  RatePrompt again(restarted);
  EXPECT_FALSE(again.areRatingConditionsMet()) << "the counts and the answer were kept";
  EXPECT_FALSE(again.didRateCurrentVersion());
}

TEST_F(StandInTest, RateNowMarksThisVersionRated) {
  auto standIn = std::make_shared<RatingStandIn>();
  RatePrompt prompt(standIn);
  prompt.showRatingDialog();
  ASSERT_NE(standIn->dialog(), nullptr);
  tap(360, 540);
  EXPECT_TRUE(prompt.didRateCurrentVersion());
  EXPECT_TRUE(log.mentions("User did rate!"));
}

}  // namespace
}  // namespace game::ads
