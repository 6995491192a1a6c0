// Cake step 8, the spray: holding drives the spray layer, which stops at 25, then at 50; lifting
// the finger pauses it; a finger already down when the spray is armed counts from its next press.
#include "game/cake/level8.h"

#include <gtest/gtest.h>

#include "cake_fixture.h"

namespace cake_test {
namespace {

using game::cake::level8;

class Level8Test : public CakeFixture {
 protected:
  void SetUp() override {
    CakeFixture::SetUp();
    toLevel(8);
  }
  std::shared_ptr<level8> step() const { return stepAs<level8>(); }
  std::shared_ptr<Clip> bowl() const { return step()->childAs<Clip>("bowl"); }
  std::shared_ptr<Clip> layer() const { return bowl()->childAs<Clip>("ob1"); }
  std::shared_ptr<Clip> can() const { return step()->childAs<Clip>("item2"); }
  int layerFrame() const { return layer()->currentFrame().number(); }
  void carryCan() {
    ASSERT_TRUE(until([&] { return can()->hasEventListener(engine::events::MOUSE_DOWN); }));
    advance(600);  // the bowl is in place
    dragTo(centre(*can()), centre(*bowl()->getChildByName("bowlhit")));
  }
  void holdUntil(int frame) {
    rt.pointerDown(1000, 150);
    rt.turn();
    ASSERT_TRUE(until([&] { return layerFrame() >= frame; }, 5000)) << layerFrame();
    advance(200);
    rt.pointerUp(1000, 150);
    rt.turn();
  }
};

TEST_F(Level8Test, TheSprayStopsAt25ThenAt50) {
  struct Case {
    int startsAt, endsAt, canFrame;
  };
  for (Case c : {Case{2, 25, 2}, Case{26, 50, 3}}) {
    carryCan();
    ASSERT_EQ(layerFrame(), c.startsAt);
    // a finger already down before the spray is armed does not spray
    rt.pointerDown(1000, 150);
    rt.turn();
    advance(400);
    EXPECT_EQ(layerFrame(), c.startsAt);
    rt.pointerUp(1000, 150);
    rt.turn();
    holdUntil(c.endsAt);
    EXPECT_EQ(layerFrame(), c.endsAt) << "held on past the end frame, it stays there";
    EXPECT_EQ(can()->currentFrame().number(), c.canFrame);
    advance(1100);
  }
  EXPECT_EQ(step()->cnt, 5);
  advance(480);  // 1780 ms after the layer reached 50: its flight home, then 800 ms
  EXPECT_EQ(handOvers(), 0);
  advance(40);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace cake_test
