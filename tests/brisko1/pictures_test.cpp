// Pictures of the second brisko's bowl stations at their main moments, drawn by the real renderer
// on the offscreen driver. Written only when BRISKO1_SHOTS names a folder (people look at them).
#include "../recipes/pictures.h"

#include <gtest/gtest.h>

#include "brisko1_fixture.h"

namespace brisko1_test {
namespace {

constexpr char kShots[] = "BRISKO1_SHOTS";

class StationPictures : public recipe_test::PicturesOf<Brisko1Fixture, kShots> {
 protected:
  /// Item `n` on the finger, halfway to the bowl.
  void carry(int n, const char* bowlName = "bowl") {
    ASSERT_TRUE(waitOffer(n));
    const auto from = centre(*item(n));
    const auto to = hitCentre(bowlName);
    press(from);
    moveTo({(from.first + to.first) / 2, (from.second + to.second) / 2});
    advance(100);
  }
};

TEST_F(StationPictures, BottleEggsAndPairs) {
  toLevel(2);
  carry(1);
  shot("l2_carry");
  release(hitCentre());
  advance(300);
  shot("l2_cut");
  toLevel(4);
  dropItem(1);
  ASSERT_TRUE(waitOffer(2));
  carry(2);
  shot("l4_bottle_open");
  release(hitCentre());
  advance(200);
  shot("l4_bottle_parked");
  reading(0.5);
  advance(1300);
  shot("l4_pour");
  toLevel(5);
  carry(1, "bowl1");
  shot("l5_egg_carried");
  release(hitCentre("bowl1"));
  advance(300);
  shot("l5_egg_on_rim");
  reading(0, -0.5, 1);
  advance(100);
  reading(0, -0.5, 1);
  advance(250);
  shot("l5_egg_cracks");
  advance(600);
  ASSERT_TRUE(waitOffer(1));
  carry(1, "bowl1");
  shot("l5_second_egg");
  toLevel(6);
  tiltPour(1);
  advance(1100);
  tiltPour(2);
  advance(2600);
  shot("l6_second_pair");
  tiltPour(3);
  ASSERT_TRUE(waitOffer(4, 1500));
  dropItem(4);
  advance(300);
  shot("l6_hold_hint");
  rt.pointerDown(mixSpot.first, mixSpot.second);
  rt.turn();
  rt.advanceTicks(20);
  shot("l6_mixing");
  rt.pointerUp(mixSpot.first, mixSpot.second);
  rt.turn();
}

}  // namespace
}  // namespace brisko1_test
