// The end screen as a part, on the cookie's last screen (it has Again, more games and the
// placeholder): entrances at once, after a delay and after another's arrival (also past a part
// the screen lacks), Again armed by its entrance, the Again table, and one showing only.
#include "game/kit/end_screen.h"

#include <gtest/gtest.h>

#include <ostream>

#include "../cookie/cookie_fixture.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using game::kit::EndScreen;
using game::kit::EndScreenParams;
using game::kit::Move;

// Builds end screens by hand on the cookie's last step and checks when their parts move, what
// shows and what Again does. The parameters describe the entrances, the page buttons and the Again
// behaviour; show() starts the entrances, and Again takes taps only once it is armed, by an
// entrance or by armAgain(). The helpers read the outcome from the step's parts, the recorded
// sound calls and the event log.
class EndScreens : public cookie_test::CookieFixture {
 protected:
  void SetUp() override {
    CookieFixture::SetUp();
    // Registered before the step is built, so that the placeholder's class is known when its parts
    // are created.
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
    toLevel(7);
    advance(1600);
  }
  game::kit::StepScreen& screen() const { return *stepAs<game::kit::StepScreen>(); }
  std::shared_ptr<DisplayObject> at(const char* path) const { return screen().find(path); }
  int sounds(const char* id) const {
    int n = 0;
    // Each comparison adds 0 or 1, so n is the number of play calls with this id.
    for (const auto& c : recorder->calls()) n += c.op == "play" && c.id == id;
    return n;
  }
  int events(const char* kind) const {
    return int(log.find({std::string("\"ev\":\"") + kind + "\""}).size());
  }
};

// The entrances form two chains: Again waits for the more-games button, and the placeholder's
// slide waits for a part that does not exist, whose delay of 500 ms still counts.
TEST_F(EndScreens, EntrancesStartAtOnceAfterADelayOrOnAnArrival) {
  EndScreenParams p;
  p.entrances = {
      {.part = "more_btn", .x = 600, .y = 300},
      {.part = "again_btn", .x = 700, .after = "more_btn", .armsAgain = true},
      {.part = "zenlarkMc", .alpha = 0.5, .seconds = 0, .visible = false},
      {.part = "no_such_part", .x = 10, .delayMs = 500},
      {.part = "zenlarkMc", .x = 40, .after = "no_such_part"},
  };
  EndScreen end(screen(), p);
  // Read before show(), because the first entrances take effect at once.
  const double againX = at("again_btn")->x(), zenlarkX = at("zenlarkMc")->x();
  end.show();
  EXPECT_DOUBLE_EQ(at("zenlarkMc")->alpha(), 0.5) << "at once";
  EXPECT_FALSE(at("zenlarkMc")->visible());
  EXPECT_FALSE(end.againArmed());
  advance(600);
  EXPECT_NE(at("zenlarkMc")->x(), zenlarkX) << "a missing part holds nothing up";
  EXPECT_DOUBLE_EQ(at("again_btn")->x(), againX) << "waits for more games to arrive";
  // Now 1050 ms after show(): the more-games button has arrived and Again's slide has begun.
  advance(450);
  EXPECT_DOUBLE_EQ(at("more_btn")->x(), 600);
  EXPECT_DOUBLE_EQ(at("more_btn")->y(), 300);
  EXPECT_TRUE(end.againArmed()) << "armed as its slide starts";
  EXPECT_TRUE(at("again_btn")->mouseEnabled());
  advance(1100);
  EXPECT_DOUBLE_EQ(at("again_btn")->x(), 700);
  EXPECT_DOUBLE_EQ(at("zenlarkMc")->x(), 40);
}

TEST_F(EndScreens, ShownOnceWithItsAdvertisingAndThePageButtons) {
  EndScreenParams p;
  p.pageButtons = {{.name = "sound_mc", .visible = false},
                   {.name = "more_btn", .visible = false, .at = game::kit::Point{93, 57}}};
  EndScreen end(screen(), p);
  EXPECT_FALSE(at("more_btn")->mouseEnabled()) << "disarmed until the end screen";
  end.show();
  // The second call must change nothing, so just one event is logged.
  end.show();
  EXPECT_EQ(events("endscreen"), 1);
  EXPECT_FALSE(root->pageButton("sound_mc")->visible());
  // Two buttons share this name: the page's, which is hidden and moved here, and the step's own,
  // which is checked below.
  EXPECT_FALSE(root->pageButton("more_btn")->visible());
  EXPECT_DOUBLE_EQ(root->pageButton("more_btn")->x(), 93);
  EXPECT_TRUE(at("more_btn")->mouseEnabled()) << "its own more-games button is armed";
}

struct AgainCase {
  const char* name;
  bool once;
  const char* sound;
  bool stepOne;
  bool armedAfter;  ///< Again still takes taps after the first
  int clicks;
  int lev;
  friend void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.name; }
};

class Agains : public EndScreens, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(Agains, AsTheTableSays) {
  const AgainCase c = GetParam();
  EndScreenParams p;
  p.againOnce = c.once;
  p.againSound = c.sound;
  p.againStepOne = c.stepOne;
  p.againPageButtons = {{.name = "more_btn", .visible = true}};
  // Holds the step while Again leaves it, since the end screen and the parts read below still
  // refer to it.
  auto keep = stepAs<game::kit::StepScreen>();
  EndScreen end(screen(), p);
  auto pageMore = root->pageButton("more_btn");
  ASSERT_TRUE(pageMore);
  // Hidden first, so that seeing it later proves that Again applied its page button settings.
  pageMore->setVisible(false);
  auto again = at("again_btn");
  again->setPosition(640, 400);  // in view and on top
  screen().addChild(again);
  tapOn(*again);
  EXPECT_EQ(events("again"), 0) << "not armed yet";
  end.armAgain();
  const int clicks = sounds("click");
  const auto [x, y] = centre(*again);
  rt.pointerDown(x, y);
  // Both presses arrive before the turn is processed, so Again has to disarm itself on the first
  // one for a single event to be logged.
  if (c.once) rt.pointerDown(x, y);  // a second tap in the same turn
  rt.turn();
  EXPECT_EQ(events("again"), 1);
  EXPECT_EQ(end.againArmed(), c.armedAfter);
  // Compared with the count taken before the press, so earlier clicks do not matter.
  EXPECT_EQ(sounds("click") - clicks, c.clicks);
  EXPECT_EQ(root->lev, c.lev);
  EXPECT_TRUE(pageMore->visible());
  advance(500);
  EXPECT_EQ(root->currentLabel(), "startpage");
}

// Without the step-one setting lev stays at 7, the step being played; with it lev becomes 1. An
// empty sound name plays no click. The last row gets a single press, since Again would still take
// a second.
INSTANTIATE_TEST_SUITE_P(
    Table, Agains,
    ::testing::Values(AgainCase{"onceWithClick", true, "click", false, false, 1, 7},
                      AgainCase{"onceSilentStepOne", true, "", true, false, 0, 1},
                      AgainCase{"staysArmed", false, "click", true, true, 1, 1}),
    cooking::test::CaseName{});

}  // namespace
}  // namespace kit_test
