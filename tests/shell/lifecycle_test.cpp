/*
 * Checks decideLifecycle as a plain function: a dialog state, an input and two flags go in, and
 * the next dialog, a sound action and the clear, prevent and quit marks come out. The first test
 * crosses eight situations with eight inputs, adds four dialog taps and runs the resulting 68 rows
 * through one loop. The second feeds the outcome of one call into the next, as a caller that keeps
 * the state must do.
 */
#include "game/shell/lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::shell {
namespace {

// Every lifecycle input in every situation the dialog can meet. "title" and "step" are the same
// for the dialog (it is off, no flag set); the preloader and an interstitial wait both set
// preloaderActive; the end-screen exemption is chartBoostInterstitial.
TEST(Lifecycle, DecisionTable) {
  using D = DialogState;
  using I = LifeInput;
  using S = SoundAction;
  const LifeFlags none{}, preloader{true, false}, exempt{false, true}, both{true, true};
  struct Row {
    const char* situation;
    D state;
    LifeFlags flags;
    I input;
    D dialog;
    S sound;
    // Defaults to false, so only the Deactivate rows have to state it.
    bool clearsExempt = false;
  };
  std::vector<Row> rows;
  struct Situation {
    const char* name;
    D state;
    LifeFlags flags;
  };
  const std::vector<Situation> situations = {
      {"title", D::Off, none},          {"step", D::Off, none},
      {"leave", D::Leave, none},        {"resume", D::Resume, none},
      {"preloader", D::Off, preloader}, {"interstitial", D::Off, preloader},
      {"endscreen", D::Off, exempt},    {"exempt+wait", D::Off, both},
  };
  for (const Situation& s : situations) {
    // Either flag is enough to let a trip to the background pass without the resume dialog.
    const bool exemptTrip = s.flags.preloaderActive || s.flags.chartBoostInterstitial;
    // Back and Menu lead to the leave dialog even from Resume; they differ only in preventDefault,
    // checked in the loop below.
    rows.push_back({s.name, s.state, s.flags, I::Back, D::Leave, S::None});
    rows.push_back({s.name, s.state, s.flags, I::Menu, D::Leave, S::None});
    rows.push_back({s.name, s.state, s.flags, I::Search, s.state, S::None});
    // An unlisted key turns the sound off but leaves the dialog as it was, unlike Search and
    // DeviceKey, which change neither.
    rows.push_back({s.name, s.state, s.flags, I::OtherKey, s.state, S::Off});
    rows.push_back({s.name, s.state, s.flags, I::DeviceKey, s.state, S::None});
    rows.push_back({s.name, s.state, s.flags, I::Activate, s.state, S::None});
    rows.push_back({s.name, s.state, s.flags, I::Exiting, s.state, S::Off});
    // From the title this gives Resume and sound off. With the preloader flag alone nothing
    // changes, and no clearing is asked for. With chartBoostInterstitial set the dialog and sound
    // also stay, but the flag is to be cleared, even when both flags are set.
    rows.push_back({s.name, s.state, s.flags, I::Deactivate, exemptTrip ? s.state : D::Resume,
                    exemptTrip ? S::None : S::Off, s.flags.chartBoostInterstitial});
  }
  // A tap counts only in its own dialog: TapResume does nothing in Leave, and TapNo does nothing
  // when the dialog is off.
  rows.push_back({"resume", D::Resume, none, I::TapResume, D::Off, S::On});
  rows.push_back({"leave", D::Leave, none, I::TapResume, D::Leave, S::None});
  rows.push_back({"leave", D::Leave, none, I::TapNo, D::Off, S::None});
  rows.push_back({"off", D::Off, none, I::TapNo, D::Off, S::None});

  for (const Row& row : rows) {
    const LifeOutcome out = decideLifecycle(row.state, row.input, row.flags);
    SCOPED_TRACE(std::string(row.situation) + " / " + std::string(toString(row.input)));
    EXPECT_EQ(out.dialog, row.dialog);
    EXPECT_EQ(out.sound, row.sound);
    EXPECT_EQ(out.clearChartBoostInterstitial, row.clearsExempt);
    EXPECT_EQ(out.preventDefault, row.input == I::Back);
    EXPECT_FALSE(out.quit);
  }
  // TapYes stays out of the table because the loop expects quit to be false for each row.
  EXPECT_TRUE(decideLifecycle(D::Leave, I::TapYes, none).quit);
  EXPECT_FALSE(decideLifecycle(D::Resume, I::TapYes, none).quit);
}

// Two trips to the background from an end screen: the first is exempt, the second opens resume.
TEST(Lifecycle, OneExemptTrip) {
  LifeFlags flags{false, true};
  LifeOutcome first = decideLifecycle(DialogState::Off, LifeInput::Deactivate, flags);
  EXPECT_EQ(first.dialog, DialogState::Off);
  // The outcome only asks for the clearing; the caller has to do it, or the second trip would be
  // exempt too.
  if (first.clearChartBoostInterstitial) flags.chartBoostInterstitial = false;
  LifeOutcome second = decideLifecycle(first.dialog, LifeInput::Deactivate, flags);
  EXPECT_EQ(second.dialog, DialogState::Resume);
  EXPECT_EQ(second.sound, SoundAction::Off);
}

}  // namespace
}  // namespace game::shell
