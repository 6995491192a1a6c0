// Cookie step 2 in the shell: the nine items, the egg crack sequence, tilt and shake readings at
// their edges, drops, hold-to-mix and the one hand-over.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "cookie_fixture.h"

namespace cookie_test {
namespace {

class Level2 : public CookieFixture {
 protected:
  std::shared_ptr<Clip> trayEgg(int k) { return item(3)->childAs<Clip>("egg" + std::to_string(k)); }
  std::shared_ptr<Clip> htt() { return bowl()->findAs<Clip>("htt"); }

  /// Takes an egg, drops it on the bowl, shakes it open and taps it: up to the offer of item 4.
  void eggSequence() {
    ASSERT_TRUE(until([&] { return offered(*trayEgg(1)); }));
    dragTo(centre(*trayEgg(2)), bowlTarget());
    ASSERT_TRUE(waitStopped());
    ASSERT_EQ(frame(), 74);
    reading(0.5, -0.5);
    ASSERT_TRUE(waitStopped());
    ASSERT_EQ(frame(), 89);
    tapOn(*htt());
    ASSERT_TRUE(waitStopped());
    ASSERT_EQ(frame(), 118);
  }
  /// Plays items before `n` (1 to 9) so that item n is on offer.
  void playUntil(int n) {
    for (int k = 1; k < n; ++k) {
      if (k == 3) {
        eggSequence();
      } else if (k == 8) {
        ASSERT_TRUE(waitOffer(8));
        dropItem(8);
        for (int pair = 0; pair < 5; ++pair) {
          reading(0.5, -0.5);
          ASSERT_TRUE(waitStopped());
        }
        ASSERT_EQ(frame(), 299);
      } else {
        tiltPour(k);
      }
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(waitOffer(n));
  }
};

// The whole step: the bowl's stops, the sounds on the way and exactly one hand-over, 1 s of flight
// home plus 1000 ms after the bowl reached 339.
TEST_F(Level2, WholeStepHandsOverOnce) {
  toLevel(2);
  const int stops[] = {26, 66};
  for (int k = 1; k <= 2; ++k) {
    tiltPour(k);
    EXPECT_EQ(frame(), stops[k - 1]);
  }
  eggSequence();
  const int more[] = {148, 188, 228, 268};
  for (int k = 4; k <= 7; ++k) {
    tiltPour(k);
    EXPECT_EQ(frame(), more[k - 4]);
  }
  ASSERT_TRUE(waitOffer(8));
  dropItem(8);
  for (int stop : {275, 278, 282, 291, 299}) {
    reading(0.5, -0.5);
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(frame(), stop);
  }
  ASSERT_TRUE(waitOffer(9));
  dropItem(9);
  EXPECT_EQ(frame(), 301) << "the mixing item moves the bowl two frames on";
  holdToMix(339);
  const double reached = rt.now();
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000));
  EXPECT_NEAR(rt.now() - reached, 2000, 40);
  advance(6000);
  EXPECT_EQ(handOvers(), 1);
  for (const char* id : {"powder", "powder2", "eggt", "eggc", "Milk", "click"})
    EXPECT_FALSE(log.find({"\"sound\"", std::string("\"") + id + "\""}).empty()) << id;
}

// Tilt readings at the window's edges, cancels and new turns.
TEST_F(Level2, TiltWindow) {
  struct Wait {
    double ms;
  };
  using Step = std::variant<double, Wait>;  // a reading of x, or a wait
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool turning;  // a pour turn under way afterwards
    bool poured;   // the bowl resumed (item hidden)
  };
  const std::vector<Case> cases = {
      {"0.3 starts nothing", {0.3, Wait{1200}}, false, false},
      {"0.7 starts nothing", {0.7, Wait{1200}}, false, false},
      {"inside the window pours", {0.5, Wait{1100}}, true, true},
      {"a low reading with no turn does nothing", {0.1, Wait{1200}}, false, false},
      {"below 0.3 mid-turn cancels", {0.5, Wait{500}, 0.29, Wait{1200}}, false, false},
      {"exactly 0.3 mid-turn does not cancel", {0.5, Wait{500}, 0.3, Wait{600}}, true, true},
      {"0.7 or more mid-turn does not cancel", {0.5, Wait{500}, 0.9, Wait{600}}, true, true},
      {"a new turn after a cancel pours",
       {0.5, Wait{500}, 0.1, Wait{300}, 0.5, Wait{1100}},
       true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    toLevel(2);
    ASSERT_TRUE(waitOffer(1));
    dropItem(1);
    ASSERT_EQ(frame(), 1);
    for (const auto& s : c.steps) {
      if (auto* x = std::get_if<double>(&s))
        reading(*x);
      else
        advance(std::get<Wait>(s).ms);
    }
    EXPECT_EQ(step()->accVar, c.turning);
    EXPECT_EQ(!item(1)->visible(), c.poured);
    EXPECT_EQ(bowl()->isPlaying() || frame() > 1, c.poured);
  }
}

// A new turn starts from the angle the item has reached on its way back.
TEST_F(Level2, NewTurnStartsFromCurrentAngle) {
  toLevel(2);
  ASSERT_TRUE(waitOffer(1));
  dropItem(1);
  reading(0.5);
  advance(500);
  reading(0.1);
  advance(300);
  const double angle = item(1)->rotation();
  EXPECT_LT(angle, -1);
  EXPECT_GT(angle, -59);
  reading(0.5);
  advance(34);
  EXPECT_LT(item(1)->rotation(), angle) << "turning on from where it stood";
  EXPECT_GT(item(1)->rotation(), angle - 10);
}

// Shake pairs: one reading can complete a pair; pairs completed while a segment plays are lost.
TEST_F(Level2, ShakePairs) {
  toLevel(2);
  playUntil(8);
  dropItem(8);
  EXPECT_EQ(item(8)->rotation(), -150);
  reading(0.5, -0.5);  // both halves in one reading
  EXPECT_TRUE(bowl()->isPlaying());
  advance(60);
  reading(-0.5);  // a pair completed while the segment plays: used up
  reading(0.5);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 275);
  advance(500);
  EXPECT_EQ(frame(), 275) << "the lost pair does not carry over";
  reading(-0.5, 0.5, 1);  // the second half; the first comes from the same reading's y < 0.2
  EXPECT_TRUE(bowl()->isPlaying());
}

// Drop tests on the bounding boxes: touching boxes hit, a unit apart they miss.
TEST_F(Level2, TouchingBoxesHit) {
  struct Case {
    double gap;
    bool hit;
  };
  for (Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.gap);
    TearDown();
    SetUp();
    toLevel(2);
    ASSERT_TRUE(waitOffer(1));
    auto from = centre(*item(1));
    rt.pointerDown(from.first, from.second);
    rt.turn();
    rt.pointerMove(from.first, from.second);
    rt.turn();
    // The item's box, relative to the pointer that holds its registration point.
    const Rect box = boxOf(*item(1));
    const double left = box.x - item(1)->x();
    const Rect hit = boxOf(*bowl()->getChildByName("bowlhit"));
    const double px = hit.x + hit.width - left + c.gap;
    const double py = hit.y + hit.height / 2;
    rt.pointerMove(px, py);
    rt.turn();
    rt.pointerUp(px, py);
    rt.turn();
    EXPECT_EQ(step()->dummy_mc != nullptr, c.hit);
    advance(1100);
    EXPECT_EQ(item(1)->x() == step()->posX, !c.hit) << "a miss flies home";
  }
}

// A press on the item while it flies home does nothing; it is offered again on arrival.
TEST_F(Level2, PressWhileFlyingHome) {
  toLevel(2);
  ASSERT_TRUE(waitOffer(1));
  const auto home = centre(*item(1));
  dragTo(home, {1100, 150});
  advance(300);
  auto mid = centre(*item(1));
  rt.pointerDown(mid.first, mid.second);
  rt.turn();
  EXPECT_EQ(step()->dummy_mc, nullptr);
  EXPECT_FALSE(item(1)->dragging());
  rt.pointerUp(mid.first, mid.second);
  rt.turn();
  ASSERT_TRUE(waitOffer(1));
  EXPECT_NEAR(item(1)->x(), step()->posX, 0.01);
  tiltPour(1);
  EXPECT_EQ(frame(), 26);
}

// Hold-to-mix arms 100 ms after it begins; a finger down before that counts from its next press.
// Leaving for the background is a release.
TEST_F(Level2, MixArmingAndRelease) {
  toLevel(2);
  playUntil(9);
  dropItem(9);
  ASSERT_EQ(frame(), 301);
  advance(50);
  rt.pointerDown(900, 250);
  rt.turn();
  advance(200);
  EXPECT_EQ(frame(), 301) << "a press before the arming mixes nothing";
  EXPECT_FALSE(step()->mixVar);
  rt.pointerUp(900, 250);
  rt.turn();
  rt.pointerDown(900, 250);
  rt.turn();
  advance(200);
  EXPECT_GT(frame(), 301);
  EXPECT_TRUE(root->buttonMode());
  rt.deactivate();
  rt.turn();
  EXPECT_FALSE(step()->mixVar) << "the background counts as a release";
  const int held = frame();
  advance(300);
  EXPECT_EQ(frame(), held);
  rt.activate();
  rt.pointerUp(900, 250);
  rt.turn();
  holdToMix(339);
  EXPECT_FALSE(root->buttonMode());
}

// The egg: one egg only; a shake before the egg has settled at 74 does nothing; the cracked egg
// takes its tap only at 89.
TEST_F(Level2, EggOnlyOneAndShakeAfterSettling) {
  toLevel(2);
  tiltPour(1);
  tiltPour(2);
  ASSERT_TRUE(until([&] { return offered(*trayEgg(1)); }));
  dragTo(centre(*trayEgg(1)), {1000, 150});
  EXPECT_TRUE(step()->childAs<Clip>("egg")->dragging()) << "a missed egg stays on the finger";
  for (int k = 2; k <= 3; ++k)
    EXPECT_FALSE(trayEgg(k)->hasEventListener(engine::events::MOUSE_DOWN));
  auto c = bowlTarget();
  rt.pointerDown(1000, 150);
  rt.pointerMove(c.first, c.second);
  rt.pointerUp(c.first, c.second);
  rt.turn();
  EXPECT_TRUE(bowl()->isPlaying());
  reading(0.5, -0.5);  // before the egg has settled
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 74);
  advance(500);
  EXPECT_EQ(frame(), 74);
  reading(0.5, -0.5);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 89);
  EXPECT_TRUE(trayEgg(2)->visible());
  EXPECT_TRUE(trayEgg(3)->visible());
  auto [x, y] = centre(*htt());
  rt.pointerDown(x, y);
  rt.pointerUp(x, y);
  rt.turn();
  advance(40);
  EXPECT_GT(frame(), 89);
  rt.pointerDown(x, y);  // a second tap on the opening egg changes nothing
  rt.pointerUp(x, y);
  rt.turn();
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 118);
  ASSERT_TRUE(waitOffer(4));
  EXPECT_FALSE(item(3)->visible());
}

// A device without an accelerometer: a tap stands in for the tilt and the shakes, so the step
// can always be finished.
TEST_F(Level2, WithoutAccelerometerTapsStandIn) {
  rt.accelerometer().setSupported(false);
  toLevel(2);
  EXPECT_FALSE(step()->isSupported);
  auto tap = [&] {
    rt.pointerDown(900, 250);
    rt.pointerUp(900, 250);
    rt.turn();
  };
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(waitOffer(k));
    dropItem(k);
    tap();
    advance(1100);
    ASSERT_TRUE(waitStopped());
  }
  ASSERT_TRUE(until([&] { return offered(*trayEgg(1)); }));
  dragTo(centre(*trayEgg(1)), bowlTarget());
  ASSERT_TRUE(waitStopped());
  tap();
  ASSERT_TRUE(waitStopped());
  ASSERT_EQ(frame(), 89);
  tapOn(*htt());
  ASSERT_TRUE(waitStopped());
  for (int k = 4; k <= 7; ++k) {
    ASSERT_TRUE(waitOffer(k));
    dropItem(k);
    tap();
    advance(1100);
    ASSERT_TRUE(waitStopped());
  }
  ASSERT_TRUE(waitOffer(8));
  dropItem(8);
  for (int pair = 0; pair < 5; ++pair) {
    tap();
    ASSERT_TRUE(waitStopped());
  }
  ASSERT_TRUE(waitOffer(9));
  dropItem(9);
  holdToMix(339);
  EXPECT_TRUE(until([&] { return handOvers() == 1; }, 5000));
}

}  // namespace
}  // namespace cookie_test
