// The decisions of the leave and resume dialogs as one pure table: what a key, a trip to the
// background or a tap does to the dialog and to the sound, given the root's exemption flags.
#pragma once

#include <string_view>

namespace game::shell {

/// Which panel of the dialog is on the stage.
enum class DialogState { Off, Leave, Resume };

/// What reaches the dialog. DeviceKey stands for the device's volume and media keys, which
/// leave the game's sound alone.
enum class LifeInput {
  Back,
  Menu,
  Search,
  OtherKey,
  DeviceKey,
  Deactivate,
  Activate,
  Exiting,
  TapResume,
  TapYes,
  TapNo
};

enum class SoundAction { None, Off, On };

/// The root's flags that exempt a trip to the background from the resume dialog.
struct LifeFlags {
  bool preloaderActive = false;
  bool chartBoostInterstitial = false;
};

struct LifeOutcome {
  DialogState dialog = DialogState::Off;
  SoundAction sound = SoundAction::None;
  bool clearChartBoostInterstitial = false;
  bool preventDefault = false;  ///< keep the platform from closing the app on back
  bool quit = false;
  bool operator==(const LifeOutcome&) const = default;
};

/// The outcome of `input` in `state`. Taps on a panel that is not shown change nothing.
LifeOutcome decideLifecycle(DialogState state, LifeInput input, LifeFlags flags);

std::string_view toString(DialogState state);
std::string_view toString(LifeInput input);

}  // namespace game::shell
