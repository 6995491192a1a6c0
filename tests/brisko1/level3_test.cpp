// Second brisko step 3, the tap-then-hold mixer: the two taps on the bowl, the bottle opening a
// frame at every portion, the portion that stays on the finger, the three hold passes of 31, 33
// and 33 ticks, and the mixer `bt` with its loop only in the third.
#include "game/brisko1/level3.h"

#include <gtest/gtest.h>

#include "brisko1_fixture.h"

namespace brisko1_test {
namespace {

using game::brisko1::level3;

class Mixer : public Brisko1Fixture {
 protected:
  void SetUp() override {
    Brisko1Fixture::SetUp();
    useSounds({"Mixer", "objectPut", "bottleopen"});
    rt.classes().add<level3>("brisko1.level3");
    toLevel(3);
  }
  std::shared_ptr<level3> step() const { return stepAs<level3>(); }
  std::shared_ptr<Clip> bt() const { return child("bt"); }
  std::shared_ptr<Clip> obj() const { return child("obj"); }
  bool bowlArmed() const { return offered(*bowl()); }

  void tapBowl() {
    ASSERT_TRUE(until([&] { return bowlArmed(); })) << tail();
    tapOn(*bowl());
  }
  /// Takes a portion from the bottle and lets it go over the bowl.
  void pourPortion() {
    ASSERT_TRUE(waitOffer(1)) << tail();
    dropItem(1);
  }
  void dropYeast() {
    ASSERT_TRUE(waitOffer(2)) << tail();
    dropItem(2);
  }
  /// Once the hold is armed: a finger down until the bowl reaches `end`; the frame ticks it took.
  int holdTicks(int end) {
    EXPECT_TRUE(until([&] { return step()->pass() > 0; }, 2000)) << tail();
    press(mixSpot);
    int ticks = 0;
    while (frame() != end && ticks < 200) {
      rt.advanceTicks(1);
      ++ticks;
    }
    release(mixSpot);
    return ticks;
  }
  /// Plays the step up to the hold of pass `n` (armed, no finger down).
  void toPass(int n) {
    tapBowl();
    pourPortion();
    dropYeast();
    if (n == 1) return;
    holdTicks(35);
    pourPortion();
    dropYeast();
    if (n == 2) return;
    holdTicks(70);
    tapBowl();
  }
};

TEST_F(Mixer, EachHoldPassTakesItsTicks) {
  struct Case {
    int pass, from, end, ticks;
  };
  const Case cases[] = {{1, 4, 35, 31}, {2, 37, 70, 33}, {3, 73, 106, 33}};
  tapBowl();
  for (const Case& c : cases) {
    if (c.pass < 3) {
      pourPortion();
      dropYeast();
    } else {
      tapBowl();
    }
    ASSERT_TRUE(until([&] { return step()->pass() == c.pass; }, 2000)) << "pass " << c.pass;
    EXPECT_EQ(frame(), c.from) << "pass " << c.pass;
    EXPECT_EQ(holdTicks(c.end), c.ticks) << "pass " << c.pass;
    EXPECT_EQ(step()->pass(), 0) << "pass " << c.pass << " ended";
  }
  EXPECT_EQ(handOvers(), 0);
  advance(1100);
  EXPECT_EQ(handOvers(), 1) << tail();
}

TEST_F(Mixer, TheMixerRunsAndSoundsOnlyInTheThirdPass) {
  struct Case {
    int pass, end;
    bool mixer;
  };
  const Case cases[] = {{1, 35, false}, {2, 70, false}, {3, 106, true}};
  tapBowl();
  for (const Case& c : cases) {
    if (c.pass < 3) {
      pourPortion();
      dropYeast();
    } else {
      tapBowl();
    }
    ASSERT_TRUE(until([&] { return step()->pass() == c.pass; }, 2000));
    press(mixSpot);
    rt.advanceTicks(3);
    EXPECT_EQ(bt()->currentFrame().number(), c.mixer ? 2 : 1) << "pass " << c.pass;
    EXPECT_EQ(recorder->loopId(), c.mixer ? "Mixer" : "") << "pass " << c.pass;
    release(mixSpot);
    EXPECT_EQ(bt()->currentFrame().number(), 1) << "lifted, pass " << c.pass;
    EXPECT_EQ(recorder->loopId(), "") << "lifted, pass " << c.pass;
    // the end comes with the finger still down: the mixer stops and falls silent
    press(mixSpot);
    ASSERT_TRUE(until([&] { return frame() == c.end; }, 3000));
    rt.advanceTicks(2);
    EXPECT_EQ(bt()->currentFrame().number(), 1) << "end of pass " << c.pass;
    EXPECT_EQ(recorder->loopId(), "") << "end of pass " << c.pass;
    release(mixSpot);
  }
}

TEST_F(Mixer, TheBowlTakesATapOnlyWhenTheHandPointsAtIt) {
  tapBowl();
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(bowlArmed()) << "the tap took its listener";
  EXPECT_EQ(sounds("objectPut"), 1);
  for (int end : {35, 70}) {
    pourPortion();
    EXPECT_FALSE(bowlArmed()) << "no tap while items go in";
    dropYeast();
    holdTicks(end);
  }
  EXPECT_TRUE(bowlArmed());
  EXPECT_FALSE(item(2)->visible()) << "the yeast stays in the bowl after its second use";
  auto hand = child("hand_mc");
  EXPECT_DOUBLE_EQ(hand->x(), 280);
  EXPECT_DOUBLE_EQ(hand->y(), 500);
  // the finger that taps stays down: the mixer waits for a new press
  press(centre(*bowl()));
  EXPECT_EQ(frame(), 73);
  advance(300);
  EXPECT_EQ(frame(), 73);
  EXPECT_EQ(bt()->currentFrame().number(), 1);
  release(centre(*bowl()));
  press(mixSpot);
  rt.advanceTicks(2);
  EXPECT_GT(frame(), 73);
}

TEST_F(Mixer, APressInTheFirst100MsDoesNotMix) {
  toPass(1);
  advance(50);
  press(mixSpot);
  rt.advanceTicks(6);
  EXPECT_EQ(frame(), 4);
  release(mixSpot);
  advance(100);
  press({100, 700});  // anywhere on the stage
  rt.advanceTicks(5);
  EXPECT_EQ(frame(), 9);
  release({100, 700});
}

TEST_F(Mixer, TheBottleOpensAFrameAtEachPortion) {
  tapBowl();
  ASSERT_TRUE(waitOffer(1));
  EXPECT_EQ(item(1)->currentFrame().number(), 1);
  const double bottleX = item(1)->x();
  pourPortion();
  EXPECT_EQ(item(1)->currentFrame().number(), 2);
  EXPECT_EQ(sounds("bottleopen"), 1);
  EXPECT_FALSE(obj()->visible()) << "the portion is used up";
  dropYeast();
  holdTicks(35);
  ASSERT_TRUE(waitOffer(1));
  EXPECT_EQ(item(1)->x(), bottleX) << "back in its place";
  EXPECT_EQ(item(1)->currentFrame().number(), 2);
  pourPortion();
  EXPECT_EQ(item(1)->currentFrame().number(), 3);
  ASSERT_TRUE(waitOffer(2));
  EXPECT_EQ(item(2)->currentFrame().number(), 2) << "the yeast comes back as it was left";
}

TEST_F(Mixer, APortionLetGoBesideTheBowlStaysOnTheFinger) {
  tapBowl();
  ASSERT_TRUE(waitOffer(1));
  dragTo(centre(*item(1)), {1150, 150});
  EXPECT_EQ(step()->dummy_mc(), obj());
  EXPECT_EQ(frame(), 2);
  advance(1500);
  EXPECT_EQ(step()->dummy_mc(), obj()) << "still carried";
  // the next release over the bowl is taken
  moveTo(hitCentre());
  press(hitCentre());
  release(hitCentre());
  advance(100);
  EXPECT_EQ(frame(), 3) << tail();
  EXPECT_EQ(step()->dummy_mc(), nullptr);
  EXPECT_EQ(sounds("bottleopen"), 1) << "one portion, one opening";
}

TEST_F(Mixer, TheYeastLetGoBesideTheBowlFliesHomeAndIsOfferedAgain) {
  tapBowl();
  pourPortion();
  ASSERT_TRUE(waitOffer(2));
  const auto home = std::make_pair(item(2)->x(), item(2)->y());
  dragTo(centre(*item(2)), {1150, 150});
  EXPECT_FALSE(offered(*item(2)));
  advance(1100);
  EXPECT_DOUBLE_EQ(item(2)->x(), home.first);
  EXPECT_DOUBLE_EQ(item(2)->y(), home.second);
  EXPECT_TRUE(offered(*item(2)));
  EXPECT_TRUE(item(2)->getChildByName("shadowobj")->visible());
  EXPECT_EQ(frame(), 3);
}

class MixerAtBuild : public Brisko1Fixture {
 protected:
  void SetUp() override {
    Brisko1Fixture::SetUp();
    rt.classes().add<level3>("brisko1.level3");
    toLevel(3, false, 0);
  }
};

TEST_F(MixerAtBuild, TheBowlWaitsHalfASecondForItsFirstTap) {
  auto b = child("bowl");
  EXPECT_FALSE(offered(*b));
  advance(400);
  EXPECT_FALSE(offered(*b));
  advance(150);
  EXPECT_TRUE(offered(*b));
  EXPECT_TRUE(child("hand_mc")->visible());
}

}  // namespace
}  // namespace brisko1_test
