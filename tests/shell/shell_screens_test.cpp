// Pictures of the shell's screens for people to look at: set COOKING_SHELL_SCREENSHOTS to a folder
// and run this test; without it the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/platform/length_prefixed.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

class ShellScreens : public ShellFixture {};

// A single shell runs through the whole test, so each picture depends on the state left by the
// calls before it. Moving or dropping a step changes the later pictures too.
TEST_F(ShellScreens, WriteAll) {
  const char* out = std::getenv("COOKING_SHELL_SCREENSHOTS");
  if (!out) GTEST_SKIP() << "COOKING_SHELL_SCREENSHOTS is not set";
  engine::backend::sdl::ScreenshotWriter shots(out, COOKING_ASSET_DIR);
  registerStubs();
  start();
  rt.advanceTicks(60);
  shots.write(rt, "preloader");
  toTitle();
  rt.advanceTicks(2);
  shots.write(rt, "title");
  rt.key(engine::events::Key::Back);
  rt.advanceTicks(1);
  shots.write(rt, "leave_dialog");
  rt.deactivate();
  // Leaving and returning while the leave dialog is still open sets up the resume picture.
  rt.activate();
  rt.advanceTicks(1);
  shots.write(rt, "resume_dialog");
  root->leaveui->handle(game::shell::LifeInput::TapResume);
  game::shell::PrivacyPolicy::INS().show(*root);
  rt.advanceTicks(1);
  shots.write(rt, "privacy_notice");
  game::shell::PrivacyPolicy::INS().hide();
  root->playGameEvt();
  rt.advanceTicks(1);
  shots.write(rt, "mode_select");
  for (int mode = 1; mode <= 6; ++mode) {
    // The pass before left the root on a game page, so the root goes back to the mode choice
    // before the next mode starts.
    root->gotoAndStop("levelslect");
    root->modefun(mode);
    rt.advanceTicks(2);
    shots.write(rt, "gamepage_" + std::to_string(mode));
  }
  // The loop ends with mode 6 in play, so the pictures from here to the Next button belong to that
  // mode, and dis_screen3 is its hint overlay.
  root->removefun4();
  advance(560);
  shots.write(rt, "curtain_down");
  advance(3000);
  auto overlay = root->childAs<Clip>("dis_screen3");
  overlay->gotoAndStop(Frame(1));
  overlay->setVisible(true);
  overlay->findAs<Clip>("pl")->gotoAndPlay(Frame(2));
  rt.advanceTicks(10);
  shots.write(rt, "hint_tilt");
  overlay->setVisible(false);
  root->lev = 10;  // second brisko: the Next button comes before step 11
  root->removefun4();
  advance(1200);
  shots.write(rt, "next_button");
  // The privacy window with a page from its cache, scrolled a little.
  std::string html = "<h1>Privacy policy</h1>";
  // Thirty paragraphs give the drag below a long page to scroll.
  for (int i = 0; i < 30; ++i) {
    html += "<p>We collect no personal data of the player. Paragraph " + std::to_string(i) +
            ", with a <a href=\"https://example.org/\">link</a> and <b>bold</b> words.</p>";
  }
  ASSERT_TRUE(
      engine::platform::writeLengthPrefixedFile(engine::platform::StoragePlace::ApplicationStorage,
                                                game::shell::PrivacyPolicy::kCacheFile, html));
  // The singleton was already used for the notice above; it is reset after the cache file is
  // written, so the next show starts afresh with that file in place.
  game::shell::PrivacyPolicy::resetForTests();
  game::shell::PrivacyPolicy::INS().show(*root);
  rt.pointerDown(600, 500);
  rt.turn();
  rt.pointerMove(600, 400);
  rt.advanceTicks(2);
  rt.pointerUp(600, 400);
  rt.advanceTicks(1);
  shots.write(rt, "privacy_page");
}

}  // namespace
}  // namespace shell_test
