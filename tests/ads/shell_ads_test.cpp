// The game shell with the real interstitial wrapper on the scripted extension: Play and the
// cookie recipe's break before step 5, for each way an interstitial can go, and the rating
// prompt on the title screen.
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "game/ads/AdMobAsV3.h"
#include "game/ads/Chartboost.h"
#include "game/ads/RatePrompt.h"
#include "game/ads/fake/AdFakes.h"
#include "tests/engine/case_name.h"
#include "tests/shell/shell_fixture.h"

namespace {

using game::ads::AdMobAsV3;
using game::ads::AdMobFake;
using game::ads::RatingFake;
using game::shell::Mainclass;

// Runs the whole shell with the real ad and rating wrappers on top of scripted fakes, and watches
// the screens, the music and the count of shown interstitials. startWithFakes hands the shell
// factories that store each fake in the fixture, so a test can script it beforehand and question
// it afterwards. Time moves only through advance, and trips to the background are made with
// deactivate and activate. The second network joins only if its fake is set before the start.
class ShellAds : public shell_test::ShellFixture {
 protected:
  void TearDown() override {
    shell_test::ShellFixture::TearDown();
    // The count is static and outlives the shell; left as it is, it would bring the next test
    // closer to the limit.
    AdMobAsV3::interstialShowedUp = 0;
    engine::platform::resetDeviceOverrides();
  }
  void startWithFakes(const std::vector<std::string>& tokens, const std::string& rating = "unmet") {
    for (const auto& e : rt.clips().loadDirectory(std::string(COOKING_ASSET_DIR) + "/clips/ads"))
      ADD_FAILURE() << e;
    Mainclass::Services services;
    services.sound = sound.get();
    services.startPromotion = false;
    // The factories copy the tokens and the rating, because the shell owns them after this method
    // has returned and its arguments are gone. Until the shell calls them, fake and rater are
    // null.
    services.makeAdMob = [this, tokens](engine::display::Stage* stage) {
      fake = std::make_shared<AdMobFake>(tokens);
      return std::make_shared<AdMobAsV3>(fake, stage, "", "unit", "", "", 1280, 768);
    };
    services.makeRatePrompt = [this, rating](const std::string& appId) {
      rater = std::make_shared<RatingFake>(rating);
      return std::make_shared<game::ads::RatePrompt>(rater, appId);
    };
    if (network) {
      services.makeChartboost = [this] { return std::make_shared<game::ads::Chartboost>(network); };
    }
    root = std::make_shared<Mainclass>(std::move(services));
    startedAt = rt.now();
    rt.stage().addChild(root);
  }
  // Finds the screen by the name that the loading screens all carry, whichever class was used.
  bool loadingUp() { return rt.stage().getChildByName("loadingAd") != nullptr; }

  std::shared_ptr<AdMobFake> fake;
  std::shared_ptr<RatingFake> rater;
  std::shared_ptr<game::ads::ChartboostFake> network;  // set before start: the second network
};

// When the app is in the background: not at all, before an interstitial is asked for, or while the
// loading bar runs.
enum class Away { No, BeforeRequest, DuringBar };

struct AdCase {
  const char* name;
  std::vector<std::string> tokens;
  int shownBefore;
  Away away;
  bool playShown;   // an interstitial was shown after Play
  bool breakShown;  // and at the break
  friend void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }
};

// The count tells the cases apart. The first goes from 0 to 1 after Play and to 2 after the break.
// With 7 already shown, a ready ad is held back and the count stays at 7. A trip away during the
// bar costs only the interstitial after Play, so the count goes 0, 0, 1.
const std::vector<AdCase> kCases = {
    {"shown_and_dismissed", {"ready"}, 0, Away::No, true, true},
    {"failed_load", {"failed"}, 0, Away::No, false, false},
    {"limit_reached", {"ready"}, 7, Away::No, false, false},
    {"hand_over_in_the_background", {"ready"}, 0, Away::BeforeRequest, false, false},
    {"back_in_front_during_the_bar", {"ready"}, 0, Away::DuringBar, false, true},
};

class ShellAdCases : public ShellAds, public ::testing::WithParamInterface<AdCase> {};

TEST_P(ShellAdCases, PlayThenTheCookieBreakGoOn) {
  const AdCase& c = GetParam();
  registerStubs();
  // Set before the shell starts, so that the limit case meets its full count at the first request.
  AdMobAsV3::interstialShowedUp = c.shownBefore;
  startWithFakes(c.tokens);
  toTitle();
  advance(3000);  // well past the gate's 5000 ms after start

  // Play: sound off and the loading screen while the request runs, then the mode select.
  if (c.away != Away::BeforeRequest) {
    tapOn("play_btn");
    EXPECT_TRUE(loadingUp());
    EXPECT_TRUE(root->preloaderActive);
    EXPECT_EQ(music(), "");
    if (c.away == Away::DuringBar) {
      advance(1000);
      rt.deactivate();
      // Far longer than the bar needs in front, so a bar that ran on in the background would have
      // left the start page by now.
      advance(20000);
      EXPECT_EQ(root->currentLabel(), "startpage") << "the bar stands still while away";
      rt.activate();
    }
    advance(5000);
    EXPECT_EQ(root->currentLabel(), "levelslect");
    EXPECT_FALSE(loadingUp());
    EXPECT_FALSE(root->preloaderActive);
    EXPECT_EQ(music(), "soundbg2") << "the music is back";
    // The trip away can bring up the resume dialog. It is closed here so that the cookie break
    // below starts without it.
    if (c.away == Away::DuringBar && root->leaveui && root->leaveui->resumeOn)
      root->leaveui->destroy();
  } else {
    // Goes on to the game directly and not through the button, so no interstitial is asked for and
    // the count stays the same.
    root->playGameEvt();
  }
  const int shownAfterPlay = AdMobAsV3::interstialShowedUp;
  EXPECT_EQ(shownAfterPlay, c.shownBefore + (c.playShown ? 1 : 0));

  // The cookie recipe's break before step 5.
  root->modefun(1);
  advance(1);
  // Puts the recipe at step 4, so that the next hand-over is the one with the break and leads to
  // cookie.level5.
  root->lev = 4;
  if (c.away == Away::BeforeRequest) {
    root->chartBoostInterstitial = true;  // this trip opens no resume dialog
    screen()->handOver(800);
    // The app leaves before time moves on, so the hand-over finishes in the background. Step 5
    // must still open, without a loading screen or an interstitial.
    rt.deactivate();
    advance(3000);
    EXPECT_FALSE(loadingUp()) << "no loading screen in the background";
  } else {
    root->removefun4();
    advance(100);
    EXPECT_TRUE(loadingUp());
    EXPECT_EQ(music(), "") << "sound off during the break";
    // Long enough for the request to end either way: a failed load must reach step 5 just as a
    // dismissed interstitial does.
    advance(5000);
  }
  EXPECT_EQ(screenName(), "cookie.level5");
  EXPECT_FALSE(loadingUp());
  EXPECT_FALSE(root->preloaderActive);
  EXPECT_EQ(AdMobAsV3::interstialShowedUp, shownAfterPlay + (c.breakShown ? 1 : 0));
  if (c.away != Away::BeforeRequest) {
    EXPECT_NE(music(), "") << "sound back after the break";
  }
}

INSTANTIATE_TEST_SUITE_P(Interstitials, ShellAdCases, ::testing::ValuesIn(kCases),
                         cooking::test::CaseName{});

// What an end screen does with the second network on Android: its interstitial is exempt from the
// resume dialog for one trip, a click switches the sound off until the player is back.
TEST_F(ShellAds, EndScreenInterstitialOfTheSecondNetwork) {
  using game::ads::Chartboost;
  engine::platform::overridePlatform("Android");
  registerStubs();
  // With the "manual" script the test itself reports each result, through cached, click and
  // dismiss below.
  network = std::make_shared<game::ads::ChartboostFake>(std::vector<std::string>{"manual"});
  startWithFakes({"ready"});
  // The shell's chartBoost is set only once the network has reported its start, which takes this
  // step of the clock.
  advance(1);
  ASSERT_NE(root->chartBoost, nullptr) << "the network reported its start";
  EXPECT_EQ(network->starts, 1);
  EXPECT_FALSE(network->appId.empty());
  EXPECT_FALSE(network->signature.empty());
  // Both lists are searched, since either kind of log line could carry the two values.
  for (const auto* lines : {&log.events, &log.debug}) {
    for (const auto& line : *lines) {
      EXPECT_EQ(line.find(network->signature), std::string::npos) << "never logged: " << line;
      EXPECT_EQ(line.find(network->appId), std::string::npos) << "never logged: " << line;
    }
  }
  EXPECT_EQ(network->cacheRequests, 1);
  EXPECT_TRUE(network->autoCache);
  network->cached(Chartboost::DEFAULT_LOCATION);
  toTitle();
  advance(3000);
  ASSERT_NE(music(), "");

  // The end screen's steps.
  root->chartBoostInterstitial = true;
  root->adMob->setVisibility(false);
  ASSERT_TRUE(root->chartBoost->hasInterstitial(Chartboost::DEFAULT_LOCATION));
  root->chartBoost->showInterstitial(Chartboost::DEFAULT_LOCATION);
  EXPECT_EQ(network->shows, 1);

  network->click(Chartboost::DEFAULT_LOCATION);
  EXPECT_EQ(music(), "") << "sound off while the player is at the store";
  rt.deactivate();
  advance(100);
  EXPECT_FALSE(root->leaveui->resumeOn) << "the first trip is exempt";
  // The music comes back with the return to the app, while the interstitial is still open; the
  // dismissal follows later.
  rt.activate();
  advance(100);
  EXPECT_NE(music(), "") << "sound back on the return";
  network->dismiss(Chartboost::DEFAULT_LOCATION);
  // The first request was made at the start; with automatic caching on, the dismissal asks for the
  // next interstitial.
  EXPECT_EQ(network->cacheRequests, 2) << "cached again";
  rt.deactivate();
  advance(100);
  rt.activate();
  advance(100);
  EXPECT_TRUE(root->leaveui->resumeOn) << "the second trip shows the resume dialog";
}

// One row for each script of the rating fake, with the number of dialogs a single title visit
// should show.
struct RatingCase {
  const char* script;
  size_t dialogs;
  friend void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.script; }
};

class ShellRating : public ShellAds, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(ShellRating, TitleVisitShowsWhenMetAndUnrated) {
  registerStubs();
  startWithFakes({"ready"}, GetParam().script);
  toTitle();
  ASSERT_NE(rater, nullptr) << "the prompt is made when the ad extension is supported";
  EXPECT_EQ(rater->shown.size(), GetParam().dialogs);
  // One visit counts one event even when no dialog is shown, and the one launch comes from making
  // the prompt.
  EXPECT_EQ(rater->events, 1);
  EXPECT_EQ(rater->launches, 1);
}

INSTANTIATE_TEST_SUITE_P(Conditions, ShellRating,
                         ::testing::Values(RatingCase{"met", 1}, RatingCase{"unmet", 0},
                                           RatingCase{"rated", 0}),
                         cooking::test::CaseName{});

}  // namespace
