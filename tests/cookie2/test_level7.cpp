// The decorate-and-serve step of cookie step 7 and its end screen, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cookie2_fixture.h"
#include "game/ads/Chartboost.h"
#include "tests/engine/case_name.h"

namespace cookie2_test {
namespace {

using engine::display::Clip;
using engine::display::Frame;
using game::cookie::level7;

struct RuleCase {
  int before, option, after;
};

// With 5 options, option j leads to frame j + 1, since frame 1 is the undecorated state: option 3
// from frame 1 gives 4. The last frame is the exception: from 6 each option tried here, 1, 3 and
// 5, gives 2.
TEST(OptionFrameRule, WorkedExamples) {
  for (const RuleCase& c : std::vector<RuleCase>{
           {1, 3, 4}, {4, 5, 6}, {6, 3, 2}, {6, 5, 2}, {2, 1, 2}, {1, 5, 6}, {6, 1, 2}}) {
    EXPECT_EQ(game::kit::optionFrame(c.before, c.option, 5), c.after)
        << c.before << " option " << c.option;
  }
}

class ServeStep : public Cookie2Fixture {
 protected:
  void SetUp() override { Cookie2Fixture::SetUp(); }
  void build(bool supportedAds = false) {
    toLateStep(7, supportedAds);
    s = step<level7>();
    ASSERT_TRUE(s);
    advance(1600);  // the curtain has risen
  }
  std::shared_ptr<Clip> cup(int n) { return s->findAs<Clip>("cup" + std::to_string(n)); }
  // Before Done the cups are found directly on the step, afterwards under the mc holder, so both
  // paths are tried and a decoration can be read at either time. Null when the cup is in neither
  // place. A layer on frame 1 is undecorated.
  std::shared_ptr<Clip> layer(int n, int k) {
    auto c = s->findAs<Clip>("cup" + std::to_string(n));
    if (!c) c = s->findAs<Clip>("mc.cup" + std::to_string(n));
    return c ? c->childAs<Clip>("c" + std::to_string(k)) : nullptr;
  }
  /// Taps cup n and waits until the category panel is in (2 s plus its 1 s slide).
  void choose(int n, double wait = 3100) {
    tapObj(*cup(n));
    advance(wait);
  }
  void category(int k) {
    tapObj(*s->find("panel.c" + std::to_string(k)));
    advance(1100);
  }
  void option(int j) { tapObj(*s->find("panel1.c" + std::to_string(j))); }
  void done() { tapObj(*s->getChildByName("done_bt")); }
  /// Cup 1 chosen and decorated once, Done in view and armed.
  void decorated() {
    choose(1);
    category(1);
    option(2);
    advance(1100);
  }
  void press(double x, double y) {
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  size_t plays(const char* id) const {
    size_t n = 0;
    for (const auto& c : recorder->calls()) n += c.op == "play" && c.id == id;
    return n;
  }
  std::shared_ptr<level7> s;
};

TEST_F(ServeStep, CategoryThreeClearsTheSprinklesAndTheLastOptionWrapsToTheFirst) {
  build();
  choose(1);
  category(2);
  option(2);
  EXPECT_EQ(layer(1, 2)->currentFrame(), Frame(3));
  category(3);
  option(1);
  EXPECT_EQ(layer(1, 3)->currentFrame(), Frame(2));
  EXPECT_EQ(layer(1, 2)->currentFrame(), Frame(1));
  category(2);
  option(4);
  EXPECT_EQ(layer(1, 2)->currentFrame(), Frame(5));
  EXPECT_EQ(layer(1, 3)->currentFrame(), Frame(2)) << "category 2 leaves the topper";
  category(3);
  option(5);
  EXPECT_EQ(layer(1, 3)->currentFrame(), Frame(6));
  EXPECT_EQ(layer(1, 2)->currentFrame(), Frame(1));
  // No category tap is needed in between, as the option panel is still in. Layer 3 stands on 6, so
  // option 5 gives 2 here and not 6 again.
  option(5);
  EXPECT_EQ(layer(1, 3)->currentFrame(), Frame(2)) << "frame 6 goes to 2 on any option";
  // Other cups are untouched.
  EXPECT_EQ(layer(2, 3)->currentFrame(), Frame(1));
}

TEST_F(ServeStep, DoneIsOutOfReachBeforeTheFirstOptionAndStartsBitingOnce) {
  build();
  choose(2);
  // Armed since the plate's tween, but below the stage until the first option brings it in.
  auto out = s->getChildByName("done_bt")->getBounds(nullptr);
  EXPECT_GT(out.y, 768);
  category(1);
  option(1);
  advance(1100);
  auto d = s->getChildByName("done_bt");
  auto p = centre(*d);
  // Both presses come in before the turn, as a fast double tap would; only one may start the
  // biting, hence the single fireworks play.
  rt.pointerDown(p.x, p.y);
  rt.pointerDown(p.x, p.y);
  rt.turn();
  EXPECT_TRUE(s->decoratingOver());
  EXPECT_EQ(plays("fireworks"), 1u);
  advance(600);
  EXPECT_TRUE(s->mask());
  EXPECT_TRUE(root->part<Clip>("dis_screen")->visible());
  EXPECT_EQ(root->part<Clip>("dis_screen")->currentFrame(), Frame(7));
}

TEST_F(ServeStep, PanelComesInOnceAndDecorationsStayThroughNext) {
  build();
  tapObj(*cup(1));
  // 2900 ms falls in the last 100 ms of the 2 s wait and 1 s slide, when the categories must still
  // refuse taps; the next 200 ms pass its end.
  advance(2900);
  EXPECT_FALSE(s->find("panel.c1")->mouseEnabled()) << "still on its way in";
  advance(200);
  EXPECT_TRUE(s->find("panel.c1")->mouseEnabled());
  EXPECT_DOUBLE_EQ(s->getChildByName("panel")->x(), 105);
  category(1);
  option(3);
  advance(1100);
  tapObj(*s->getChildByName("next_bt"));
  // Checked with no time advanced, so Next has to switch the categories off at once and not when
  // the cups are home.
  EXPECT_FALSE(s->find("panel.c1")->mouseEnabled());
  advance(2100);  // the return: cups home, the cup hint back
  EXPECT_TRUE(s->getChildByName("hint_ani1")->visible());
  EXPECT_DOUBLE_EQ(cup(1)->x(), 500);
  // A later choice arms the categories at once.
  tapObj(*cup(2));
  EXPECT_TRUE(s->find("panel.c1")->mouseEnabled());
  advance(1100);
  category(2);
  option(1);
  advance(1100);
  done();
  // Each cup keeps its own choice through Next and Done: option 3 on cup 1 is frame 4, option 1 on
  // cup 2 is frame 2.
  EXPECT_EQ(layer(1, 1)->currentFrame(), Frame(4));
  EXPECT_EQ(layer(2, 2)->currentFrame(), Frame(2));
  advance(600);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(s->find("mc.cup" + std::to_string(n))) << n;
  // x 450 is inside the biting band, so these three bites bring on the end screen; 1500 ms covers
  // its 800 ms delay and leaves time for the cups to fade back in.
  press(450, 50);
  press(450, 50);
  press(450, 50);
  advance(1500);
  EXPECT_EQ(layer(1, 1)->currentFrame(), Frame(4));
  EXPECT_EQ(layer(2, 2)->currentFrame(), Frame(2));
  for (int n = 1; n <= 3; ++n) EXPECT_DOUBLE_EQ(s->find("mc.cup" + std::to_string(n))->alpha(), 1);
}

struct BiteCase {
  double x, y;
  bool counts;
  friend void PrintTo(const BiteCase& c, std::ostream* os) { *os << "at " << c.x << ' ' << c.y; }
};

class BiteBand : public ServeStep, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(BiteBand, OnlyPressesInsideTheBandBite) {
  build();
  decorated();
  done();
  advance(600);
  ASSERT_TRUE(s->mask());
  const BiteCase c = GetParam();
  const size_t cuts = plays("cut");
  press(c.x, c.y);
  EXPECT_EQ(s->cout(), c.counts ? 1 : 0) << c.x;
  EXPECT_EQ(plays("cut"), cuts + (c.counts ? 1 : 0));
  if (c.counts) {
    // The disc is cut out of the mask.
    EXPECT_EQ(s->mask()->getPixel32(int(c.x), int(c.y)) >> 24, 0u);
  }
}

// The band runs from x 400 to 900 with both ends included, and a tenth of a pixel outside is
// already a miss. The last two cases show that presses near the top and bottom count too.
INSTANTIATE_TEST_SUITE_P(Edges, BiteBand,
                         ::testing::Values(BiteCase{400, 400, true}, BiteCase{900, 400, true},
                                           BiteCase{399.9, 400, false}, BiteCase{900.1, 400, false},
                                           BiteCase{650, 5, true}, BiteCase{650, 760, true}),
                         cooking::test::CaseName{});

TEST_F(ServeStep, ThreeQuickBitesKeepTheCupsHiddenUntilTheEndScreen800MsLater) {
  build();
  decorated();
  done();
  advance(510);
  // Far from any cup, before Done's plate tween has started the cups' fade back.
  press(410, 20);
  press(890, 20);
  press(650, 740);
  // The end screen is timed from the third bite, so the clock is read right after it; the checks
  // at 790 and 801 ms then bracket the 800 ms delay.
  const double last = rt.now();
  EXPECT_EQ(s->cout(), 3);
  auto inHolder = [&](int n) { return s->findAs<Clip>("mc.cup" + std::to_string(n)); };
  advanceTo(last + 790);
  for (int n = 1; n <= 3; ++n) EXPECT_DOUBLE_EQ(inHolder(n)->alpha(), 0) << "cup " << n;
  EXPECT_EQ(count("endscreen"), 0u);
  advanceTo(last + 801);
  EXPECT_EQ(count("endscreen"), 1u);
  EXPECT_NEAR(lastTime({"\"ev\":\"endscreen\""}), last + 800, 1);
  EXPECT_FALSE(s->mask());
  EXPECT_FALSE(s->getChildByName("mc")->mask());
  EXPECT_FALSE(root->part<Clip>("more_btn")->visible());
  EXPECT_FALSE(root->part<Clip>("dis_screen")->visible());
  advance(1100);
  for (int n = 1; n <= 3; ++n) EXPECT_DOUBLE_EQ(inHolder(n)->alpha(), 1) << "cup " << n;
  EXPECT_DOUBLE_EQ(s->getChildByName("again_btn")->x(), 1147);
  EXPECT_DOUBLE_EQ(s->getChildByName("zenlarkMc")->x(), 12);
  // More presses are no bites.
  press(650, 400);
  EXPECT_EQ(s->cout(), 3);
}

class DoneDuringNext : public ServeStep, public ::testing::WithParamInterface<double> {};

TEST_P(DoneDuringNext, NothingDecoratesAgainAfterDone) {
  build();
  decorated();
  tapObj(*s->getChildByName("next_bt"));
  // Both 500 and 1500 ms fall within the cups' return, for which the Next test above waits 2100
  // ms, so Done arrives while that is under way.
  advance(GetParam());
  done();
  ASSERT_TRUE(s->decoratingOver());
  advance(2500);
  // Read only after 2500 ms, when the return that Next began has had time to end; anything it
  // would have switched on again must show by then.
  const size_t clicks = plays("click");
  const size_t decorations = count("decorate");
  for (int n = 1; n <= 3; ++n) {
    auto c = s->findAs<Clip>("mc.cup" + std::to_string(n));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->mouseEnabled()) << "cup " << n;
  }
  EXPECT_FALSE(s->find("panel.c1")->mouseEnabled());
  EXPECT_FALSE(s->find("panel1.c1")->mouseEnabled());
  // Calls as a stray tap would make them.
  engine::events::PointerEvent e(engine::events::MOUSE_DOWN, 500, 433);
  // dispatchEvent goes straight to the cup's listeners, past the mouseEnabled check of real
  // pointer input, so the listeners themselves must do nothing after Done.
  s->find("mc.cup1")->dispatchEvent(e);
  EXPECT_EQ(plays("click"), clicks);
  EXPECT_EQ(count("decorate"), decorations);
}

INSTANTIATE_TEST_SUITE_P(InTheFirstAndSecondSecond, DoneDuringNext,
                         ::testing::Values(500.0, 1500.0));

/// The second network with one interstitial that may be cached; counts what is shown.
class CountingNetwork : public game::ads::ChartboostNetwork {
 public:
  explicit CountingNetwork(bool cached) : cached_(cached) {}
  bool hasInterstitial(std::string_view location) const override {
    return cached_ && location == game::ads::Chartboost::DEFAULT_LOCATION;
  }
  // Showing does not use the ad up, so a second request would be recorded as well; a count of 1
  // therefore means one request.
  void showInterstitial(std::string_view location) override { shown.emplace_back(location); }
  std::vector<std::string> shown;

 private:
  bool cached_;
};

// Three conditions going in and two results coming out; PrintTo names a case by the first
// condition that fails.
struct AdCase {
  bool supported, started, cached;
  bool flag;    ///< chartBoostInterstitial afterwards
  int showsAt;  ///< interstitials shown at the default location
  friend void PrintTo(const AdCase& c, std::ostream* os) {
    *os << (!c.supported ? "no extension"
            : !c.started ? "network not started"
            : !c.cached  ? "nothing cached"
                         : "cached ad");
  }
};

class EndScreenAds : public ServeStep, public ::testing::WithParamInterface<AdCase> {};

TEST_P(EndScreenAds, InterstitialOnlyWithTheExtensionAndACachedAd) {
  const AdCase c = GetParam();
  build(c.supported);
  auto network = std::make_shared<CountingNetwork>(c.cached);
  // Left out in the not-started case; the network is made either way so that its list can be read
  // at the end.
  if (c.started) root->chartBoost = std::make_shared<game::ads::Chartboost>(network);
  decorated();
  done();
  advance(600);
  press(500, 100);
  press(500, 100);
  press(500, 100);
  advance(900);
  EXPECT_EQ(count("endscreen"), 1u);
  EXPECT_EQ(root->chartBoostInterstitial, c.flag);
  EXPECT_EQ(int(network->shown.size()), c.showsAt);
  root->chartBoost.reset();
}

// The flag follows the extension alone, true in three of the four cases, while a show needs the
// extension, a started network and a cached ad together.
INSTANTIATE_TEST_SUITE_P(Table, EndScreenAds,
                         ::testing::Values(AdCase{false, true, true, false, 0},
                                           AdCase{true, false, true, true, 0},
                                           AdCase{true, true, false, true, 0},
                                           AdCase{true, true, true, true, 1}),
                         cooking::test::CaseName{});

TEST_F(ServeStep, AgainIsTakenOnceAndReturnsToTheTitleWithTheMusicUnchanged) {
  build();
  decorated();
  done();
  advance(600);
  press(500, 100);
  press(500, 100);
  press(500, 100);
  advance(2000);
  const std::string music = recorder->musicId();
  EXPECT_FALSE(music.empty());
  // The id alone would not reveal that the same track was started again, so the Music plays are
  // counted before and after as well.
  size_t musicPlays = 0;
  for (const auto& c : recorder->calls())
    musicPlays += c.channel == engine::media::SoundChannel::Music && c.op == "play";
  auto again = s->getChildByName("again_btn");
  auto p = centre(*again);
  // Two presses before one turn and a third after it stand for a double tap and a late tap.
  // Together they may record again only once.
  rt.pointerDown(p.x, p.y);
  rt.pointerDown(p.x, p.y);
  rt.turn();
  rt.pointerDown(p.x, p.y);
  rt.turn();
  advance(500);
  EXPECT_EQ(count("again"), 1u);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_EQ(recorder->musicId(), music);
  size_t after = 0;
  for (const auto& c : recorder->calls())
    after += c.channel == engine::media::SoundChannel::Music && c.op == "play";
  EXPECT_EQ(after, musicPlays);
  EXPECT_FALSE(root->bgClip());
}

}  // namespace
}  // namespace cookie2_test
