/*
 * Checks timers, easing curves, tweens, transitions and the frame loop on a virtual clock. Tests
 * that need the clock own a Runtime and move it by hand: turn() makes one pass of the loop,
 * advance() lets milliseconds go by and advanceTicks() counts frames. Callbacks note what ran in
 * strings, vectors or counters, which are compared after the clock has moved, so nothing waits for
 * real time. The tween tests share a fixture whose object is already on the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/transitions.h"
#include "engine/time/easing.h"
#include "tests/engine/case_name.h"

using namespace engine;
using namespace engine::time;
using engine::display::Container;

namespace {

TEST(Timers, FirstDueFirstTiesInCreationOrder) {
  Runtime rt;
  std::string order;
  struct T {
    double ms;
    char tag;
  } timers[] = {{10, 'a'}, {0, 'b'}, {10, 'c'}, {5, 'd'}, {0, 'e'}};
  // Due times sort first and creation order breaks ties: b and e at 0 ms, d at 5, then a and c at
  // 10, which spells bedac.
  std::vector<TimerId> ids;
  for (const auto& t : timers)
    ids.push_back(rt.timers().setTimeout(t.ms, [&order, tag = t.tag] { order += tag; }));
  // Zero is kept free as the id of no timer; cancel(0) returns false elsewhere in these tests.
  for (auto id : ids) EXPECT_NE(id, 0u);
  rt.advance(20);
  EXPECT_EQ(order, "bedac");
}

TEST(Timers, ZeroDelayRunsOnTheNextTurnAfterTheCurrentScript) {
  Runtime rt;
  std::vector<std::string> log;
  rt.timers().setTimeout(0, [&] {
    log.push_back("outer");
    // This timer is due at once but must wait for the next turn. If it ran in the same turn, a
    // zero-delay timer that keeps setting itself again would never let the turn end.
    rt.timers().setTimeout(0, [&] { log.push_back("inner"); });
    log.push_back("outer-end");
  });
  rt.turn();
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer-end"}));
  rt.turn();
  EXPECT_EQ(log.back(), "inner");
}

TEST(Timers, IntervalCancelsItselfAndGuardsDropDeadOwners) {
  Runtime rt;
  int runs = 0;
  // Declared before the timer is made and captured by reference, since the callback needs the id
  // that setInterval has yet to return.
  TimerId id = 0;
  id = rt.timers().setInterval(10, [&] {
    if (++runs == 3) rt.timers().cancel(id);
  });
  auto owner = std::make_shared<Container>();
  int owned = 0;
  // The guard ties the callback to the container. The test still holds its shared pointer when the
  // timer falls due, so it is destroy(), not the release of memory, that silences it.
  rt.timers().setTimeout(
      50, [&] { ++owned; }, owner->guard());
  owner->destroy();
  // 200 ms would be room for twenty runs of the interval; cancelling from inside its own third run
  // must stop it there.
  rt.advance(200);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(owned, 0);
  EXPECT_FALSE(rt.timers().pending(id));
  EXPECT_FALSE(rt.timers().cancel(0));
}

TEST(Timers, ScopedTimerCancelsAndMayOutliveItsTimers) {
  Runtime rt;
  int runs = 0;
  {
    // The scope closes before the clock moves, so the timer is cancelled well ahead of its 10 ms.
    ScopedTimer scoped(rt.timers(), rt.timers().setTimeout(10, [&] { ++runs; }));
  }
  rt.advance(50);
  EXPECT_EQ(runs, 0) << "a scoped timer is cancelled when it goes";

  ScopedTimer outliving;
  auto timers = std::make_unique<Timers>();
  // The Timers object is deleted next while this handle still carries an id from it, which is the
  // case cancel() has to survive.
  outliving = ScopedTimer(*timers, timers->setTimeout(10, [] {}));
  timers.reset();
  outliving.cancel();  // its timers are gone: nothing is touched (AddressSanitizer watches)
  EXPECT_EQ(outliving.id(), 0u);
}

TEST(RuntimeChain, RuntimesMayEndOutOfCreationOrder) {
  // Remembered rather than taken to be null, so the test also holds when a runtime already exists
  // around it.
  Runtime* const outer = Runtime::currentOrNull();
  auto first = std::make_unique<Runtime>();
  auto second = std::make_unique<Runtime>();
  // Ending the older runtime must leave the newer one current. When that ends too, the current
  // runtime must fall back past the dead one to whatever was there before.
  first.reset();
  EXPECT_EQ(Runtime::currentOrNull(), second.get());
  second.reset();
  EXPECT_EQ(Runtime::currentOrNull(), outer) << "not the runtime that ended first";
}

// One point on a curve: fn(t) must give want. The name labels the case in failure output.
struct EaseCase {
  const char* name;
  Easing fn;
  double t, want;
  friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
};

class Easings : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easings, ValuesAtPoints) {
  EXPECT_NEAR(GetParam().fn(GetParam().t), GetParam().want, 1e-9) << GetParam().name;
}

// The middle values follow from the usual formulas: quadOut at 0.5 is 1 - 0.5 x 0.5 = 0.75,
// cubicInOut at 0.25 is 4 x 0.25^3 = 0.0625, and at 0.75 it is 1 - 0.0625 = 0.9375.
INSTANTIATE_TEST_SUITE_P(
    Table, Easings,
    ::testing::Values(EaseCase{"quadOut 0", ease::quadOut, 0, 0},
                      EaseCase{"quadOut .5", ease::quadOut, 0.5, 0.75},
                      EaseCase{"quadOut 1", ease::quadOut, 1, 1},
                      EaseCase{"cubicInOut .25", ease::cubicInOut, 0.25, 0.0625},
                      EaseCase{"cubicInOut .5", ease::cubicInOut, 0.5, 0.5},
                      EaseCase{"cubicInOut .75", ease::cubicInOut, 0.75, 0.9375},
                      EaseCase{"elasticInOut 0", ease::elasticInOut, 0, 0},
                      EaseCase{"elasticInOut .5", ease::elasticInOut, 0.5, 0.5},
                      EaseCase{"elasticInOut 1", ease::elasticInOut, 1, 1}),
    cooking::test::CaseName{});

TEST(Easings, ElasticInOutOvershootsSymmetrically) {
  double peak = 0;
  // Samples the second half of the curve, where an overshoot rises above 1.
  for (double t = 0.5; t <= 1; t += 0.01) peak = std::max(peak, ease::elasticInOut(t));
  EXPECT_GT(peak, 1.05);
  // Point symmetry about (0.5, 0.5) means that a rise above 1 near the end is matched by an equal
  // dip below 0 near the start.
  for (double t : {0.1, 0.3, 0.45})
    EXPECT_NEAR(ease::elasticInOut(t), 1 - ease::elasticInOut(1 - t), 1e-9);
}

struct TweenFixture : ::testing::Test {
  Runtime rt;
  std::shared_ptr<Container> obj = std::make_shared<Container>();
  void SetUp() override { rt.stage().addChild(obj); }
};

TEST_F(TweenFixture, TimeBasedWithCompletionAfterFinalValues) {
  // A value the tween never writes, so it would show that the callback had not run.
  double atComplete = -1;
  rt.tweens().to(obj, 1, {{Prop::X, 100}},
                 {.easing = ease::linear, .onComplete = [&] { atComplete = obj->x(); }});
  rt.advance(500);
  EXPECT_NEAR(obj->x(), 50, 1e-6);
  // The clock goes 100 ms past the end of the tween. Reading exactly 100 inside the callback
  // proves that x was clamped and written before completion was reported.
  rt.advance(600);
  EXPECT_EQ(atComplete, 100);
  EXPECT_EQ(rt.tweens().size(), 0u);
}

TEST_F(TweenFixture, NewTweenTakesThePropertyAndAnEmptiedTweenIsDropped) {
  int completedA = 0, completedB = 0, completedC = 0;
  TweenId a = rt.tweens().to(obj, 1, {{Prop::X, 100}, {Prop::Y, 100}},
                             {.onComplete = [&] { ++completedA; }});
  rt.advance(100);
  // Takes x away from the first tween, which must carry on with y alone.
  TweenId b = rt.tweens().to(obj, 1, {{Prop::X, -50}}, {.onComplete = [&] { ++completedB; }});
  EXPECT_TRUE(rt.tweens().running(a));  // still has y
  EXPECT_TRUE(rt.tweens().running(b));
  double y = obj->y();
  rt.advance(100);
  EXPECT_GT(obj->y(), y);
  rt.tweens().to(obj, 0.5, {{Prop::Y, 0}}, {.onComplete = [&] { ++completedC; }});
  EXPECT_FALSE(rt.tweens().running(a));  // nothing left to animate: dropped
  // Long enough for both remaining tweens. The first tween lost its properties to the others, so
  // its completion must never be called.
  rt.advance(2000);
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(completedB, 1);
  EXPECT_EQ(completedC, 1);
  EXPECT_EQ(obj->x(), -50);
  EXPECT_EQ(obj->y(), 0);
}

TEST_F(TweenFixture, TweenOfADestroyedObjectEndsSilently) {
  int done = 0;
  rt.tweens().to(obj, 0.5, {{Prop::Alpha, 0}}, {.onComplete = [&] { ++done; }});
  rt.advance(100);
  obj->destroy();
  // Drops the test's own reference as well; the tween must neither report completion nor stay in
  // the list.
  obj.reset();
  rt.advance(1000);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(rt.tweens().size(), 0u);
}

TEST_F(TweenFixture, TransitionsEndAsTheyFound) {
  // Scale 2 and position 100 differ from the defaults, so a transition that restored plain
  // defaults instead of the found values would fail.
  obj->setScale(2);
  obj->setPosition(100, 100);
  auto art = std::make_shared<display::Shape>();
  art->fillRect({0, 0, 200, 100}, 0xFF000000);
  obj->addChild(art);
  bool irisDone = false, zoomDone = false;
  iris(rt, obj, Direction::Out, {.seconds = 1, .onDone = [&] { irisDone = true; }});
  // Fatal, because the mask is dereferenced below. It exists only while the iris runs and has to
  // be gone when the iris is done.
  ASSERT_TRUE(obj->mask());
  double startScale = obj->mask()->scaleX();
  rt.advance(500);
  EXPECT_LT(obj->mask()->scaleX(), startScale);
  rt.advance(600);
  EXPECT_TRUE(irisDone);
  EXPECT_FALSE(obj->mask());
  zoomIn(rt, obj, {.seconds = 1, .easing = ease::elasticInOut, .onDone = [&] { zoomDone = true; }});
  // The start value is applied by the call itself, before the clock moves, so the object does not
  // show at full size first.
  EXPECT_EQ(obj->scaleX(), 0);
  rt.advance(1100);
  EXPECT_TRUE(zoomDone);
  EXPECT_EQ(obj->scaleX(), 2);
  flyIn(rt, obj, FlyFrom::Left);
  EXPECT_LT(obj->x(), 0);
  rt.advance(1100);
  EXPECT_EQ(obj->x(), 100);
}

TEST(Loop, PhaseOrderWithinOneTurn) {
  Runtime rt;
  std::vector<std::string> log;
  auto clip = std::make_shared<display::Clip>(
      std::make_shared<display::Timeline>(display::Timeline{"t", 2, {}, {}, {}}));
  // The clip has two frames, so the single tick of this test carries it from frame 1 to frame 2
  // and runs this script.
  clip->addFrameScript(display::Frame(2), [&](display::Clip&) { log.push_back("clip"); });
  rt.stage().addChild(clip);
  auto obj = std::make_shared<Container>();
  rt.stage().addChild(obj);
  auto c1 = rt.stage().on(events::MOUSE_DOWN, [&](events::Event&) { log.push_back("input"); });
  auto c2 = rt.stage().on(events::ENTER_FRAME, [&](events::Event&) { log.push_back("tick"); });
  auto c3 = rt.addTurnHook([&] { log.push_back("hook"); });
  rt.setRenderHook([&] { log.push_back("render"); });
  // Everything due at the first frame tick.
  rt.timers().setTimeout(Runtime::kFrameMs, [&] { log.push_back("timer"); });
  // Tween durations are in seconds while kFrameMs is in milliseconds, hence the division.
  rt.tweens().to(obj, Runtime::kFrameMs / 1000, {{Prop::X, 1}},
                 {.onComplete = [&] { log.push_back("tween"); }});
  rt.pointerDown(1, 1);
  // One frame's worth of time makes the timer, the tween and the frame tick due in the same turn,
  // so the log shows only the order of the phases.
  rt.turn(Runtime::kFrameMs);
  EXPECT_EQ(
      log, (std::vector<std::string>{"input", "timer", "tween", "clip", "tick", "hook", "render"}));
  EXPECT_EQ(rt.tick(), 1);
}

TEST(Loop, ThirtyTicksPerSecondOnTheVirtualClock) {
  Runtime rt;
  rt.advance(1000);
  EXPECT_EQ(rt.tick(), 30);
  // Fifteen ticks at thirty a second add 500 ms to the 1000 already passed.
  rt.advanceTicks(15);
  EXPECT_NEAR(rt.now(), 1500, 1e-6);
}

TEST(Loop, RemovedObjectLivesToTheEndOfTheTurn) {
  Runtime rt;
  auto obj = std::make_shared<Container>();
  std::weak_ptr<Container> weak = obj;
  rt.stage().addChild(obj);
  bool aliveInTimer = false;
  rt.timers().setTimeout(0, [&] {
    // The locked pointer is a temporary that dies with this statement, so the next line sees the
    // object alive only if the runtime itself keeps it.
    rt.stage().removeChild(*weak.lock());
    aliveInTimer = !weak.expired();
  });
  // From here the test holds only a weak pointer, and the object's place on the stage is what
  // keeps it alive until the timer removes it.
  obj.reset();
  rt.turn();
  EXPECT_TRUE(aliveInTimer);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
