/*
 * Checks which listeners an event reaches and in what order, first on a bare EventDispatcher, then
 * along a small display tree, then through the Runtime's pointer and key input. Many listeners
 * append a tag to a vector that is compared whole, so an extra, missing or misplaced call shows.
 * on() returns a Connection that owns the listener, which is why the tests hold on to it for as
 * long as the listener must hear. Input tests run a turn before they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/events/event_dispatcher.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/case_name.h"

using namespace engine;
using namespace engine::events;
using engine::display::Container;

namespace {

struct OrderCase {
  const char* name;
  std::vector<int> priorities;
  std::vector<int> expected;  // registration indices in call order
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class ListenerOrder : public ::testing::TestWithParam<OrderCase> {};

// Sorts by priority and keeps ties in the order they were added. For {0, 5, 0, 5, -1} the two
// fives at 1 and 3 come first, then the zeros at 0 and 2, then 4.
TEST_P(ListenerOrder, HigherPriorityFirstThenRegistrationOrder) {
  EventDispatcher d;
  std::vector<int> calls;
  std::vector<Connection> conns;
  // i is copied into the listener, because the loop counter is gone by the time the event is sent.
  for (size_t i = 0; i < GetParam().priorities.size(); ++i)
    conns.push_back(d.on("x", [&, i](Event&) { calls.push_back(int(i)); },
                         {.priority = GetParam().priorities[i]}));
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListenerOrder,
    ::testing::Values(OrderCase{"equal priorities", {0, 0, 0}, {0, 1, 2}},
                      OrderCase{
                          "higher first then ties in order", {0, 5, 0, 5, -1}, {1, 3, 0, 2, 4}},
                      OrderCase{"negative priorities", {-3, -1, -2}, {1, 2, 0}}),
    cooking::test::CaseName{});

// Two methods of one signature on one object, so that two registrations can differ in the method
// alone.
struct Handler {
  int calls = 0;
  void on(Event&) { ++calls; }
  void other(Event&) { ++calls; }
};

// A keyed listener is told apart by type, object, method and phase. The first dispatch runs on and
// other, giving 2; the capture one stays silent because the dispatcher is itself the target. Once
// on is removed, the second dispatch adds just other, giving 3.
TEST(Listeners, DuplicateKeyedAddIsANoOpButOtherPhaseOrMethodIsNot) {
  EventDispatcher d;
  Handler h;
  EXPECT_TRUE(d.addEventListener("x", &h, &Handler::on));
  EXPECT_FALSE(d.addEventListener("x", &h, &Handler::on));
  EXPECT_TRUE(d.addEventListener("x", &h, &Handler::other));
  EXPECT_TRUE(
      d.addEventListener("x", &h, &Handler::on, {.capture = true}));  // capture: never at target
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(h.calls, 2);
  EXPECT_TRUE(d.removeEventListener("x", &h, &Handler::on));
  // False although the capture registration of the same method is still there: removal without
  // options looks at the non-capture phase alone.
  EXPECT_FALSE(d.removeEventListener("x", &h, &Handler::on));
  d.dispatchEvent(e);
  EXPECT_EQ(h.calls, 3);
}

TEST(Listeners, RemovalDuringDispatchTakesEffectAtOnceAdditionWaits) {
  EventDispatcher d;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures both by reference and uses them before or
  // after they are filled.
  Connection b, late;
  Connection a = d.on("x", [&](Event&) {
    calls.push_back("a");
    b.disconnect();  // later in this dispatch: must not run
    // The check keeps the second dispatch from adding the listener again. The one added in the
    // first dispatch has to wait for the second.
    if (!late.connected()) late = d.on("x", [&](Event&) { calls.push_back("late"); });
  });
  b = d.on("x", [&](Event&) { calls.push_back("b"); });
  Connection c = d.on("x", [&](Event&) {
    calls.push_back("c");
    c.disconnect();  // removing itself while running is safe
  });
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  calls.clear();
  d.dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

// depth lets just the outermost call start an inner dispatch, or the listener would recurse
// without end. The inner event runs through one and two at depth 1 before the outer one goes on to
// two at depth 0.
TEST(Listeners, NestedDispatchRunsInnerListenersFirstThenOuterContinues) {
  EventDispatcher d;
  std::vector<std::string> calls;
  int depth = 0;
  Connection one = d.on("x", [&](Event&) {
    calls.push_back("one@" + std::to_string(depth));
    if (depth == 0) {
      ++depth;
      Event inner("x");
      d.dispatchEvent(inner);
      --depth;
    }
  });
  Connection two = d.on("x", [&](Event&) { calls.push_back("two@" + std::to_string(depth)); });
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"one@0", "one@1", "two@1", "two@0"}));
}

// Three ways for a listener to end without a call to disconnect(): after one event, with its
// Lifetime, and with its Connection's scope. Each hears the first dispatch and misses the second,
// and afterwards none of them counts as a listener.
TEST(Listeners, OnceConnectionAndGuard) {
  EventDispatcher d;
  int once = 0, guarded = 0, conn = 0;
  Connection c1 = d.on("x", [&](Event&) { ++once; }, {.once = true});
  Lifetime life;
  Connection c2 = d.on(
      "x", [&](Event&) { ++guarded; }, {}, life.guard());
  {
    Connection c3 = d.on("x", [&](Event&) { ++conn; });
    Event e("x");
    d.dispatchEvent(e);
  }
  life.kill();
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(guarded, 1);
  EXPECT_EQ(conn, 1);
  EXPECT_FALSE(d.hasEventListener("x"));
}

// The dispatcher dies first, so disconnect() must cope with its target being gone. There is no
// value to compare; getting to the end is the result.
TEST(Listeners, ConnectionOutlivingItsDispatcherIsHarmless) {
  Connection c;
  {
    EventDispatcher d;
    c = d.on("x", [](Event&) {});
  }
  c.disconnect();
  SUCCEED();
}

// A tree stage > a > b for the propagation tests.
struct Tree : ::testing::Test {
  Runtime rt;
  std::shared_ptr<Container> a = std::make_shared<Container>();
  std::shared_ptr<Container> b = std::make_shared<Container>();
  std::vector<std::string> calls;
  std::vector<Connection> conns;
  void SetUp() override {
    a->setName("a");
    b->setName("b");
    rt.stage().addChild(a);
    a->addChild(b);
  }
  // Adds a listener that records its tag and then runs extra. Both are copied, as they outlive
  // this call. An empty extra is skipped, since calling an empty std::function throws.
  void listen(EventDispatcher& d, const std::string& tag, bool capture,
              const std::function<void(Event&)>& extra = {}) {
    conns.push_back(d.on("x",
                         [this, tag, extra](Event& e) {
                           calls.push_back(tag);
                           if (extra) extra(e);
                         },
                         {.capture = capture}));
  }
};

// The capture phase goes from the stage down to the target's parent, then come the target's own
// listeners, then the way back up. A capture listener on the target is left out. A non-bubbling
// event still has its capture phase and ends at the target.
TEST_F(Tree, CaptureTargetBubble) {
  listen(rt.stage(), "stage-capture", true);
  listen(*a, "a-capture", true);
  listen(*b, "b-target", false);
  listen(*b, "b-capture-never", true);
  listen(*a, "a-bubble", false);
  listen(rt.stage(), "stage-bubble", false);
  Event e("x", true);
  b->dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"stage-capture", "a-capture", "b-target", "a-bubble",
                                             "stage-bubble"}));
  calls.clear();
  Event flat("x", false);
  b->dispatchEvent(flat);
  EXPECT_EQ(calls, (std::vector<std::string>{"stage-capture", "a-capture", "b-target"}));
}

// stopPropagation() lets the remaining listeners of the same object run, so b2 is heard and a is
// not. stopImmediatePropagation() cuts off b2 as well.
TEST_F(Tree, StopPropagationBetweenObjectsStopImmediateBetweenListeners) {
  listen(*b, "b1", false, [](Event& e) { e.stopPropagation(); });
  listen(*b, "b2", false);
  listen(*a, "a", false);
  Event e("x", true);
  b->dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"b1", "b2"}));
  // Drops the listeners of the first half; left in place, they would add their own tags to the
  // second.
  conns.clear();
  calls.clear();
  listen(*b, "b1", false, [](Event& e) { e.stopImmediatePropagation(); });
  listen(*b, "b2", false);
  listen(*a, "a", false);
  Event e2("x", true);
  b->dispatchEvent(e2);
  EXPECT_EQ(calls, (std::vector<std::string>{"b1"}));
}

TEST_F(Tree, PathIsFixedBeforeTheFirstListener) {
  // b leaves the tree in its own listener: a and the stage still hear the bubble.
  listen(*b, "b", false, [this](Event&) { a->removeChild(*b); });
  // By the time the event gets here b has no parent any more, so a route looked up step by step
  // would have ended at b.
  listen(*a, "a", false);
  Event e("x", true);
  b->dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(Tree, ObjectDestroyedInItsOwnHandlerStaysValidUntilTheTurnEnds) {
  std::weak_ptr<Container> weakB = b;
  listen(*b, "b", false, [this](Event&) {
    b->destroy();
    b.reset();  // the last outside reference goes
  });
  listen(*b, "b-second", false);  // dropped with the object
  listen(*a, "a", false);
  Event e("x", true);
  // The temporary from lock() keeps b alive until this statement ends. After it, no reference in
  // the test is left, so the next check on weakB proves that the engine itself holds the object
  // until the turn.
  weakB.lock()->dispatchEvent(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(weakB.expired());  // deferred to the end of the turn
  rt.turn();
  EXPECT_TRUE(weakB.expired());
}

// A second destroy() must still take b out of its parent, even though b was already marked as
// destroyed when it was added again.
TEST_F(Tree, DestroyedObjectAddedAgainStillLeavesOnDestroy) {
  b->destroy();
  a->addChild(b);
  b->destroy();
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_TRUE(b->destroyed());
}

// The stage listener is added while the item's listener runs, before the release gets to the
// stage. An addition waits for the next event when its own dispatcher is busy calling listeners;
// here the stage's turn is still to come, so it counts this release once.
TEST(StagePointer, ReleaseListenerAddedDuringReleaseHearsThatRelease) {
  Runtime rt;
  auto item = std::make_shared<Container>();
  auto art = std::make_shared<display::Shape>();
  art->fillRect({0, 0, 50, 50}, 0xFFFFFFFF);
  item->addChild(art);
  item->setPosition(100, 100);
  rt.stage().addChild(item);
  int stageUps = 0;
  Connection stageConn;
  Connection itemConn = item->on(
      MOUSE_UP, [&](Event&) { stageConn = rt.stage().on(MOUSE_UP, [&](Event&) { ++stageUps; }); });
  rt.pointerDown(120, 120);
  rt.pointerUp(120, 120);
  rt.turn();
  EXPECT_EQ(stageUps, 1);
}

}  // namespace

namespace {

// The default action depends on preventDefault() alone, and a stopped event keeps its prevented
// state. low is added first but high has priority 10, so high hears the key first and can keep it
// from low.
TEST(StageKeys, PriorityStopAndPreventDefaultDecideTheDefaultAction) {
  struct Case {
    bool prevent;
    bool stopFirst;
    std::vector<std::string> heard;
    int defaults;
  } cases[] = {{false, false, {"high", "low"}, 1},
               {true, false, {"high", "low"}, 0},
               {true, true, {"high"}, 0}};
  for (const auto& c : cases) {
    engine::Runtime rt;
    int defaults = 0;
    // The comparison adds 1 for Back and 0 for any other key.
    rt.setKeyDefault([&](Key k) { defaults += k == Key::Back; });
    std::vector<std::string> heard;
    auto low = rt.stage().on(KEY_DOWN, [&](Event&) { heard.push_back("low"); });
    auto high = rt.stage().on(KEY_DOWN,
                              [&](Event& e) {
                                heard.push_back("high");
                                if (c.prevent) e.preventDefault();
                                if (c.stopFirst) e.stopImmediatePropagation();
                              },
                              {.priority = 10});
    rt.key(Key::Back);
    rt.turn();
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(defaults, c.defaults);
  }
}

}  // namespace
