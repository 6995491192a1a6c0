// The leave and resume dialogs on the running shell: every life-cycle input in every situation,
// with the dialog shown and whether the music plays afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using engine::events::Key;
using game::shell::DialogState;

// The enumerator order has to match the name arrays below, which are indexed by the enum's number.
// A new value needs its text at the same position and its own case in enter() or send().
enum class Situation { Title, Step, Leave, Resume, Preloader, InterstitialWait, EndScreen };
enum class Input { Back, Menu, Search, Other, Deactivate, Activate };

const char* name(Situation s) {
  const char* names[] = {"title", "step", "leave", "resume", "preloader", "interstitial", "end"};
  return names[int(s)];
}
const char* name(Input i) {
  const char* names[] = {"back", "menu", "search", "other", "deactivate", "activate"};
  return names[int(i)];
}

// enter() brings a started shell into one situation and send() gives it one input. enter() uses
// send() itself, so both dialogs are opened by the same path that the rows test.
class ShellDialogs : public ShellFixture {
 protected:
  void enter(Situation s) {
    registerStubs();
    // Ads are supported only where the situation depends on them. Without them a tap on Play goes
    // straight to the mode select, and there would be no wait to test.
    start(/*supportedAds=*/s == Situation::InterstitialWait || s == Situation::EndScreen);
    switch (s) {
      case Situation::Preloader:
        rt.advanceTicks(10);
        break;
      case Situation::Title:
        toTitle();
        // The title's set-up, which starts the music, needs a frame tick after the label is
        // reached.
        rt.advanceTicks(1);
        break;
      case Situation::Step:
        toStep(1);
        break;
      case Situation::Leave:
        toTitle();
        rt.advanceTicks(1);
        send(Input::Back);
        break;
      case Situation::Resume:
        toTitle();
        rt.advanceTicks(1);
        // The dialog opens on the way out, not on the return. Coming back leaves it up with the
        // music still silent, which is the state the Resume rows start from.
        send(Input::Deactivate);
        send(Input::Activate);
        break;
      case Situation::InterstitialWait:
        toTitle();
        rt.advanceTicks(1);
        // The fake wrapper holds the request until a test calls answer(). Nothing here does, so
        // the wait lasts as long as the row.
        tapOn("play_btn");
        break;
      case Situation::EndScreen:
        toStep(1);
        root->chartBoostInterstitial = true;  // what an end screen sets with the ads supported
        break;
    }
  }
  void send(Input i) {
    switch (i) {
      case Input::Back:
        rt.key(Key::Back);
        break;
      case Input::Menu:
        rt.key(Key::Menu);
        break;
      case Input::Search:
        rt.key(Key::Search);
        break;
      case Input::Other:
        rt.key(Key::Other, 'a');
        break;
      case Input::Deactivate:
        rt.deactivate();
        break;
      case Input::Activate:
        rt.activate();
        break;
    }
    rt.turn();
  }
};

// Seven situations times six inputs give 42 rows, each with its own root but all on one runtime,
// whose clock runs on from row to row. Title with Other, for example, expects no dialog and yet
// silence afterwards.
TEST_F(ShellDialogs, LifecycleTable) {
  struct Row {
    Situation situation;
    Input input;
    DialogState dialog;
    bool musicAfter;
  };
  using S = Situation;
  using I = Input;
  using D = DialogState;
  // Music plays on the title and in a step; it is silent in the preloader (not started yet),
  // during the interstitial wait (switched off) and after the resume dialog's trip out.
  const std::vector<Row> rows = {
      {S::Title, I::Back, D::Leave, true},
      {S::Title, I::Menu, D::Leave, true},
      {S::Title, I::Search, D::Off, true},
      {S::Title, I::Other, D::Off, false},
      {S::Title, I::Deactivate, D::Resume, false},
      {S::Title, I::Activate, D::Off, true},
      {S::Step, I::Back, D::Leave, true},
      {S::Step, I::Menu, D::Leave, true},
      {S::Step, I::Search, D::Off, true},
      {S::Step, I::Other, D::Off, false},
      {S::Step, I::Deactivate, D::Resume, false},
      {S::Step, I::Activate, D::Off, true},
      {S::Leave, I::Back, D::Leave, true},
      {S::Leave, I::Menu, D::Leave, true},
      {S::Leave, I::Search, D::Leave, true},
      {S::Leave, I::Other, D::Leave, false},
      {S::Leave, I::Deactivate, D::Resume, false},
      {S::Leave, I::Activate, D::Leave, true},
      {S::Resume, I::Back, D::Leave, false},
      {S::Resume, I::Menu, D::Leave, false},
      {S::Resume, I::Search, D::Resume, false},
      {S::Resume, I::Other, D::Resume, false},
      {S::Resume, I::Deactivate, D::Resume, false},
      {S::Resume, I::Activate, D::Resume, false},
      {S::Preloader, I::Back, D::Leave, false},
      {S::Preloader, I::Menu, D::Leave, false},
      {S::Preloader, I::Search, D::Off, false},
      {S::Preloader, I::Other, D::Off, false},
      {S::Preloader, I::Deactivate, D::Off, false},
      {S::Preloader, I::Activate, D::Off, false},
      {S::InterstitialWait, I::Back, D::Leave, false},
      {S::InterstitialWait, I::Menu, D::Leave, false},
      {S::InterstitialWait, I::Search, D::Off, false},
      {S::InterstitialWait, I::Other, D::Off, false},
      {S::InterstitialWait, I::Deactivate, D::Off, false},
      {S::InterstitialWait, I::Activate, D::Off, false},
      {S::EndScreen, I::Back, D::Leave, true},
      {S::EndScreen, I::Menu, D::Leave, true},
      {S::EndScreen, I::Search, D::Off, true},
      {S::EndScreen, I::Other, D::Off, false},
      {S::EndScreen, I::Deactivate, D::Off, true},
      {S::EndScreen, I::Activate, D::Off, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(name(row.situation)) + " / " + name(row.input));
    // gtest has already run SetUp once and will run TearDown again after the loop. Both can be
    // repeated: SetUp builds the folder and the sound system anew, and TearDown skips a root that
    // is gone.
    SetUp();
    enter(row.situation);
    // Read before the input because the starting value depends on the situation: enter() sets it
    // for EndScreen.
    const bool exemptBefore = root->chartBoostInterstitial;
    send(row.input);
    EXPECT_EQ(root->leaveui->state(), row.dialog);
    EXPECT_EQ(root->leaveui->resumeOn, row.dialog == D::Resume);
    EXPECT_EQ(!music().empty(), row.musicAfter);
    // EndScreen shows what the flag does: it starts true, so the trip out opens no dialog and
    // leaves the music on, and afterwards it is false.
    if (row.input == I::Deactivate) {
      EXPECT_FALSE(root->chartBoostInterstitial) << "a trip out clears the exemption";
      if (row.situation == S::InterstitialWait || row.situation == S::Preloader) {
        EXPECT_TRUE(root->preloaderActive);
      }
    } else {
      EXPECT_EQ(root->chartBoostInterstitial, exemptBefore);
    }
    TearDown();
    // The root is destroyed by now, so the old shell does not react to this activation. Without it
    // the row after Title / Deactivate would start in the background.
    if (!rt.active()) {  // the next row starts in the foreground
      rt.activate();
      rt.turn();
    }
  }
}

TEST_F(ShellDialogs, ResumeTapBringsMusicBackAndNoClosesLeave) {
  enter(Situation::Step);
  send(Input::Deactivate);
  send(Input::Activate);
  ASSERT_EQ(root->leaveui->state(), DialogState::Resume);
  auto panel = root->leaveui->getChildByName("resume_ui");
  auto b = panel->getBounds(nullptr);
  // tapOn() looks only among the root's own children, so objects inside the dialog are tapped at
  // the centre of their bounds.
  tapAt(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_EQ(root->leaveui->state(), DialogState::Off);
  EXPECT_EQ(music(), "soundbg3");
  // Back, then No: the dialog closes and the sound stays as it was.
  send(Input::Back);
  auto no = root->leaveui->findAs<engine::display::DisplayObject>("leave_ui.leaveui_no");
  ASSERT_TRUE(no);
  b = no->getBounds(nullptr);
  tapAt(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_EQ(root->leaveui->state(), DialogState::Off);
  EXPECT_EQ(quits, 0);
  send(Input::Menu);
  auto yes = root->leaveui->findAs<engine::display::DisplayObject>("leave_ui.leaveui_yes");
  b = yes->getBounds(nullptr);
  tapAt(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_EQ(quits, 1);
}

TEST_F(ShellDialogs, GeometryAndBanner) {
  enter(Situation::Title);
  auto& ui = *root->leaveui;
  EXPECT_EQ(ui.dialogWidth(), 1152);
  EXPECT_EQ(ui.dialogHeight(), 694);
  send(Input::Back);
  // The margins are equal in an area of 1280 by 768: 64 + 1152 + 64 = 1280 and 37 + 694 + 37 =
  // 768.
  EXPECT_DOUBLE_EQ(ui.x(), 64);
  EXPECT_DOUBLE_EQ(ui.y(), 37);
  auto banner = log.find({"\"ev\":\"banner\""});
  ASSERT_EQ(banner.size(), 1u);
  // The opening quote in the search text keeps x from matching cx. stod stops at the first
  // character after the number, so the line needs no JSON parser.
  auto number = [&](const char* key) {
    const std::string k = std::string("\"") + key + "\":";
    return std::stod(banner[0].substr(banner[0].find(k) + k.size()));
  };
  const std::vector<std::pair<const char*, double>> want = {
      {"x", 208.8}, {"y", 416.4},  {"width", 726.2}, {"height", 244.9}, {"cx", 58.1},
      {"cy", 10.9}, {"cw", 657.2}, {"ch", 225.0},    {"thumb", 213.3}};
  for (const auto& [key, value] : want) EXPECT_NEAR(number(key), value, 0.05) << key;
}

// Two trips out from an end screen: the first is exempt, the second opens the resume dialog.
TEST_F(ShellDialogs, EndScreenExemptsOneTrip) {
  enter(Situation::EndScreen);
  send(Input::Deactivate);
  send(Input::Activate);
  EXPECT_EQ(root->leaveui->state(), DialogState::Off);
  send(Input::Deactivate);
  EXPECT_EQ(root->leaveui->state(), DialogState::Resume);
}

// Volume and media keys belong to the device: they never reach the game as keys.
TEST(ShellKeys, DeviceKeysDoNotReachTheGame) {
  using engine::backend::sdl::gameKeyOf;
  // Taking these for Key::Other would silence the music whenever the player changes the volume, as
  // the Other rows of the table show.
  for (SDL_Keycode k : {SDLK_VOLUMEUP, SDLK_VOLUMEDOWN, SDLK_MUTE, SDLK_AUDIOPLAY, SDLK_AUDIONEXT,
                        SDLK_AUDIOMUTE}) {
    EXPECT_FALSE(gameKeyOf(k).has_value()) << k;
  }
  EXPECT_EQ(gameKeyOf(SDLK_AC_BACK), Key::Back);
  EXPECT_EQ(gameKeyOf(SDLK_a), Key::Other);
}

}  // namespace
}  // namespace shell_test
