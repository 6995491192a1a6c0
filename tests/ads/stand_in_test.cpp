// The desktop stand-ins as a player meets them: the house advertisement behind the loading
// screen with its late close button, the second network's interstitial, the rating dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include "ads_fixture.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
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
    // A static counter outlives the fixture, so it is cleared before and after each test.
    AdMobAsV3::interstialShowedUp = 0;
    testing::loadAdClips(rt);
    // Process id and test name together keep test processes that run side by side out of each
    // other's files.
    dir = std::filesystem::temp_directory_path() /
          ("ads_standin_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(dir));
    // Comes after the switch of folder: an object still cached from an earlier test would
    // otherwise be handed out in place of one read from the new folder.
    engine::platform::KeyValueObject::dropCachedObjects();
  }
  // The folder is deleted last, once the storage configuration no longer points into it.
  void TearDown() override {
    AdMobAsV3::interstialShowedUp = 0;
    engine::platform::KeyValueObject::dropCachedObjects();
    engine::platform::setStorageConfig(engine::platform::defaultStorageConfig());
    std::filesystem::remove_all(dir);
  }
  // Press and release fall on the same point, in stage units; the turn then lets work put off by
  // the click run before the caller checks anything.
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
  // Members are destroyed in reverse order, so these connections go before the vector their
  // callbacks write to, and the wrapper goes before the runtime whose stage it was given.
  std::vector<engine::events::Connection> heard;
};

// The close button: shown after its delay; a tap on it closes, a tap elsewhere clicks.
TEST_F(StandInTest, CloseButtonAfterItsDelayEndsTheRequest) {
  startAds();
  rt.advance(8000);
  ad->showInterstitialAd(true);
  rt.advance(3100);
  // The shared pointer keeps the advertisement alive after it closes, so onStage() can still be
  // asked further down.
  auto house = standIn->ad();
  ASSERT_NE(house, nullptr);
  EXPECT_FALSE(house->closeButtonShown());
  // The advertisement went up at some moment within the 3100 ms, so a full delay from here passes
  // the button's moment whatever that was; 400 ms are margin.
  rt.advance(HouseAd::kCloseDelayMs + 400);
  EXPECT_TRUE(house->closeButtonShown());
  tap(HouseAd::kCloseX, HouseAd::kCloseY);
  // The whole list is compared, so an extra click or failure event would fail here too.
  EXPECT_EQ(events, std::vector<std::string>{AdMobAsV3::SCREEN_DISMISSED});
  EXPECT_FALSE(house->onStage());
  EXPECT_EQ(rt.stage().getChildByName("loadingAd"), nullptr);
  // The loading screen must be gone at once, but the cover gets 1600 ms before it is looked for.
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
  // The middle of the 1280 by 768 stage, tapped with no added wait for the close button: a click
  // does not need it.
  tap(640, 384);
  EXPECT_EQ(events,
            (std::vector<std::string>{AdMobAsV3::LEAVE_APPLICATION, AdMobAsV3::SCREEN_DISMISSED}));
  EXPECT_EQ(standIn->ad(), nullptr);
}

// Only the advertisement's card is the advertisement: a tap beside it neither clicks nor closes.
TEST_F(StandInTest, TapBesideTheCardDoesNothing) {
  startAds();
  rt.advance(8000);
  ad->showInterstitialAd3(true);
  rt.advance(3100);
  auto house = standIn->ad();
  ASSERT_NE(house, nullptr);
  const auto card = HouseAd::kCard;
  // Three points 40 units outside the card: left, below and right. The literals are written as
  // doubles because the list needs pairs of one type.
  for (auto [x, y] : {std::pair{card.x - 40, 384.0}, std::pair{640.0, card.y + card.height + 40},
                      std::pair{card.x + card.width + 40, 700.0}}) {
    tap(x, y);
    EXPECT_TRUE(events.empty()) << x << ", " << y;
    // Comparing with the same object also rules out that the tap closed the advertisement and
    // another took its place.
    EXPECT_EQ(standIn->ad(), house) << x << ", " << y;
  }
  // A tap 20 units inside the lower left corner does click, which shows that the earlier taps
  // failed by position and not because the advertisement was deaf.
  tap(card.x + 20, card.y + card.height - 20);
  EXPECT_EQ(events,
            (std::vector<std::string>{AdMobAsV3::LEAVE_APPLICATION, AdMobAsV3::SCREEN_DISMISSED}));
}

// Relative luminance and contrast ratio of two sRGB colours (0xRRGGBB).
double luminance(uint32_t rgb) {
  auto channel = [](uint32_t v) {
    const double c = v / 255.0;
    // Undoes the sRGB curve, which is a straight line near black: 10/255 = 0.0392 takes the line,
    // 11/255 = 0.0431 the power.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}
// The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, equal colours
// give 1, and the 0.05 keeps the divisor above zero.
double contrast(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
/// A shade ("fill" or "light") of a colour of the house palette.
uint32_t paletteShade(const std::string& name, const std::string& shade) {
  std::ifstream in(COOKING_ASSET_DIR "/art/palette.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // [^}]* cannot cross the closing brace, so the shade is taken from the named colour's own entry.
  // The name goes into the pattern unescaped and must be a plain word.
  const std::regex entry("\"" + name + "\":\\s*\\{[^}]*\"" + shade +
                         "\":\\s*\"#([0-9A-Fa-f]{6})\"");
  std::smatch m;
  if (!std::regex_search(text, m, entry)) {
    // ASSERT macros need a void function, so the failure is recorded and black returned.
    ADD_FAILURE() << "no " << shade << " of " << name << " in the palette";
    return 0;
  }
  return uint32_t(std::stoul(m[1].str(), nullptr, 16));
}

// Every text of the stand-ins reads on what is under it (both shades of its gradient): 4.5:1.
TEST_F(StandInTest, TextsMeetTheContrastRatio) {
  RatingTexts texts;
  texts.title = "Rate";
  texts.message = "Message";
  texts.rateNow = "Rate now";
  texts.askMeLater = "Later";
  texts.neverAskAgain = "Never";
  auto dialog = std::make_shared<RatingDialog>(texts);
  auto house = std::make_shared<HouseAd>();
  struct Case {
    std::shared_ptr<engine::display::DisplayObject> text;
    const char* under;
  };
  const Case cases[] = {
      {dialog->find("title"), "lavender"},      {dialog->find("message"), "lavender"},
      {dialog->find("rate_btn.txt"), "leaf"},   {dialog->find("later_btn.txt"), "sunflower"},
      {dialog->find("never_btn.txt"), "steel"}, {house->find("ad_mark"), "sunflower"}};
  for (const auto& c : cases) {
    // Null covers both a child that was not found and one that is not a text field.
    auto field = std::dynamic_pointer_cast<engine::display::TextField>(c.text);
    ASSERT_NE(field, nullptr) << c.under;
    // Drops the alpha byte, as luminance() works on 0xRRGGBB.
    const uint32_t ink = field->format().color & 0xFFFFFF;
    for (const char* shade : {"fill", "light"}) {
      EXPECT_GE(contrast(ink, paletteShade(c.under, shade)), 4.5)
          << field->name() << " on " << c.under << " " << shade;
    }
  }
}

TEST_F(StandInTest, SecondNetworkStartsCachesShowsAndCachesAgain) {
  // Hides the fixture's member of the same name, as events does below; startAds is not used here.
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
  // The request above is still open. This setting matters after the close, when the next
  // advertisement must be cached without another call.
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
    // The prompt ends with this block, so the one made after it can take its counts only from
    // storage.
    RatePrompt prompt(standIn);  // one launch
    EXPECT_FALSE(prompt.areRatingConditionsMet()) << "one launch is not enough";
    rt.deactivate();
    rt.activate();
    rt.turn();  // a second launch
    EXPECT_FALSE(prompt.areRatingConditionsMet()) << "no event counted yet";
    // Launches and events are both needed: two launches alone were refused just above.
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
  // Stands for a restart. Without it the new prompt could be served from memory, even if nothing
  // had been written.
  engine::platform::KeyValueObject::dropCachedObjects();
  auto restarted = std::make_shared<RatingStandIn>();
  RatePrompt again(restarted);
  EXPECT_FALSE(again.areRatingConditionsMet()) << "the counts and the answer were kept";
  EXPECT_FALSE(again.didRateCurrentVersion());
}

TEST_F(StandInTest, RateNowMarksThisVersionRated) {
  auto standIn = std::make_shared<RatingStandIn>();
  RatePrompt prompt(standIn);
  // Opens the dialog on a first launch with no event counted: showing it does not depend on
  // areRatingConditionsMet().
  prompt.showRatingDialog();
  ASSERT_NE(standIn->dialog(), nullptr);
  tap(360, 540);
  EXPECT_TRUE(prompt.didRateCurrentVersion());
  EXPECT_TRUE(log.mentions("User did rate!"));
}

}  // namespace
}  // namespace game::ads
