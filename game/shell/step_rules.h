// The tables of the step host: which package each mode plays, which change of step comes before
// each step, and where the game page's more-games button and toggles stand on each step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::shell {

/// Modes 1 to 6: cookie, ice, cake, cupcake, brisko, second brisko.
inline constexpr int kModeCount = 6;

/// The recipe package of a mode ("cookie", "ice", "cake", "cake1", "brisko", "brisko1"); empty
/// for a number outside 1 to 6.
std::string_view packageOf(int mode);

/// The registered class name of a step screen: the package, ".level" and the step number.
std::string stepClassName(int mode, int lev);

/// The last step screen of a mode (the one with the end screen).
int lastStepOf(int mode);

/// How the shell changes from one step screen to the next.
enum class StepChange { InterstitialBreak, NextThenBreak, IrisSwap, CurtainSwap };

std::string_view toString(StepChange change);

/// The change of step before step `newLev` of `mode` (first matching rule; curtain by default).
StepChange changeBefore(int mode, int newLev);

/// Where a button goes when a step screen is built.
struct Placement {
  enum class Kind { Untouched, AtOnce, TweenX };
  Kind kind = Kind::Untouched;
  double x = 0;
  double y = 0;  ///< AtOnce only
  bool operator==(const Placement&) const = default;
};

/// What the game page's toggles do when a step screen is built.
struct TogglePlacement {
  enum class Kind { Untouched, Hidden, AtOnce };
  Kind kind = Kind::Untouched;
  double soundX = 0, soundY = 0;  ///< `sound_mc`
  double muteX = 0, muteY = 0;    ///< `mute_mc`
  bool operator==(const TogglePlacement&) const = default;
};

/// The more-games button and toggles for one step of one mode.
struct PageLayout {
  bool moreVisible = false;
  Placement more;
  TogglePlacement toggles;
  bool operator==(const PageLayout&) const = default;
};

/// The layout `initFun4` applies for step `lev` of `mode`.
PageLayout pageLayoutFor(int mode, int lev);

/// Times of the changes of step, in ms from the hand-over call.
inline constexpr int kHandOverDelayMs = 50;
inline constexpr double kCurtainDownSeconds = 0.5;
inline constexpr int kCurtainHoldMs = 500;
inline constexpr double kCurtainUpSeconds = 1.0;
inline constexpr double kCurtainX = 662, kCurtainDownY = 354, kCurtainUpY = -995;
inline constexpr double kIrisSeconds = 1.0;
inline constexpr int kIrisRemoveMs = 1000;
inline constexpr int kIrisBuildMs = 500;
inline constexpr double kNextSeconds = 1.0;
inline constexpr double kNextX = 1145, kNextY = 680, kNextRestX = 1900;
inline constexpr double kMoreTweenSeconds = 1.0;

}  // namespace game::shell
