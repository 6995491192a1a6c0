// Pictures of the ice steps at their main moments, drawn by the real renderer on the offscreen
// driver. Written only when ICE_SHOTS names a folder (people look at them); skipped otherwise.
#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/sdl_backend.h"
#include "game/ice/level8.h"
#include "ice_fixture.h"

namespace ice_test {
namespace {

// Plays the ice steps up to chosen moments and writes a picture at each. Each test brings the game
// to a moment with the fixture's gestures, and shot() hands the current runtime to one shared
// writer. Most waits only set up the scene and their results are ignored, so a test can pass
// although a picture shows the wrong moment; what is checked is mainly that the files exist and
// that items are offered in time.
class IcePictures : public IceFixture {
 protected:
  void SetUp() override {
    const char* dirEnv = std::getenv("ICE_SHOTS");
    // The check comes before the fixture's own setup, so a skipped run starts no game and creates
    // no folder.
    if (!dirEnv || !*dirEnv) GTEST_SKIP() << "ICE_SHOTS not set";
    out = dirEnv;
    std::filesystem::create_directories(out);
    IceFixture::SetUp();
  }
  void shot(const std::string& name) {
    // Created at the first shot and kept for the rest of the test, even when the fixture is set up
    // again in between.
    if (!writer)
      writer = std::make_unique<engine::backend::sdl::ScreenshotWriter>(out, COOKING_ASSET_DIR);
    EXPECT_TRUE(std::filesystem::exists(writer->write(rt, name)));
  }
  std::string out;
  std::unique_ptr<engine::backend::sdl::ScreenshotWriter> writer;
};

TEST_F(IcePictures, CuttingBoard) {
  toLevel(2);
  advance(1500);
  shot("ice2_knife_offered");
  tapOn(*child("knife_mc"));
  advance(200);
  rt.pointerMove(700, 420);
  rt.turn();
  shot("ice2_knife_in_hand");
  // A press of 2 is too short and leads to the try-again picture; the cuts below use 4.
  pressFor(700, 520, 2);
  advance(300);
  shot("ice2_try_again");
  for (int i = 0; i < 2; ++i) {
    pressFor(700, 520, 4);
    advance(300);
  }
  shot("ice2_strawberry_cut");
  advance(1500);
  for (int piece = 0; piece < 3; ++piece) {
    until([&] { return child("cheese_mc")->x() > 620 && child("cheese_mc")->x() < 640; });
    // Presses until the piece has moved to x 640. The limit of 12 keeps the test from hanging if
    // it never gets there.
    for (int i = 0; i < 12 && child("cheese_mc")->x() < 640; ++i) {
      pressFor(700, 520, 4);
      advance(300);
    }
    advance(2100);
  }
  until([&] { return child("cheese_mc")->currentFrame().number() == 6; }, 5000);
  advance(1100);
  for (int i = 0; i < 4; ++i) {
    pressFor(700, 520, 4);
    advance(300);
  }
  shot("ice2_banana_cutting");
}

TEST_F(IcePictures, TwoBowls) {
  toLevel(3);
  advance(1500);
  shot("ice3_start");
  tiltPour(1);
  ASSERT_TRUE(waitOffer(5, 3000));
  dropItem(5);
  advance(600);
  advance(150);
  rt.pointerDown(900, 150);
  rt.turn();
  // The finger stays down while the picture is taken, so the mix is caught in motion; the later 20
  // ticks continue the same hold.
  rt.advanceTicks(8);
  shot("ice3_mixing");
  rt.advanceTicks(20);
  rt.pointerUp(900, 150);
  rt.turn();
  ASSERT_TRUE(waitOffer(6, 3000));
  advance(600);
  shot("ice3_second_bowl");
  dropItem(6);
  reading(0.5);
  advance(1600);
  shot("ice3_second_pour");
  advance(3000);
  shot("ice3_closing");
}

TEST_F(IcePictures, PoursAndMix) {
  toLevel(4);
  advance(1500);
  ASSERT_TRUE(waitOffer(1));
  dropItem(1);
  shot("ice4_parked");
  reading(0.5);
  advance(1500);
  shot("ice4_pouring");
  // Restarts the fixture by hand, so that step 6 begins in a fresh game within the same test.
  TearDown();
  SetUp();
  toLevel(6);
  for (int n = 1; n <= 4; ++n) tiltPour(n);
  ASSERT_TRUE(waitOffer(5, 3000));
  shot("ice6_fruit_offered");
  dropItem(5);
  advance(600);
  advance(150);
  rt.pointerDown(900, 150);
  rt.turn();
  rt.advanceTicks(10);
  shot("ice6_mixing");
  rt.pointerUp(900, 150);
  rt.turn();
}

TEST_F(IcePictures, Moulds) {
  toLevel(8);
  advance(1700);
  shot("ice8_first_liquid");
  for (int n = 1; n <= game::ice::level8::kLiquids; ++n) {
    ASSERT_TRUE(waitOffer(n, 5000));
    dragTo(centre(*item(n)), centre(*child("bowl")));
    if (n == 2) shot("ice8_parked");
    reading(0.5);
    advance(1400);
    if (n == 2) shot("ice8_pouring");
    // After the last liquid no further offer comes, so the second condition ends the wait at once.
    until([&] { return offered(*item(n + 1)) || n == game::ice::level8::kLiquids; }, 4000);
  }
  advance(2500);
  shot("ice8_sticks");
  auto sticks = item(11);
  for (int k = 1; k <= 6; ++k) {
    // k from 1 to 6 gives item12 to item17, dropped at x 450 to 950, one per slot.
    auto st = sticks->childAs<Clip>("item" + std::to_string(11 + k));
    until([&] { return offered(*st); }, 2000);
    dragTo(centre(*st), {350.0 + 100 * k, 340});
    if (k == 3) shot("ice8_three_sticks");
  }
  shot("ice8_fridge_waits");
  tapAt(170, 400);
  shot("ice8_fridge_open");
  dragTo(centre(*child("bowl")), {170, 400});
  shot("ice8_tray_inside");
  tapAt(170, 400);
  advance(500);
  shot("ice8_closed");
}

TEST_F(IcePictures, DecorateAndEat) {
  toLevel(9);
  advance(1700);
  shot("ice9_panel");
  // The taps use the same grid as the step 9 tests: y 187 is category 1 and y 253 option 2.
  // Categories 1 to 4 get options 2, 3, 4 and 1 in turn.
  tapAt(90, 187);
  advance(1100);
  tapAt(1196, 253);
  advance(1100);
  shot("ice9_decorating");
  tapAt(90, 317);
  advance(1100);
  tapAt(1196, 383);
  tapAt(90, 447);
  advance(1100);
  tapAt(1196, 513);
  tapAt(90, 577);
  advance(1100);
  tapAt(1196, 123);
  advance(1100);
  shot("ice9_decorated");
  tapOn(*child("done_bt"));
  advance(1100);
  shot("ice9_bite_hint");
  // All three presses lie inside the bite area, at different spots so that the bites show apart;
  // the third one leads to the end screen.
  tapAt(560, 430);
  tapAt(640, 470);
  shot("ice9_two_bites");
  tapAt(600, 520);
  advance(3500);
  shot("ice9_end_screen");
}

}  // namespace
}  // namespace ice_test
