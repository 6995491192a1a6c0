// The interstitial wrapper on the virtual clock with the scripted extension: what each request
// ends in, the loading screen, the gate, the limit, the watchdogs and the stray outcomes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "game/ads/AdMobAsV3.h"
#include "game/ads/LoadingMc.h"
#include "game/ads/fake/AdFakes.h"
#include "tests/engine/case_name.h"

namespace game::ads {
namespace {

using testing::LogCapture;

// Reaches the extension as its Android id, and the scenarios check that it stays out of the log.
constexpr const char* kUnitId = "ca-app-pub-0000000000000000/0000000000";

// Every type listed here is recorded, so an expected list also proves that none of the others was
// sent.
const std::vector<std::string> kAllEvents = {
    AdMobAsV3::SCREEN_DISMISSED,  AdMobAsV3::FAILED_LOAD, AdMobAsV3::SCREEN_PRESENTED,
    AdMobAsV3::LEAVE_APPLICATION, AdMobAsV3::TIMER_ENDED, AdMobAsV3::DESTROY_BANNER};

// Builds a wrapper over a scripted extension and records its events in order. Members are
// destroyed in reverse order of declaration: the connections go before the wrapper, and the
// wrapper and the fake before the runtime whose stage and clock they use.
class AdMobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is static and outlives each wrapper, so it is reset before and after every test;
    // a leftover count would bring the limit closer for the next one.
    AdMobAsV3::interstialShowedUp = 0;
    EXPECT_EQ(testing::loadAdClips(rt), std::vector<std::string>{});
  }
  void TearDown() override { AdMobAsV3::interstialShowedUp = 0; }

  void make(std::vector<std::string> tokens, bool supported = true) {
    fake = std::make_shared<AdMobFake>(std::move(tokens));
    // Has to be set before the wrapper is constructed, because construction already starts the
    // extension and the first load. The listeners are connected afterwards, so an event sent
    // during construction would not be recorded.
    fake->supported = supported;
    ad = std::make_shared<AdMobAsV3>(fake, &rt.stage(), "", kUnitId, "", "", 1280, 768, false,
                                     false);
    for (const auto& type : kAllEvents) {
      connections.push_back(
          ad->on(type, [this](engine::events::Event& e) { events.push_back(e.type()); }));
    }
  }
  // Counts the two events that answer a request. Presentation, leaving the application and the end
  // of the bar accompany an answer but are not one.
  int outcomes() const {
    return int(std::count(events.begin(), events.end(), AdMobAsV3::SCREEN_DISMISSED) +
               std::count(events.begin(), events.end(), AdMobAsV3::FAILED_LOAD));
  }
  std::shared_ptr<engine::display::DisplayObject> onStage(std::string_view name) {
    return rt.stage().getChildByName(name);
  }

  LogCapture log;
  engine::Runtime rt;
  std::shared_ptr<AdMobFake> fake;
  std::shared_ptr<AdMobAsV3> ad;
  std::vector<engine::events::Connection> connections;
  std::vector<std::string> events;
};

// ---------------------------------------------------------------------------------------------
// Scenarios: steps on the virtual clock and the events the wrapper sends, in order.

enum class Op { Wait, Play, Break, Away, Back, Present, Dismiss, FailReceive, ShownBefore };
// `ms` is a time for Wait only; ShownBefore uses it as the number of interstitials already
// counted, and the other steps ignore it.
struct Step {
  Op op;
  double ms = 0;
};
// The waits are chosen around the bar's 3000 ms. In "never presented: watchdog" the 3100 ms wait
// passes the end of the bar and the next 6000 ms outlast the watchdog, which sends F without T.
// `shown` is still 1 there, so the count does not depend on a presentation.
struct Scenario {
  const char* name;
  std::vector<std::string> tokens;
  std::vector<Step> steps;
  std::vector<std::string> expected;
  int shown;  // interstialShowedUp at the end
  friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

// Short names keep the table readable. They stand above it because objects at namespace scope in
// one file are initialised in order, and the table copies these pointers.
const char* D = AdMobAsV3::SCREEN_DISMISSED;
const char* F = AdMobAsV3::FAILED_LOAD;
const char* P = AdMobAsV3::SCREEN_PRESENTED;
const char* L = AdMobAsV3::LEAVE_APPLICATION;
const char* T = AdMobAsV3::TIMER_ENDED;

// The bar takes 90 frame ticks: 3000 ms on the virtual clock.
const std::vector<Scenario> kScenarios = {
    {"shown and dismissed", {"ready"}, {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 5000}}, {P, D}, 1},
    {"break shown and dismissed",
     {"ready"},
     {{Op::Wait, 8000}, {Op::Break}, {Op::Wait, 5000}},
     {P, D},
     1},
    {"clicked: leave-application, then dismissed",
     {"clicked"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 5000}},
     {P, L, D},
     1},
    {"first preload failed: full bar, then not ready",
     {"failed"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 5000}},
     {F, T},
     0},
    {"load refused at once",
     {"refused"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 5000}},
     {F, T},
     0},
    {"receive failure during the bar ends it at once",
     {"manual"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 1000}, {Op::FailReceive}, {Op::Wait, 5000}},
     {F},
     0},
    {"still loading at the end of the bar",
     {"slow"},
     {{Op::Wait, 6000}, {Op::Play}, {Op::Wait, 3500}},
     {F, T},
     0},
    {"too soon after start: gate fails",
     {"ready"},
     {{Op::Wait, 1000}, {Op::Play}, {Op::Wait, 5000}},
     {F, T},
     0},
    {"request in the background fails at once",
     {"ready"},
     {{Op::Wait, 8000}, {Op::Away}, {Op::Wait, 100}, {Op::Break}},
     {F},
     0},
    {"back in front during the bar: less than 5000 ms since",
     {"ready"},
     {{Op::Wait, 8000},
      {Op::Play},
      {Op::Wait, 1500},
      {Op::Away},
      {Op::Wait, 30000},
      {Op::Back},
      {Op::Wait, 3000}},
     {F, T},
     0},
    {"never presented: watchdog",
     {"unpresented"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 3100}, {Op::Wait, 6000}},
     {F},
     1},
    {"presented, never dismissed while in front: long watchdog",
     {"undismissed"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 3100}, {Op::Wait, 61000}},
     {P, F},
     1},
    {"presented, away and back without a dismissal: watchdog after the return",
     {"undismissed"},
     {{Op::Wait, 8000},
      {Op::Play},
      {Op::Wait, 3100},
      {Op::Away},
      {Op::Wait, 120000},
      {Op::Back},
      {Op::Wait, 6000}},
     {P, F},
     1},
    {"presentation nobody asked for puts up no cover",
     {"manual"},
     {{Op::Wait, 8000}, {Op::Present}, {Op::Wait, 1}},
     {P},
     0},
    {"late dismissal after the watchdog is not sent",
     {"unpresented"},
     {{Op::Wait, 8000},
      {Op::Play},
      {Op::Wait, 9100},
      {Op::Present},
      {Op::Dismiss},
      {Op::Wait, 2000}},
     {F, P},
     1},
    {"seventh dismissal: the limit's failure is not sent",
     {"ready"},
     {{Op::ShownBefore, 6}, {Op::Wait, 8000}, {Op::Play}, {Op::Wait, 5000}},
     {P, D},
     7},
    {"a second request joins the first",
     {"ready"},
     {{Op::Wait, 8000}, {Op::Play}, {Op::Wait, 1000}, {Op::Break}, {Op::Wait, 5000}},
     {P, D},
     1},
};

// Each row runs as a test of its own with a fresh fixture, so no clock, event or loaded ad carries
// over to the next row.
class AdMobScenario : public AdMobTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(AdMobScenario, EndsAsExpected) {
  const Scenario& s = GetParam();
  make(s.tokens);
  int requests = 0;
  for (const Step& step : s.steps) {
    switch (step.op) {
      case Op::Wait:
        // Only this step moves the virtual clock by a given time; the others act at the moment
        // already reached.
        rt.advance(step.ms);
        break;
      case Op::Play:
        ad->showInterstitialAd(true);
        // Counted for both kinds of request, so that the checks below can tell a row that asked
        // for an ad from one that only received stray callbacks.
        ++requests;
        break;
      case Op::Break:
        ad->showInterstitialAd3(true);
        ++requests;
        break;
      case Op::Away:
        rt.deactivate();
        rt.turn();
        break;
      case Op::Back:
        rt.activate();
        rt.turn();
        break;
      case Op::Present:
        fake->present();
        break;
      case Op::Dismiss:
        fake->dismiss();
        break;
      case Op::FailReceive:
        fake->failReceive("No fill");
        break;
      case Op::ShownBefore:
        // With 6 set here, the row's one shown interstitial brings the count to 7.
        AdMobAsV3::interstialShowedUp = int(step.ms);
        break;
    }
  }
  // Compares order as well as content: {F, T} means that the failure is sent before the end of the
  // bar is announced.
  EXPECT_EQ(events, s.expected);
  EXPECT_EQ(AdMobAsV3::interstialShowedUp, s.shown);
  // Every request got exactly one answer (a joined request shares its first one's).
  EXPECT_EQ(outcomes(), requests > 0 ? 1 : 0);
  EXPECT_FALSE(ad->requestOpen());
  EXPECT_EQ(onStage("loadingAd"), nullptr) << "the loading screen is gone";
  // Longer than the cover's fade, which is over within 1550 ms in
  // ShowsLoadingScreenThenCoversAndFades.
  rt.advance(2000);
  EXPECT_EQ(onStage("adCover"), nullptr) << "the cover has faded out";
  EXPECT_FALSE(log.mentions(kUnitId)) << "the ad unit id is never logged";
}

INSTANTIATE_TEST_SUITE_P(Requests, AdMobScenario, ::testing::ValuesIn(kScenarios),
                         cooking::test::CaseName{});

// ---------------------------------------------------------------------------------------------

TEST_F(AdMobTest, ShowsLoadingScreenThenCoversAndFades) {
  make({"manual"});
  // With "manual" the test itself delivers every callback. The ad has to be received before the
  // bar ends, or the request would fail as still loading.
  fake->receive();
  // Gets past the gate after start, which still refuses a request made at 1000 ms.
  rt.advance(8000);
  ad->showInterstitialAd3(true);
  // The cast gives null both when the screen is absent and when it is of another class, so the
  // assertion covers both.
  auto screen = std::dynamic_pointer_cast<LoadingMc3>(onStage("loadingAd"));
  ASSERT_NE(screen, nullptr) << "the break shows LoadingMc3";
  EXPECT_EQ(rt.stage().getChildAt(rt.stage().numChildren() - 1), screen) << "on top";
  // The bar fills over 90 ticks, so 45 of them give a scale of 0.5 and the next 45 complete it.
  rt.advanceTicks(45);
  ASSERT_NE(screen->bar(), nullptr);
  EXPECT_NEAR(screen->bar()->scaleX(), 0.5, 1e-9) << "half the bar after 45 ticks";
  EXPECT_EQ(fake->shows, 0);
  rt.advanceTicks(45);
  EXPECT_EQ(fake->shows, 1) << "shown when the bar is full";
  EXPECT_EQ(ad->state(), AdMobAsV3::State::Shown);
  // Being shown and being presented are separate states: the wrapper waits in Shown until this
  // callback, and only then puts up the cover.
  fake->present();
  ASSERT_NE(onStage("adCover"), nullptr);
  EXPECT_EQ(ad->state(), AdMobAsV3::State::Covered);
  for (const auto& child : screen->children()) {
    // Captions and the bar are hidden once the ad covers the screen, while children of other kinds
    // stay visible.
    const bool hidden = child->kind() == engine::display::Kind::TextField ||
                        child->kind() == engine::display::Kind::Clip;
    EXPECT_EQ(child->visible(), !hidden) << child->name() << ": only the background stays";
  }
  fake->dismiss();
  EXPECT_EQ(events.back(), AdMobAsV3::SCREEN_DISMISSED);
  EXPECT_EQ(onStage("loadingAd"), nullptr);
  // The first load came from construction, the second from this dismissal.
  EXPECT_EQ(fake->loads, 2) << "the next interstitial is asked for";
  // Holding the pointer keeps the cover alive after it leaves the stage, so its parent can still
  // be checked at the end.
  auto cover = ad->blackCover();
  // 750 ms falls inside the fade; the 800 ms added later bring the total to 1550 ms, by which time
  // the cover has been removed.
  rt.advance(750);
  EXPECT_GT(cover->alpha(), 0.0);
  EXPECT_LT(cover->alpha(), 1.0);
  // The point is the middle of the 1280 by 768 area given to the wrapper.
  EXPECT_NE(rt.stage().hitTarget(640, 384), cover) << "the fading cover takes no tap";
  rt.advance(800);
  EXPECT_EQ(cover->parent(), nullptr);
}

TEST_F(AdMobTest, BarStandsStillInTheBackground) {
  make({"ready"});
  rt.advance(8000);
  ad->showInterstitialAd(true);
  auto screen = std::dynamic_pointer_cast<LoadingMc>(onStage("loadingAd"));
  ASSERT_NE(screen, nullptr);
  // A third of the bar, so the width compared below is neither empty nor full.
  rt.advanceTicks(30);
  rt.deactivate();
  rt.turn();
  const double stood = screen->bar()->scaleX();
  // More than three full bars' worth of ticks: had the bar kept counting, the request would have
  // ended by now.
  rt.advanceTicks(300);
  EXPECT_EQ(screen->bar()->scaleX(), stood);
  EXPECT_TRUE(ad->requestOpen());
  EXPECT_TRUE(events.empty());
}

TEST_F(AdMobTest, LimitOfSevenThenFullBarsThatFail) {
  make({"ready"});
  rt.advance(8000);
  for (int i = 1; i <= 9; ++i) {
    // Cleared for each request, so that the lists below hold the events of this one alone.
    events.clear();
    ad->showInterstitialAd3(true);
    // Stops 100 ms short of the full bar. The following 2000 ms cross its end and leave time for
    // the answer, which shows that requests beyond the limit wait just as long as the others.
    rt.advance(2900);
    EXPECT_TRUE(events.empty()) << "request " << i << " runs its full bar";
    rt.advance(2000);
    if (i <= 7) {
      EXPECT_EQ(events, (std::vector<std::string>{P, D})) << "request " << i;
    } else {
      EXPECT_EQ(events, (std::vector<std::string>{F, T})) << "request " << i;
    }
    // Leaves a pause before the next request, for a round of 7900 ms in all.
    rt.advance(3000);
  }
  EXPECT_EQ(AdMobAsV3::interstialShowedUp, 7);
  // One load at construction and one after each of the first six dismissals; the seventh dismissal
  // reaches the limit and asks for none.
  EXPECT_EQ(fake->loads, 7) << "nothing is loaded once the limit is reached";
  // One line each for requests 8 and 9.
  EXPECT_EQ(log.count("[AdMob] reached Maximum Interstitial Limit"), 2);
}

TEST_F(AdMobTest, DismissalWhileAwayStillPreloads) {
  make({"manual"});
  fake->receive();
  rt.advance(8000);
  ad->showInterstitialAd(true);
  // 100 ms past the full bar, so the interstitial has been shown and can be presented.
  rt.advance(3100);
  fake->present();
  rt.deactivate();
  rt.turn();
  // The dismissal arrives while the application is in the background; its event and the next load
  // must not wait for the return.
  fake->dismiss();
  EXPECT_EQ(events.back(), AdMobAsV3::SCREEN_DISMISSED);
  EXPECT_TRUE(ad->showAds);
  EXPECT_EQ(fake->loads, 2);
}

TEST_F(AdMobTest, NotSupportedIsInertAndStillAnswers) {
  make({"ready"}, false);
  EXPECT_EQ(log.count("[AdMob] AdMob is not supported on this platform."), 1);
  // The support check comes before any call to the extension, so neither a start nor a load
  // reaches it.
  EXPECT_EQ(fake->inits, 0);
  EXPECT_EQ(fake->loads, 0);
  ad->setVisibility(false);
  EXPECT_EQ(log.count("[AdMob] Toggle visibility."), 1);
  EXPECT_EQ(log.count("[AdMob] cant change visibility - do you have an ad loaded?"), 1);
  // A change that could not be carried out leaves the stored value alone.
  EXPECT_TRUE(ad->bannerVisible());
  EXPECT_TRUE(events.empty());
  ad->showInterstitialAd(true);
  // F comes without T because no bar was run, and without the clock being advanced.
  EXPECT_EQ(events, std::vector<std::string>{F}) << "a request made anyway never waits";
  EXPECT_EQ(onStage("loadingAd"), nullptr);
}

TEST_F(AdMobTest, StartsTheExtensionAndKeepsTheBannerValue) {
  make({"ready"});
  EXPECT_EQ(fake->inits, 1);
  EXPECT_EQ(fake->loads, 1);
  EXPECT_EQ(fake->lastAndroidId, kUnitId);
  // The extension is told not to show an ad on its own when it has loaded; the wrapper shows it at
  // the end of the bar.
  EXPECT_FALSE(fake->lastAutoShow);
  for (const char* line : {"[AdMob] initializing AdMob...", "[AdMob] AdMob Initialized!",
                           "[AdMob] preloading interstitial"})
    EXPECT_EQ(log.count(line), 1) << line;
  ad->setVisibility(false);
  EXPECT_TRUE(ad->bannerVisible()) << "refused: the old value stays";
  // The fake refuses banner changes until this is cleared, so the same call is tried once with
  // each answer.
  fake->bannerRefused = false;
  ad->setVisibility(false);
  EXPECT_FALSE(ad->bannerVisible());
  ad->destroyAd();
  EXPECT_EQ(events, std::vector<std::string>{AdMobAsV3::DESTROY_BANNER});
}

TEST_F(AdMobTest, WrapperGoneMidRequestLeavesNothingBehind) {
  make({"ready"});
  rt.advance(8000);
  ad->showInterstitialAd(true);
  // A third of the way through the bar, with the request still open.
  rt.advance(1000);
  // The listeners are dropped before the wrapper they are connected to.
  connections.clear();
  ad.reset();
  // Long enough to pass both the end of the bar and the 6000 ms in which the watchdog fires in the
  // scenarios.
  rt.advance(10000);  // the bar's tick and the watchdog were bound to the wrapper
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace game::ads
