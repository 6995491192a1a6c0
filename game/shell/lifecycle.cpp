/*
 * Each call starts from an outcome that keeps the given dialog and asks for nothing, and one
 * switch case then fills in what the input alters. Nothing is remembered between calls: the caller
 * has to pass the returned dialog into the next call and carry out the sound, quit and clear
 * requests itself. The two toString overloads give the enum values fixed names.
 */
#include "game/shell/lifecycle.h"

namespace game::shell {

LifeOutcome decideLifecycle(DialogState state, LifeInput input, LifeFlags flags) {
  LifeOutcome out;
  out.dialog = state;
  switch (input) {
    case LifeInput::Back:
      out.preventDefault = true;
      out.dialog = DialogState::Leave;
      break;
    case LifeInput::Menu:
      out.dialog = DialogState::Leave;
      break;
    // These leave the outcome as it started, so coming back to the front does not close a resume
    // panel; that takes TapResume.
    case LifeInput::Search:
    case LifeInput::DeviceKey:
    case LifeInput::Activate:
      break;
    case LifeInput::OtherKey:
    case LifeInput::Exiting:
      out.sound = SoundAction::Off;
      break;
    case LifeInput::Deactivate:
      // Either flag alone suppresses both effects, so an open leave panel then stays as it is.
      if (!flags.preloaderActive && !flags.chartBoostInterstitial) {
        out.sound = SoundAction::Off;
        out.dialog = DialogState::Resume;
      }
      // One expected trip is exempt, not more.
      out.clearChartBoostInterstitial = flags.chartBoostInterstitial;
      break;
    case LifeInput::TapResume:
      // A tap that arrives after the panel has changed must not switch the sound on.
      if (state == DialogState::Resume) {
        out.dialog = DialogState::Off;
        out.sound = SoundAction::On;
      }
      break;
    case LifeInput::TapYes:
      if (state == DialogState::Leave) out.quit = true;
      break;
    case LifeInput::TapNo:
      if (state == DialogState::Leave) out.dialog = DialogState::Off;
      break;
  }
  return out;
}

std::string_view toString(DialogState state) {
  switch (state) {
    case DialogState::Off:
      return "off";
    case DialogState::Leave:
      return "leave";
    case DialogState::Resume:
      return "resume";
  }
  // Reached only by a value outside the enumerators.
  return "off";
}

std::string_view toString(LifeInput input) {
  switch (input) {
    case LifeInput::Back:
      return "back";
    case LifeInput::Menu:
      return "menu";
    case LifeInput::Search:
      return "search";
    case LifeInput::OtherKey:
      return "other";
    case LifeInput::DeviceKey:
      return "device";
    case LifeInput::Deactivate:
      return "deactivate";
    case LifeInput::Activate:
      return "activate";
    case LifeInput::Exiting:
      return "exiting";
    case LifeInput::TapResume:
      return "tapResume";
    case LifeInput::TapYes:
      return "tapYes";
    case LifeInput::TapNo:
      return "tapNo";
  }
  return "?";
}

}  // namespace game::shell
