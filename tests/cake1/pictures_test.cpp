// Pictures of the cupcake steps at their main moments, drawn by the real renderer on the
// offscreen driver. Written only when CAKE1_SHOTS names a folder (people look at them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cake1_fixture.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "game/cake1/level1.h"

namespace cake1_test {
namespace {

class StepPictures : public Cake1Fixture {
 protected:
  void SetUp() override {
    const char* dirEnv = std::getenv("CAKE1_SHOTS");
    if (!dirEnv || !*dirEnv) GTEST_SKIP() << "CAKE1_SHOTS not set";
    out = dirEnv;
    std::filesystem::create_directories(out);
    Cake1Fixture::SetUp();
    rt.classes().add<game::cake1::level1>("cake1.level1");
  }
  void shot(const std::string& name) {
    if (!writer)
      writer = std::make_unique<engine::backend::sdl::ScreenshotWriter>(out, COOKING_ASSET_DIR);
    EXPECT_TRUE(std::filesystem::exists(writer->write(rt, name)));
  }
  std::shared_ptr<Clip> part(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(
        std::dynamic_pointer_cast<Clip>(root->bgClip())->find(path));
  }
  std::string out;
  std::unique_ptr<engine::backend::sdl::ScreenshotWriter> writer;
};

TEST_F(StepPictures, EveryStep) {
  toLevel(1);
  advance(2500);
  tapOn(*part("it2"));
  advance(200);
  shot("l1_shop");
  root->lev = 1;
  root->removefun4();
  advance(2200);
  shot("l2_eggs");
  press(centre(*part("egg1")));
  moveTo({700, 420});
  shot("l2_carry");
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
  rt.advanceTicks(40);
  release({640, 100});
  advance(3000);
  press(centre(*part("item2")));
  moveTo(centre(*part("bowl1.bowlhit")));
  shot("l4_spoon");
  release(centre(*part("bowl1.bowlhit")));
  advance(900);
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
