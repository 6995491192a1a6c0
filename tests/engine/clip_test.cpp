/*
 * Checks how a clip moves through its frames and what that sets off: frame scripts, children that
 * come and go with their spans, and commands from clip data. A clip built by hand or from JSON
 * joins the stage, which runs the script of its first frame, and from then on ticks of the Runtime
 * or direct calls move it. Entering a new frame updates the children and runs its script; the
 * tests read the effects from logs, counters and children. The last part ties a C++ class to clip
 * data.
 */
#include "engine/display/clip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/case_name.h"

using namespace engine;
using namespace engine::display;

namespace {

// A 5-frame clip labelled "mid" at 3, each frame's script logging its number.
struct ClipFixture : ::testing::Test {
  Runtime rt;
  std::vector<int> log;
  std::shared_ptr<Clip> clip;
  void SetUp() override {
    auto t = std::make_shared<Timeline>();
    t->name = "test.five";
    t->totalFrames = 5;
    t->labels = {{"mid", Frame(3)}};
    clip = std::make_shared<Clip>(TimelinePtr(t));
    for (int f = 1; f <= 5; ++f)
      clip->addFrameScript(Frame(f), [this, f](Clip&) { log.push_back(f); });
    rt.stage().addChild(clip);  // frame 1's script runs on joining the stage
    // Drops the 1 logged on joining the stage, so each test's log starts empty.
    log.clear();
  }
  void tick(int n = 1) { rt.advanceTicks(n); }
};

// act gets the fixture as well because some cases need ticks; scripts is the expected log and
// frame the frame the clip ends on.
struct ScriptCase {
  const char* what;
  std::function<void(Clip&, ClipFixture&)> act;
  std::vector<int> scripts;
  int frame;
  friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.what; }
};

class ScriptRules : public ClipFixture, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptRules, Table) {
  // A clip plays from the start, so without this a tick in act would move it before the case tells
  // it to play.
  clip->stop();
  GetParam().act(*clip, *this);
  EXPECT_EQ(log, GetParam().scripts) << GetParam().what;
  EXPECT_EQ(clip->currentFrame().number(), GetParam().frame) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRules,
    ::testing::Values(ScriptCase{"goto runs the target's script",
                                 [](Clip& c, ClipFixture&) { c.gotoAndStop(Frame(4)); },
                                 {4},
                                 4},
                      ScriptCase{"goto to the current frame runs nothing",
                                 [](Clip& c, ClipFixture&) { c.gotoAndStop(Frame(1)); },
                                 {},
                                 1},
                      ScriptCase{"gotoAndPlay to the current frame only plays on",
                                 [](Clip& c, ClipFixture& f) {
                                   // Already on frame 1, so its script is not run; the tick then
                                   // plays on to 2.
                                   c.gotoAndPlay(Frame(1));
                                   f.tick();
                                 },
                                 {2},
                                 2},
                      ScriptCase{"resume plays on without re-running the current frame",
                                 [](Clip& c, ClipFixture& f) {
                                   c.gotoAndStop(Frame(3));
                                   f.tick(2);
                                   c.play();
                                   f.tick();
                                 },
                                 {3, 4},
                                 4},
                      ScriptCase{"nextFrame runs the reached frame and stops",
                                 [](Clip& c, ClipFixture& f) {
                                   c.nextFrame();
                                   c.nextFrame();
                                   // nextFrame leaves the clip stopped, so three ticks keep it on
                                   // 3.
                                   f.tick(3);
                                 },
                                 {2, 3},
                                 3},
                      ScriptCase{"nextFrame at the end and prevFrame at 1 do nothing",
                                 [](Clip& c, ClipFixture&) {
                                   // Neither end wraps here, unlike playing: 1 stays 1 and 5 stays
                                   // 5, with 5 logged only by the goto.
                                   c.prevFrame();
                                   c.gotoAndStop(Frame(5));
                                   c.nextFrame();
                                 },
                                 {5},
                                 5},
                      ScriptCase{"playing wraps to frame 1",
                                 [](Clip& c, ClipFixture& f) {
                                   c.gotoAndPlay(Frame(4));
                                   // One tick reaches 5, the second goes past the end to 1 and
                                   // runs its script again.
                                   f.tick(2);
                                 },
                                 {4, 5, 1},
                                 1},
                      ScriptCase{"by label; an unknown label changes nothing",
                                 [](Clip& c, ClipFixture&) {
                                   c.gotoAndStop("mid");
                                   c.gotoAndStop("nowhere");
                                 },
                                 {3},
                                 3},
                      ScriptCase{"a frame number out of range changes nothing",
                                 [](Clip& c, ClipFixture&) { c.gotoAndStop(Frame(9)); },
                                 {},
                                 1}),
    cooking::test::CaseName{});

TEST_F(ClipFixture, ScriptMayGotoItsOwnClipAndRunsOncePerEntry) {
  clip->stop();
  // Takes the place of the fixture's script for frame 2; if both ran, 2 would be logged twice.
  clip->addFrameScript(Frame(2), [this](Clip& c) {
    log.push_back(2);
    c.gotoAndStop(Frame(4));
    log.push_back(-2);  // the rest of frame 2's script runs after frame 4's
  });
  clip->addFrameScript(Frame(4), [this](Clip& c) {
    log.push_back(4);
    c.gotoAndStop(Frame(2));  // frame 2's script is running: entered without running again
  });
  clip->nextFrame();
  // The order is 2, then 4 from the goto inside it, then -2 as the outer script goes on. The goto
  // back to 2 moves the clip there but runs nothing, which keeps the two scripts from calling each
  // other without end.
  EXPECT_EQ(log, (std::vector<int>{2, 4, -2}));
  EXPECT_EQ(clip->currentFrame().number(), 2);
}

TEST_F(ClipFixture, StartScriptWaitsForTheStageAndOnlyStageClipsAdvance) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 3;
  auto off = std::make_shared<Clip>(TimelinePtr(t));
  std::vector<int> offLog;
  off->addFrameScript(Frame(1), [&](Clip&) { offLog.push_back(1); });
  off->addFrameScript(Frame(2), [&](Clip&) { offLog.push_back(2); });
  tick(3);
  EXPECT_TRUE(offLog.empty());
  EXPECT_EQ(off->currentFrame().number(), 1);
  rt.stage().addChild(off);
  EXPECT_EQ(offLog, (std::vector<int>{1}));
  tick();
  EXPECT_EQ(offLog, (std::vector<int>{1, 2}));
}

// Timeline children: "a" on frames 1-3, "b" on 2-5 with a motion tween from x 0 (frame 2) to
// x 30 (frame 5).
struct PerFrameChildren : ::testing::Test {
  Runtime rt;
  std::shared_ptr<Clip> clip;
  void SetUp() override {
    rt.symbols().add({"sq", "art/sq.svg", {0, 0, 10, 10}});
    auto t = std::make_shared<Timeline>();
    t->totalFrames = 5;
    Placement a{0, "sq", "a", Frame(1), Frame(3), {{Frame(1), {}, false}}};
    InstanceState b0, b1;
    b1.x = 30;
    // The tween flag sits on the key it starts from, so x moves from frame 2 on and the key on 5
    // only gives the end value.
    Placement b{1, "sq", "b", Frame(2), Frame(5), {{Frame(2), b0, true}, {Frame(5), b1, false}}};
    t->placements = {a, b};
    clip = std::make_shared<Clip>(TimelinePtr(t));
    // Stopped before it joins the stage, so only the calls in the tests change its frame.
    clip->stop();
    rt.stage().addChild(clip);
  }
};

TEST_F(PerFrameChildren, SpanningInstancesPersistLeavingRemoves) {
  auto a = clip->getChildByName("a");
  ASSERT_TRUE(a);
  EXPECT_FALSE(clip->getChildByName("b"));
  int removed = 0;
  auto conn = a->on(events::REMOVED_FROM_STAGE, [&](events::Event&) { ++removed; });
  a->setX(7);  // set by code in a static span: kept
  clip->nextFrame();
  EXPECT_EQ(clip->getChildByName("a"), a);
  EXPECT_EQ(a->x(), 7);
  auto b = clip->getChildByName("b");
  ASSERT_TRUE(b);
  EXPECT_EQ(clip->getChildIndex(*b), 1);  // the later layer is in front
  clip->nextFrame();
  EXPECT_NEAR(b->x(), 10, 1e-9);  // tweened: a third of the way
  clip->nextFrame();              // frame 4: "a" leaves its span
  EXPECT_FALSE(clip->getChildByName("a"));
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(clip->getChildByName("b"), b);
  clip->gotoAndStop(Frame(1));  // back: a new "a", no "b"
  auto a2 = clip->getChildByName("a");
  ASSERT_TRUE(a2);
  // The old instance is still held by a, so the new one cannot reuse its address and the
  // comparison really tells them apart.
  EXPECT_NE(a2, a);
  EXPECT_FALSE(clip->getChildByName("b"));
}

TEST_F(PerFrameChildren, AnInstanceTakenAwayByCodeIsNotMadeAgainWithinItsSpan) {
  auto a = clip->getChildByName("a");
  clip->removeChild(*a);
  // Frame 2 is still within the span of a, 1 to 3, so a rebuild from the placements alone would
  // bring it back.
  clip->nextFrame();
  EXPECT_FALSE(clip->getChildByName("a"));
}

TEST(ClipData, ScriptCommandsCallSoundAndGoto) {
  Runtime rt;
  std::vector<std::string> sounds;
  rt.setSoundHook([&](std::string_view id) { sounds.emplace_back(id); });
  auto errors = rt.clips().loadText(R"({"clips": {"t.bowl": {
      "frames": 6, "labels": {"pour": 3},
      "scripts": {"1": ["stop"], "2": [{"sound": "ding"}],
                  "4": ["stop", {"call": "tweenfun"}], "6": [{"gotoAndStop": "pour"}]}}}})",
                                    "bowl.json");
  ASSERT_TRUE(errors.empty()) << errors.front();
  auto screen = std::make_shared<Container>();
  int tweenfun = 0;
  // A call command without an "on" member goes to the parent, so the callback is set on the
  // container around the bowl.
  screen->setCallback("tweenfun", [&] { ++tweenfun; });
  auto bowl = std::make_shared<Clip>("t.bowl");
  screen->addChild(bowl);
  rt.stage().addChild(screen);
  rt.advanceTicks(3);
  EXPECT_EQ(bowl->currentFrame().number(), 1);  // frame 1 stops
  bowl->play();
  // Tick 1 reaches frame 2 and its ding, tick 2 frame 3, tick 3 frame 4, which stops and still
  // runs the call after stop; ticks 4 and 5 change nothing.
  rt.advanceTicks(5);
  EXPECT_EQ(sounds, (std::vector<std::string>{"ding"}));
  EXPECT_EQ(tweenfun, 1);
  EXPECT_EQ(bowl->currentFrame().number(), 4);
  bowl->gotoAndStop(Frame(6));
  // The script of 6 goes on to the label pour on 3, so the clip is already there when gotoAndStop
  // returns.
  EXPECT_EQ(bowl->currentFrame().number(), 3);
}

}  // namespace

namespace {

// The step-screen pattern: a C++ class built on clip data finds its children in the constructor,
// registers callbacks, and its first frame's script (which calls back) runs only once it is on
// the stage, after the constructor.
struct level2 : Clip {
  level2() : Clip("t.level2") {
    // The base constructor has already placed the children of frame 1, so they can be counted and
    // found here.
    childrenInConstructor = numChildren();
    setCallback("ready", [this] { ++readyCalls; });
    if (auto blocker = getChildByName("stop_mc")) blocker->setVisible(false);
  }
  int childrenInConstructor = 0;
  int readyCalls = 0;
};

TEST(ClipData, StepScreenPattern) {
  Runtime rt;
  rt.symbols().add({"sq", "art/sq.svg", {0, 0, 10, 10}});
  auto errors = rt.clips().loadText(R"({"clips": {"t.level2": {"frames": 2,
      "layers": [{"keyframes": [{"frame": 1, "symbol": "sq", "name": "stop_mc"}]},
                 {"keyframes": [{"frame": 1, "symbol": "sq", "name": "item1", "x": 40}]}],
      "scripts": {"1": ["stop", {"call": "ready", "on": "self"}]}}}})",
                                    "level2.json");
  ASSERT_TRUE(errors.empty()) << errors.front();
  rt.classes().add<level2>("cookie.level2");
  // Both the clip data and the class have to be in before this call, as the constructor looks for
  // its children at once.
  auto screen = rt.classes().create<level2>("cookie.level2");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->childrenInConstructor, 2);
  EXPECT_EQ(screen->readyCalls, 0);
  rt.stage().addChild(screen);
  EXPECT_EQ(screen->readyCalls, 1);
  EXPECT_FALSE(screen->getChildByName("stop_mc")->visible());
  rt.advanceTicks(3);
  EXPECT_EQ(screen->currentFrame().number(), 1);
  // The shell ends a finished screen for good: nothing bound to it acts again.
  int late = 0;
  // Still 100 ms off when the screen is destroyed; going 200 ms on shows that destroy() cancelled
  // it.
  screen->setTimeout(100, [&] { ++late; });
  screen->destroy();
  rt.advance(200);
  EXPECT_EQ(late, 0);
  EXPECT_FALSE(screen->onStage());
}

}  // namespace
