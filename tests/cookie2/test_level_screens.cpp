// Pictures of steps 5 to 7 at their main moments, drawn by the real renderer on the offscreen
// driver. Written only when COOKIE2_SHOTS names a folder (people look at them); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cookie2_fixture.h"
#include "engine/backend/sdl/sdl_backend.h"

namespace cookie2_test {
namespace {

using engine::display::Clip;
using engine::display::Frame;

class StepPictures : public Cookie2Fixture {
 protected:
  // The skip comes before the fixture's own SetUp, so an ordinary run neither creates the folder
  // nor sets up the game; GTEST_SKIP returns here and the test body is not run.
  void SetUp() override {
    const char* dirEnv = std::getenv("COOKIE2_SHOTS");
    if (!dirEnv || !*dirEnv) GTEST_SKIP() << "COOKIE2_SHOTS not set";
    out = dirEnv;
    std::filesystem::create_directories(out);
    Cookie2Fixture::SetUp();
  }
  void shot(const std::string& name) {
    // Made at the first picture and kept for the rest of the test.
    if (!writer)
      writer = std::make_unique<engine::backend::sdl::ScreenshotWriter>(out, COOKING_ASSET_DIR);
    const std::string path = writer->write(rt, name);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  void press(double x, double y) {
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  std::string out;
  std::unique_ptr<engine::backend::sdl::ScreenshotWriter> writer;
};

TEST_F(StepPictures, OvenBaking) {
  toLateStep(5);
  auto s = step<game::cookie::level5>();
  auto oven = s->childAs<game::kit::OvenClip>("ovan");
  advance(2600);
  shot("oven_offer");
  tapObj(*oven->getChildByName("hit"));
  advance(2000);
  auto target = centre(*oven->getChildByName("bowlhit"));
  dragTo(*s->getChildByName("item1"), target.x, target.y);
  tapObj(*oven->getChildByName("hit"));
  advance(500);
  tapObj(*oven->getChildByName("hit1"));
  advance(1500);
  shot("oven_baking");
}

TEST_F(StepPictures, CarryOut) {
  toLateStep(6);
  auto s = step<game::cookie::level6>();
  advance(1600);
  auto bowl = s->childAs<Clip>("bowl");
  auto at = centre(*bowl->getChildByName("bowlhit"));
  dragTo(*s->getChildByName("item2"), at.x, at.y);
  rt.advanceTicks(6);
  shot("carry_out_dip");
  rt.advanceTicks(20);
  tapAt(at.x, at.y);
  rt.pointerMove(800, 420);
  rt.advanceTicks(2);
  shot("carry_out_result");
}

TEST_F(StepPictures, DecoratedBittenAndEnd) {
  toLateStep(7);
  auto s = step<game::cookie::level7>();
  advance(1600);
  shot("serve_choose");
  tapObj(*s->getChildByName("cup2"));
  advance(3100);
  // Category, then option. By the rule checked in the ServeStep tests an option of category 3 sets
  // layer 2 back to frame 1, so the picture shows the choices of categories 1 and 3 only.
  for (auto [k, j] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 3}}) {
    tapObj(*s->find("panel.c" + std::to_string(k)));
    advance(1100);
    tapObj(*s->find("panel1.c" + std::to_string(j)));
  }
  advance(1100);
  shot("serve_decorated");
  tapObj(*s->getChildByName("done_bt"));
  advance(1600);
  // The three presses of this test, at x 690, 500 and 850, lie in the biting band from 400 to 900;
  // one outside would not count and the end screen would not come.
  press(690, 230);
  advance(100);
  shot("serve_bitten");
  press(500, 420);
  press(850, 440);
  // Covers the 800 ms from the last bite to the end screen and the time its buttons take to
  // arrive.
  advance(2500);
  shot("end_screen");
}

}  // namespace
}  // namespace cookie2_test
