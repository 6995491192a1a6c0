// The shell's road on the virtual clock: preloader, title, music, mode select, and the whole step
// sequence of every mode with stub step screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell_test {
namespace {

using engine::display::TextField;
using game::shell::StepChange;

class ShellRoad : public ShellFixture {};

TEST_F(ShellRoad, PreloaderCountsFourSecondsOfTicksThenTitle) {
  registerStubs();
  start();
  EXPECT_TRUE(root->preloaderActive);
  // Looks the field up on each call and gives a plain text when it is gone, so a lost field fails
  // the comparison instead of crashing the test.
  auto text = [this] {
    auto field = root->childAs<TextField>("Loader_txt");
    return field ? field->text() : std::string("<none>");
  };
  rt.advanceTicks(1);
  EXPECT_EQ(text(), "0%");
  rt.advanceTicks(118);
  EXPECT_EQ(text(), "99%");
  rt.advanceTicks(1);
  EXPECT_EQ(rt.tick(), 120);
  EXPECT_EQ(text(), "100%");
  auto bar = root->findAs<DisplayObject>("loadbar.bar");
  ASSERT_TRUE(bar);
  EXPECT_DOUBLE_EQ(bar->scaleX(), 1.0);
  const double hundred = rt.now();
  advanceTo(hundred + 990);
  EXPECT_EQ(root->currentFrame(), Frame(1));
  EXPECT_TRUE(root->preloaderActive);
  // The wait is over at 1000 ms, but the frame changes on a tick. 120 ticks in four seconds make
  // about 33.3 ms each, hence the 34 ms of slack.
  advanceTo(hundred + 1000 + 34);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_FALSE(root->preloaderActive);
  ASSERT_EQ(log.find({"\"ev\":\"frame\"", "startpage"}).size(), 1u);
}

// The title plays loop 2 and each mode choice takes the next one, whatever the mode's number: 3,
// then round to 1, then 2.
TEST_F(ShellRoad, MusicLoopsAndVolumes) {
  registerStubs();
  start();
  toTitle();
  rt.advanceTicks(1);  // the title's set-up runs on the next frame tick
  EXPECT_EQ(lastMusicStart(), std::make_pair(std::string("soundbg2"), 0.1f));
  root->playGameEvt();
  root->modefun(1);
  // The mode starts its loop before the step is built, so it still gets 0.1. Once the step is
  // there the volume is 0.4, for later starts.
  EXPECT_EQ(lastMusicStart(), std::make_pair(std::string("soundbg3"), 0.1f));
  advance(1);
  ASSERT_EQ(screenName(), "cookie.level1");
  EXPECT_DOUBLE_EQ(root->musicVolume(), 0.4);
  // The loop already playing keeps its volume; the next start uses 0.4.
  root->activateSound(false);
  EXPECT_EQ(music(), "");
  root->activateSound(true);
  EXPECT_EQ(lastMusicStart(), std::make_pair(std::string("soundbg3"), 0.4f));
  // Back to the title (as Again does): the music goes on; the next mode plays loop 1, then 2.
  root->gotoAndStop("startpage");
  rt.advanceTicks(1);
  EXPECT_EQ(music(), "soundbg3");
  root->gotoAndStop("levelslect");
  root->modefun(2);
  EXPECT_EQ(lastMusicStart(), std::make_pair(std::string("soundbg1"), 0.4f));
  root->gotoAndStop("levelslect");
  root->modefun(2);  // the same mode again still starts the next loop
  EXPECT_EQ(lastMusicStart(), std::make_pair(std::string("soundbg2"), 0.4f));
}

// The player's choice outlasts requests to play: with the toggle on frame 2, neither a new mode
// nor activateSound(true) makes a sound.
TEST_F(ShellRoad, MusicToggleOffSurvivesModeAndBreak) {
  registerStubs();
  start();
  toTitle();
  rt.advanceTicks(1);
  auto mute = root->childAs<Clip>("mute_mc");
  ASSERT_TRUE(mute);
  engine::events::PointerEvent down(engine::events::MOUSE_DOWN, 0, 0);
  root->mutefun2(down);
  EXPECT_EQ(mute->currentFrame(), Frame(2));
  EXPECT_EQ(music(), "");
  root->playGameEvt();
  root->modefun(1);  // advances the loop number, plays nothing
  EXPECT_EQ(music(), "");
  // The title had loop 2, so the mode moves on to 3 unheard. Switching the music on again
  // therefore plays soundbg3.
  EXPECT_EQ(root->soundgenarr, 3);
  advance(1);
  root->activateSound(true);
  EXPECT_EQ(music(), "");
  EXPECT_EQ(root->childAs<Clip>("mute_mc")->currentFrame(), Frame(2));
  root->mutefun2(down);
  EXPECT_EQ(lastMusicStart().first, "soundbg3");
}

TEST_F(ShellRoad, EffectsToggleGatesEffects) {
  registerStubs();
  start();
  toStep(1);
  root->playSound("click");
  root->playSound("fireworks");
  root->commonSnd("Mixer");
  root->commonSnd("mixx");  // a second loop without stopCommon replaces the first
  EXPECT_EQ(recorder->loopId(), "mixx");
  root->stopCommon();
  EXPECT_EQ(recorder->loopId(), "");
  std::vector<std::pair<std::string, float>> effects;
  // Music starts are left out because the title and the mode have added theirs to the same record.
  for (const auto& call : recorder->calls()) {
    if (call.op == "play" && call.channel != engine::media::SoundChannel::Music)
      effects.emplace_back(call.id, call.volume);
  }
  const std::vector<std::pair<std::string, float>> want = {
      {"click", 2.0f}, {"fireworks", 0.2f}, {"Mixer", 0.4f}, {"mixx", 1.0f}};
  EXPECT_EQ(effects, want);

  root->commonSnd("mixx");
  engine::events::PointerEvent down(engine::events::MOUSE_DOWN, 0, 0);
  root->mutefun1(down);  // off: the running loop stops at once
  EXPECT_EQ(recorder->loopId(), "");
  // Cleared after the toggle, so the stop it causes is not counted. While effects are off even
  // stopCommon() must send nothing to the backend.
  recorder->clearCalls();
  root->playSound("click");
  root->commonSnd("Mixer");
  root->stopCommon();
  EXPECT_TRUE(recorder->calls().empty());
  root->mutefun1(down);
  root->playSound("yesobj");
  EXPECT_EQ(recorder->calls().size(), 1u);
}

// Every mode from step 1 to its last step: the change before each step and the screens built.
TEST_F(ShellRoad, WholeSequenceOfEveryMode) {
  registerStubs();
  start();
  toTitle();
  // One root runs the modes one after another, so each mode after the first also starts from the
  // last screen of the one before.
  for (int mode = 1; mode <= game::shell::kModeCount; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    root->gotoAndStop("levelslect");
    root->modefun(mode);
    advance(1);
    std::vector<std::string> built = {screenName()};
    std::vector<std::string> changes;
    while (root->lev < game::shell::lastStepOf(mode)) {
      // Holding this pointer keeps the old screen's object alive, so destroyed() can still be
      // asked after the change.
      auto current = screen();
      ASSERT_TRUE(current);
      if (mode == 2 && root->lev == 6) root->lev = 7;  // ice's step 6 skips step 7
      // Cleared so that the search below finds just this step's change. The 850 ms reach 50 ms
      // past the hand-over timer, enough for the change to be logged.
      log.events.clear();
      current->handOver(800);
      advance(850);
      auto change = log.find({"\"ev\":\"change\""});
      ASSERT_EQ(change.size(), 1u);
      // The 8 is the length of the text searched for, up to the kind's first letter. Four letters
      // are kept, and the expected kinds are cut the same way, so two kinds can be told apart only
      // within those.
      changes.push_back(change[0].substr(change[0].find("\"kind\":\"") + 8, 4));
      if (changes.back() == "next") {
        advance(3000);
        EXPECT_EQ(screen(), current) << "the Next button waits for its tap";
        advanceTo(rt.now() + 1000);
        tapAt(1145, 680);
      }
      // The curtain needs about 2.05 s and the iris 1.55 s, so 2500 ms see either one through.
      advance(2500);
      ASSERT_TRUE(screen());
      ASSERT_NE(screen(), current);
      EXPECT_EQ(cont()->numChildren(), 1);
      EXPECT_TRUE(current->destroyed());
      built.push_back(screenName());
    }
    // The expected lists come from the step rules. Mode 2 leaves out step 7 in both, because the
    // loop above moved lev from 6 to 7 before the hand-over, which then led to step 8.
    std::vector<std::string> wantBuilt;
    for (int lev = 1; lev <= game::shell::lastStepOf(mode); ++lev) {
      if (mode == 2 && lev == 7) continue;
      wantBuilt.push_back(game::shell::stepClassName(mode, lev));
    }
    EXPECT_EQ(built, wantBuilt);
    std::vector<std::string> wantChanges;
    // No change comes before step 1, so this list is one shorter than the list of screens.
    for (int lev = 2; lev <= game::shell::lastStepOf(mode); ++lev) {
      if (mode == 2 && lev == 7) continue;
      wantChanges.push_back(
          std::string(toString(game::shell::changeBefore(mode, lev))).substr(0, 4));
    }
    EXPECT_EQ(changes, wantChanges);
  }
}

// The screens are swapped at about 550 ms while the curtain stands still at y 354. It is still
// there at 1040 ms, then rises and comes to rest at -995.
TEST_F(ShellRoad, CurtainTimes) {
  registerStubs();
  start();
  toStep(1);
  auto first = screen();
  auto curtain = root->getChildByName("screen_mc");
  ASSERT_TRUE(curtain);
  const double t0 = rt.now();
  root->removefun4();
  advanceTo(t0 + 540);
  EXPECT_EQ(screen(), first);
  advanceTo(t0 + 550 + 34);
  EXPECT_EQ(screenName(), "cookie.level2");
  EXPECT_DOUBLE_EQ(curtain->y(), 354);
  advanceTo(t0 + 1040);
  EXPECT_DOUBLE_EQ(curtain->y(), 354);
  advanceTo(t0 + 1500);
  EXPECT_LT(curtain->y(), 354);
  EXPECT_GT(curtain->y(), -995);
  advanceTo(t0 + 2050 + 70);  // within two frame ticks of 2.05 s
  EXPECT_DOUBLE_EQ(curtain->y(), -995);
}

TEST_F(ShellRoad, IrisLeavesTheHostEmptyFor500Ms) {
  registerStubs();
  start();
  toStep(3);
  root->lev = 3;  // cake: the change before step 4 is the iris
  // This is still the stub built for step 1. The change goes by root->lev, not by the screen, so
  // setting the number is enough to try a later change.
  auto third = screen();
  const double t0 = rt.now();
  root->removefun4();
  advanceTo(t0 + 1049);
  EXPECT_EQ(screen(), third);
  advanceTo(t0 + 1050);
  // The old screen is destroyed 500 ms before the next one is built, so bgClip() is null in
  // between and whatever runs then has to allow for it.
  EXPECT_EQ(root->bgClip(), nullptr);
  EXPECT_TRUE(third->destroyed());
  advanceTo(t0 + 1549);
  EXPECT_EQ(root->bgClip(), nullptr);
  advanceTo(t0 + 1550);
  EXPECT_EQ(screenName(), "cake.level4");
  EXPECT_EQ(root->lev, 4);
}

TEST_F(ShellRoad, TwoHandOversGiveOneChange) {
  registerStubs();
  start();
  toStep(1);
  root->removefun4();
  advance(3);
  // This comes 3 ms into the first change, long before its swap at about 550 ms. If it were
  // accepted too, lev would end at 3.
  root->removefun4();
  advance(2500);
  EXPECT_EQ(root->lev, 2);
  EXPECT_EQ(screenName(), "cookie.level2");
  EXPECT_EQ(log.find({"\"ev\":\"change\""}).size(), 1u);
}

// A finished screen's pending hand-over dies with it and never skips the next step.
TEST_F(ShellRoad, StaleHandOverIsDropped) {
  registerStubs();
  start();
  toStep(1);
  auto first = screen();
  first->handOver(800);
  // Due at 4000 ms, when step 2 is already up. The checks at 6000 ms would find lev at 3 if this
  // timer still counted.
  first->handOver(4000);
  advance(3000);
  ASSERT_EQ(screenName(), "cookie.level2");
  advance(3000);
  EXPECT_EQ(root->lev, 2);
  EXPECT_EQ(screenName(), "cookie.level2");
  EXPECT_TRUE(root->sp);
}

// The break keeps the finished step on the stage until the wrapper answers, and step 5 is built
// only then. The music is started afresh, so it returns at 0.4 although the mode first started it
// at 0.1.
TEST_F(ShellRoad, BreakWithAdsSwitchesSoundOffAndOn) {
  registerStubs();
  start(/*supportedAds=*/true);
  toTitle();
  rt.advanceTicks(1);
  root->playGameEvt();
  root->modefun(1);
  advance(1);
  root->lev = 4;
  root->removefun4();
  advance(100);
  ASSERT_EQ(ads->pending, "break");
  EXPECT_TRUE(root->preloaderActive);
  EXPECT_EQ(music(), "");
  auto finished = screen();
  EXPECT_EQ(finished->stage(), &rt.stage()) << "the finished step stays under the loading screen";
  ads->answer(game::ads::AdMobAsV3::SCREEN_DISMISSED);
  advance(50);
  EXPECT_FALSE(root->preloaderActive);
  EXPECT_EQ(screenName(), "cookie.level5");
  EXPECT_EQ(lastMusicStart(), std::make_pair(std::string("soundbg3"), 0.4f));
  EXPECT_EQ(cont()->numChildren(), 1);
  EXPECT_TRUE(finished->destroyed());
  EXPECT_EQ(log.find({"\"ev\":\"frame\"", "levelup1"}).size(), 1u);
}

// A hand-over timer that fires while the app is in the background still ends its break.
TEST_F(ShellRoad, BreakRequestedInTheBackgroundEnds) {
  registerStubs();
  start(/*supportedAds=*/true);
  toTitle();
  root->playGameEvt();
  root->modefun(1);
  advance(1);
  root->lev = 4;
  root->chartBoostInterstitial = true;  // no resume dialog for this trip
  screen()->handOver(800);
  rt.deactivate();
  // In the background the fake answers FAILED_LOAD from inside the request call, so the shell has
  // to be listening before it asks. If it began to listen afterwards, it would miss the answer and
  // the loading screen would stay.
  advance(2000);
  EXPECT_EQ(ads->requests, 1);
  EXPECT_EQ(screenName(), "cookie.level5");
  EXPECT_FALSE(root->preloaderActive);
}

TEST_F(ShellRoad, PlayWithAdsWaitsForTheInterstitial) {
  registerStubs();
  start(/*supportedAds=*/true);
  toTitle();
  rt.advanceTicks(1);
  tapOn("play_btn");
  EXPECT_EQ(ads->pending, "start");
  EXPECT_TRUE(root->preloaderActive);
  EXPECT_EQ(music(), "");
  EXPECT_EQ(root->currentLabel(), "startpage");
  // A failed load counts as an answer too: the game goes on to the mode select and the title's
  // loop returns.
  ads->answer(game::ads::AdMobAsV3::FAILED_LOAD);
  EXPECT_EQ(root->currentLabel(), "levelslect");
  EXPECT_FALSE(root->preloaderActive);
  EXPECT_EQ(music(), "soundbg2");
  // A listener left behind could run Play's answer again when the request of a later break fails.
  EXPECT_FALSE(ads->hasEventListener(game::ads::AdMobAsV3::FAILED_LOAD));
}

TEST_F(ShellRoad, PlayWithoutAdsGoesStraightOn) {
  registerStubs();
  start();
  toTitle();
  rt.advanceTicks(1);
  tapOn("play_btn");
  EXPECT_EQ(root->currentLabel(), "levelslect");
  EXPECT_EQ(music(), "soundbg2");
  EXPECT_FALSE(root->preloaderActive);
}

TEST_F(ShellRoad, ModeWithoutStepScreensOnlyLogs) {
  registerStubs({"brisko.level1"});
  start();
  toTitle();
  root->playGameEvt();
  // With its first step missing, the mode is not entered: the tap is logged, the page stays, and
  // another mode can still be chosen.
  tapOn("mode5");
  EXPECT_EQ(root->currentLabel(), "levelslect");
  EXPECT_EQ(log.find({"\"ev\":\"mode\"", "\"playable\":false"}).size(), 1u);
  tapOn("mode1");
  advance(1);
  EXPECT_EQ(screenName(), "cookie.level1");
  EXPECT_TRUE(root->selectVar1);
}

TEST_F(ShellRoad, MissingStepClassIsLoggedNotFatal) {
  registerStubs({"cookie.level2"});
  start();
  toStep(1);
  // Here the first step exists, so the mode is entered. The change to step 2 runs its course and
  // leaves the page without a screen.
  root->removefun4();
  advance(2500);
  EXPECT_EQ(root->bgClip(), nullptr);
  EXPECT_EQ(log.find({"\"ev\":\"step\"", "missing", "cookie.level2"}).size(), 1u);
}

// An end screen's Again runs inside the step screen's own handler; the screen ends there.
TEST_F(ShellRoad, AgainFromInsideTheStepScreen) {
  registerStubs();
  start();
  toStep(1);
  auto last = screen();
  // The handler ends the very screen whose event is still being dispatched. The test's own pointer
  // keeps the object alive, so its state can be checked afterwards.
  auto c = last->on(engine::events::MOUSE_DOWN, [this](engine::events::Event&) {
    root->lev = 1;
    root->gotoAndStop("startpage");
  });
  engine::events::PointerEvent down(engine::events::MOUSE_DOWN, 0, 0);
  last->dispatchEvent(down);
  advance(100);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_TRUE(last->destroyed());
  EXPECT_EQ(root->bgClip(), nullptr);
  EXPECT_EQ(music(), "soundbg3") << "a later title visit leaves the music playing";
}

TEST_F(ShellRoad, MissingToggleIsLoggedNotFatal) {
  registerStubs();
  start();
  toStep(1);
  // From here the sound calls have to manage without the toggle: an effect can still be asked for,
  // the toggle's handler finds nothing to switch, and the next change still completes.
  root->getChildByName("sound_mc")->destroy();
  root->playSound("click");  // effects count as on without their toggle
  engine::events::PointerEvent down(engine::events::MOUSE_DOWN, 0, 0);
  root->mutefun1(down);
  root->lev = 2;
  root->removefun4();
  advance(2500);
  EXPECT_EQ(screenName(), "cookie.level3");
  EXPECT_FALSE(log.find({"\"ev\":\"missing\"", "sound_mc"}).empty());
}

TEST_F(ShellRoad, GamePageLayoutAndBackground) {
  registerStubs();
  start();
  toStep(5);
  for (int n = 1; n <= 6; ++n) {
    // Mode 5 shows bg5 and hides the other five.
    EXPECT_EQ(root->getChildByName("bg" + std::to_string(n))->visible(), n == 5) << n;
  }
  for (const char* overlay : {"dis_screen", "dis_screen1", "dis_screen2", "dis_screen3"}) {
    EXPECT_FALSE(root->getChildByName(overlay)->visible()) << overlay;
  }
  EXPECT_FALSE(root->getChildByName("more_btn")->visible());
  // One change from here leads to step 6, where the button is shown. At step 1 it was hidden.
  root->lev = 5;
  root->removefun4();
  advance(2500);
  auto more = root->getChildByName("more_btn");
  EXPECT_TRUE(more->visible());
  EXPECT_NEAR(more->x(), 132.6, 1e-6);
}

TEST_F(ShellRoad, HoverGlowAndHintLoop) {
  registerStubs();
  start();
  toStep(1);
  auto item = std::make_shared<Clip>();
  screen()->addChild(item);
  item->setFilters({engine::display::GlowFilter{0xFF0000}});
  engine::events::PointerEvent over(engine::events::MOUSE_OVER, 0, 0);
  // overFun is called outside a dispatch, so the event's current target has to be set by hand.
  engine::events::DispatchAccess::setCurrent(over, item.get(), engine::events::Phase::Target);
  root->overFun(over);
  // The item's own red glow is replaced, not added to. outFun then removes the filters altogether
  // and does not put the red one back.
  ASSERT_EQ(item->filters().size(), 1u);
  EXPECT_EQ(item->filters()[0], root->glow1);
  root->outFun(over);
  EXPECT_TRUE(item->filters().empty());

  // The tilt hint of dis_screen: restart from frame 2, run to 45, hold 400 ms, again from 2.
  auto overlay = root->childAs<Clip>("dis_screen");
  overlay->gotoAndStop(Frame(1));
  overlay->setVisible(true);
  auto pl = overlay->findAs<Clip>("dis.pl");
  ASSERT_TRUE(pl);
  EXPECT_EQ(pl->currentFrame(), Frame(1));
  pl->gotoAndPlay(Frame(2));
  // Starting on frame 2, 43 ticks end on 2 + 43 = 45.
  rt.advanceTicks(43);
  EXPECT_EQ(pl->currentFrame(), Frame(45));
  const double held = rt.now();
  advanceTo(held + 390);
  EXPECT_EQ(pl->currentFrame(), Frame(45));
  advanceTo(held + 401);
  // A frame tick may fall between the restart and this check, so frame 3 is accepted as well as 2.
  EXPECT_GE(pl->currentFrame(), Frame(2));
  EXPECT_LE(pl->currentFrame(), Frame(3));
  // A new step screen never starts with a visible overlay.
  root->removefun4();
  advance(2500);
  EXPECT_FALSE(root->getChildByName("dis_screen")->visible());
}

}  // namespace
}  // namespace shell_test
