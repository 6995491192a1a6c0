// The end screen of a recipe's last step: a table of entrances (parts that slide, fade, scale or
// show, at once, after a delay or when another has arrived), the page's buttons set, the Again
// button and the screen's own more-games button armed, and the end-screen advertising, all through
// the host. The step decides when it begins (`show()`); a last step never hands over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// One part that moves: slides to x and/or y, fades to alpha, scales to scale (both axes) in
/// `seconds` (0: at once), made visible or hidden as it starts. A value not named stays as it is.
struct Move {
  std::string part;  ///< a dotted path from the screen
  std::optional<double> x, y, alpha, scale;
  double seconds = 1;
  std::optional<bool> visible;
  /// Starts this long after the table starts ...
  double delayMs = 0;
  /// ... or when the move of this part (earlier in the table) has arrived.
  std::string after;
  /// Again takes taps from the moment this move starts (end screens only).
  bool armsAgain = false;
};

/// Runs a table of moves on `screen`; `started` is told of each move as it starts. A move whose
/// tween another tween takes over never arrives, and what waits for it never starts.
void runMoves(StepScreen& screen, const std::vector<Move>& moves,
              std::function<void(const Move&)> started = {});

/// A button or toggle of the game page ("more_btn", "sound_mc", "mute_mc") set visible or hidden,
/// optionally put somewhere first.
struct PageButtonSet {
  std::string name;
  bool visible = false;
  std::optional<Point> at;
};

struct EndScreenParams {
  /// What comes in, in order (Again and more games among them).
  std::vector<Move> entrances;
  /// The page's buttons as the end screen begins (the cookie hides the page's more-games button).
  std::vector<PageButtonSet> pageButtons;
  std::string again = "again_btn";
  /// The screen's own more-games button (not the page's).
  std::string more = "more_btn";
  /// Arms the own more-games button as the end screen begins (else the step calls armMore()).
  bool armMoreOnShow = true;
  /// A burst clip (stars, confetti) played from its frame 2 as the end screen begins; empty: none.
  std::string burst;

  // --- Again
  std::string againSound = "click";  ///< empty: silent
  /// The page's buttons as Again is tapped (the cookie shows the page's more-games button).
  std::vector<PageButtonSet> againPageButtons;
  /// Sets the step number to 1 before going back to the title.
  bool againStepOne = false;
  /// Again is taken once: a second tap on the way back does nothing.
  bool againOnce = true;
};

class EndScreen {
 public:
  /// Disarms Again and the own more-games button of `screen` until they are armed.
  EndScreen(StepScreen& screen, EndScreenParams params);
  EndScreen(const EndScreen&) = delete;
  EndScreen& operator=(const EndScreen&) = delete;

  /// The end screen begins: page buttons, entrances, burst, advertising, more games. Once.
  void show();
  /// Again takes taps from now on (does nothing once Again has been taken).
  void armAgain();
  /// The own more-games button opens more games from now on.
  void armMore();

  bool shown() const { return shown_; }
  bool againArmed() const { return againPress_.connected(); }
  bool againTaken() const { return againTaken_; }
  const EndScreenParams& params() const { return params_; }

 private:
  void again();
  void setPageButtons(const std::vector<PageButtonSet>& sets);

  StepScreen& screen_;
  EndScreenParams params_;
  bool shown_ = false;
  bool againTaken_ = false;
  engine::events::Connection againPress_, morePress_;
};

}  // namespace game::kit
