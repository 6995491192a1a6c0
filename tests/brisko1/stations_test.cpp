// The second brisko's bowl stations of steps 2, 4, 5 and 6 in the real shell: the single drop,
// the bottle that opens when taken and closes after a miss, four eggs of two shakes each with the
// shake detector's strict bounds, the pair swap and the silent hold of 39 ticks.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "brisko1_fixture.h"
#include "game/kit/Station.h"
#include "tests/engine/case_name.h"

namespace brisko1_test {
namespace {

using game::kit::Station;

class Stations : public Brisko1Fixture {
 protected:
  std::shared_ptr<Station> station() const { return stepAs<Station>(); }
  std::shared_ptr<Clip> overlay() const { return root->findAs<Clip>("dis_screen3"); }
  int itemFrame(int n) const { return item(n)->currentFrame().number(); }
  int loops() const { return int(log.find({"\"ev\":\"sound\"", "\"loop\":true"}).size()); }
  /// Carries item `n` off every target and lets go: it flies home and is offered again.
  void miss(int n) { dragTo(centre(*item(n)), {640, 90}); }
};

// Step 2 with and without readings: the drop plays the bowl to 14 with the knife's sound, the
// butter flies home used and the hand-over follows 1000 ms after it is home, once.
class SingleDrop : public Stations, public ::testing::WithParamInterface<bool> {};

TEST_P(SingleDrop, DropCutHomeThenHandOver) {
  rt.accelerometer().setSupported(GetParam());
  toLevel(2);
  ASSERT_TRUE(waitOffer(1));
  const double homeX = item(1)->x();
  miss(1);
  advance(1100);
  ASSERT_TRUE(waitOffer(1)) << "offered again after a miss";
  dropItem(1);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 14);
  EXPECT_EQ(sounds("cut"), 1);
  EXPECT_EQ(itemFrame(1), 2);
  advance(1000);
  EXPECT_EQ(item(1)->x(), homeX);
  EXPECT_TRUE(item(1)->getChildByName("shadowobj")->visible());
  EXPECT_FALSE(offered(*item(1)));
  advance(900);
  EXPECT_EQ(handOvers(), 0);
  advance(300);
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Readings, SingleDrop, ::testing::Values(true, false));

// Step 4's bottle: "bottleopen" and frame 2 at every take, closed again once home after a miss;
// the sugar and the bottle are used up in the bowl (nothing comes back) and the step hands over
// 1000 ms after the pour.
TEST_F(Stations, BottleOpensAtEveryTakeAndClosesAfterAMiss) {
  toLevel(4);
  ASSERT_TRUE(waitOffer(1));
  dropItem(1);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 2);
  ASSERT_TRUE(waitOffer(2, 1000)) << "the bottle slides in and is offered";
  EXPECT_FALSE(item(1)->visible()) << "the sugar is used up";
  EXPECT_FALSE(station()->getChildByName("stop_mc")->visible());
  rt.pointerDown(centre(*item(2)).first, centre(*item(2)).second);
  rt.turn();
  EXPECT_EQ(sounds("bottleopen"), 1);
  EXPECT_EQ(itemFrame(2), 2);
  rt.pointerUp(640, 90);
  rt.turn();
  advance(1100);
  EXPECT_EQ(itemFrame(2), 1) << "home closed";
  ASSERT_TRUE(waitOffer(2));
  dropItem(2);
  EXPECT_EQ(sounds("bottleopen"), 2);
  EXPECT_EQ(itemFrame(2), 2) << "open at the pour spot";
  reading(0.5);
  advance(1100);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 49);
  EXPECT_FALSE(item(2)->visible()) << "the bottle is used up";
  advance(900);
  EXPECT_EQ(handOvers(), 0);
  advance(200);
  EXPECT_EQ(handOvers(), 1);
}

// The tilt window is strict on both sides: 0.3 and 0.7 start no turn, nor does anything above.
class TiltBounds : public Stations, public ::testing::WithParamInterface<double> {};

TEST_P(TiltBounds, NoTurn) {
  toLevel(6);
  ASSERT_TRUE(waitOffer(1));
  dropItem(1);
  reading(GetParam());
  advance(1200);
  EXPECT_FALSE(station()->accVar);
  EXPECT_EQ(frame(), 1);
  EXPECT_TRUE(item(1)->visible());
}

INSTANTIATE_TEST_SUITE_P(Readings, TiltBounds, ::testing::Values(0.3, 0.7, 0.9, 0.29));

struct ShakeCase {
  const char* name;
  std::vector<std::vector<double>> readings;  ///< x, y, z each
  bool completes;
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
};

// Step 5's detector on an egg waiting at the rim: which readings make a whole shake.
class ShakeReadings : public Stations, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeReadings, CompleteAShakeOrNot) {
  const ShakeCase c = GetParam();
  toLevel(5);
  ASSERT_TRUE(waitOffer(1));
  dropItem(1, "bowl1");
  ASSERT_TRUE(overlay()->visible());
  EXPECT_EQ(overlay()->currentFrame().number(), 2);
  for (const auto& r : c.readings) reading(r[0], r[1], r[2]);
  advance(200);
  EXPECT_EQ(frame("bowl1"), c.completes ? 2 : 1);
  EXPECT_EQ(child("obj")->visible(), !c.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShakeReadings,
    ::testing::Values(ShakeCase{"y of -0.5 alone", {{0, -0.5, 1}}, true},
                      ShakeCase{"z just below -0.2 alone", {{0, 1, -0.21}}, true},
                      ShakeCase{"x of 0.2 then -0.2 exactly", {{0.2, 1, 1}, {-0.2, 1, 1}}, false},
                      ShakeCase{"x of 0.5 then -0.5", {{0.5, 1, 1}, {-0.5, 1, 1}}, true},
                      ShakeCase{"y of 0.1: one half only", {{0, 0.1, 1}}, false},
                      ShakeCase{"at rest", {{0, 1, 1}, {0, 1, 1}}, false}),
    cooking::test::CaseName{});

// Four eggs of two shakes each: the tray shows one egg fewer per take, the egg bowl rests at
// 17, 34, 51 and 71 with the egg's sound in each, the first egg is carried upright and the later
// ones keep the egg's turn; after the fourth the tray is not offered and the step hands over.
TEST_F(Stations, FourEggsOfTwoShakes) {
  toLevel(5);
  const int rests[] = {17, 34, 51, 71}, stops[] = {2, 19, 36, 53};
  for (int egg = 0; egg < 4; ++egg) {
    ASSERT_TRUE(waitOffer(1)) << "egg " << egg + 1;
    rt.pointerDown(centre(*item(1)).first, centre(*item(1)).second);
    rt.turn();
    EXPECT_EQ(itemFrame(1), egg + 2);
    EXPECT_EQ(child("obj")->rotation(), egg == 0 ? 0 : -120);
    rt.pointerUp(640, 90);  // beside the egg bowl: the egg stays on the finger
    rt.turn();
    EXPECT_TRUE(child("obj")->visible());
    dragTo({640, 90}, hitCentre("bowl1"));
    EXPECT_EQ(child("obj")->rotation(), -120);
    reading(0, -0.5, 1);
    ASSERT_TRUE(waitStopped("bowl1"));
    EXPECT_EQ(frame("bowl1"), stops[egg]);
    reading(0, -0.5, 1);
    ASSERT_TRUE(waitStopped("bowl1"));
    EXPECT_EQ(frame("bowl1"), rests[egg]);
    EXPECT_EQ(sounds("egg"), egg + 1);
  }
  advance(500);
  EXPECT_FALSE(offered(*item(1)));
  EXPECT_EQ(itemFrame(1), 5);
  advance(600);
  EXPECT_EQ(handOvers(), 1);
}

// Step 6 whole: the second pour is offered the moment the first is home, the pair goes and the
// next pair comes in turn, the bottle is shown closed as used, the butter's hold is silent and
// takes exactly 39 ticks, and the hand-over follows 1000 ms after the butter is home.
TEST_F(Stations, PairsBottleAndASilentHold) {
  toLevel(6);
  tiltPour(1);
  EXPECT_EQ(frame(), 40);
  advance(1000);
  const double secondX = item(2)->x();
  ASSERT_TRUE(waitOffer(2, 100)) << "offered at once";
  EXPECT_EQ(item(2)->x(), secondX);
  tiltPour(2);
  EXPECT_EQ(frame(), 75);
  ASSERT_TRUE(waitOffer(3, 4000));
  EXPECT_FALSE(item(1)->visible());
  EXPECT_FALSE(item(2)->visible());
  EXPECT_FALSE(station()->getChildByName("stop_mc")->visible());
  EXPECT_TRUE(item(4)->visible()) << "the second of the pair came in too";
  tiltPour(3);
  EXPECT_EQ(frame(), 105);
  EXPECT_EQ(sounds("bottleopen"), 1);
  EXPECT_EQ(itemFrame(3), 1) << "shown closed as used";
  ASSERT_TRUE(waitOffer(4, 1200));
  dropItem(4);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 107);
  EXPECT_EQ(overlay()->currentFrame().number(), 5);
  const int loopsBefore = loops();
  advance(150);
  rt.pointerDown(mixSpot.first, mixSpot.second);
  rt.turn();
  rt.advanceTicks(38);
  EXPECT_EQ(frame(), 145);
  rt.advanceTicks(1);
  EXPECT_EQ(frame(), 146);
  rt.advanceTicks(5);
  EXPECT_EQ(frame(), 146);
  rt.pointerUp(mixSpot.first, mixSpot.second);
  rt.turn();
  EXPECT_EQ(loops(), loopsBefore) << "the hold is silent";
  EXPECT_FALSE(overlay()->visible());
  advance(1000);
  EXPECT_EQ(itemFrame(4), 2);
  EXPECT_TRUE(item(3)->visible());
  EXPECT_TRUE(item(4)->visible());
  advance(1100);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace brisko1_test
