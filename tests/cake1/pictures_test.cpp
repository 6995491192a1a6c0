// Pictures of the cupcake steps at their main moments, drawn by the real renderer on the
// offscreen driver. Written only when CAKE1_SHOTS names a folder (people look at them).
#include "../recipes/pictures.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"
#include "game/cake1/level1.h"

namespace cake1_test {
namespace {

// One long test plays the steps in order on a single shell and takes a picture at each chosen
// moment, so every picture depends on the input and waiting time before it.
constexpr char kShots[] = "CAKE1_SHOTS";

class StepPictures : public recipe_test::PicturesOf<Cake1Fixture, kShots> {
 protected:
  void SetUp() override {
    PicturesOf::SetUp();
    // A skip raised in the base set-up returns only from that function, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    rt.classes().add<game::cake1::level1>("cake1.level1");
  }
  // Searches from the current background clip on each call, so the same paths work after a change
  // of step. The path must name a Clip there, since callers dereference the result directly.
  std::shared_ptr<Clip> part(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(
        std::dynamic_pointer_cast<Clip>(root->bgClip())->find(path));
  }
};

TEST_F(StepPictures, EveryStep) {
  toLevel(1);
  advance(2500);
  tapOn(*part("it2"));
  advance(200);
  shot("l1_shop");
  // Setting lev to 1 makes the shell go on to step 2; later jumps do the same, so a step may be
  // left unfinished, as step 4 is after one cup.
  root->lev = 1;
  root->removefun4();
  advance(2200);
  shot("l2_eggs");
  press(centre(*part("egg1")));
  moveTo({700, 420});
  shot("l2_carry");
  // This move already drops the egg; the release only lifts the finger.
  moveTo(centre(*part("egghit")));
  release(centre(*part("egghit")));
  advance(500);
  shot("l2_crack");
  root->lev = 3;
  root->removefun4();
  advance(5000);
  shot("l4_tin");
  dragTo(centre(*part("item1")), centre(*part("box.boxhit")));
  advance(150);
  press({640, 100});
  rt.advanceTicks(25);
  shot("l4_spray");
  // With the 25 ticks before the picture this makes 65, more than the 59 the spray needs.
  rt.advanceTicks(40);
  release({640, 100});
  advance(3000);
  press(centre(*part("item2")));
  moveTo(centre(*part("bowl1.bowlhit")));
  shot("l4_spoon");
  release(centre(*part("bowl1.bowlhit")));
  advance(900);
  // No new press is needed, because the spoon stays on the finger after the scoop.
  moveTo(centre(*part("box.c2.hit")));
  release(centre(*part("box.c2.hit")));
  advance(300);
  shot("l4_fill");
  root->lev = 4;
  root->removefun4();
  advance(3000);
  shot("l5_oven");
  tapOn(*part("ovan.hit"));
  rt.advanceTicks(1);
  press(centre(*part("item1")));
  moveTo(centre(*part("ovan.bowlhit")));
  shot("l5_carry");
  release(centre(*part("ovan.bowlhit")));
  advance(500);
  tapOn(*part("ovan.hit"));
  rt.advanceTicks(1);
  tapOn(*part("ovan.hit1"));
  advance(2000);
  shot("l5_baking");
  // 6500 ms in all outlasts the countdown, which ends after 20 steps of 300 ms; the door then
  // opens only after the switch-off.
  advance(4500);
  tapOn(*part("ovan.hit121"));
  tapOn(*part("ovan.hit"));
  advance(100);
  press(centre(*part("ovan.item2")));
  moveTo({700, 500});
  shot("l5_takeout");
  moveTo(centre(*part("ovan.place")));
  release(centre(*part("ovan.place")));
  advance(100);
  shot("l5_placed");
  root->lev = 6;
  root->removefun4();
  advance(4000);
  shot("l7_blender");
  dragTo(centre(*part("item2")), centre(*part("bowl.bowlhit")));
  advance(400);
  shot("l7_tapstop");
  root->lev = 7;
  root->removefun4();
  advance(2500);
  tapOn(*part("panel.c2"));
  advance(600);
  shot("l8_options");
  tapOn(*part("panel1.c2"));
  advance(2100);
  shot("l8_decorated");
  tapOn(*part("done_bt"));
  advance(3000);
  shot("l8_end");
}

}  // namespace
}  // namespace cake1_test
