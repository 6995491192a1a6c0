// The food of a decorate-and-serve step: several pieces (cups) of which the player taps one to
// decorate it, with a way back to the choice (Next), or a single plate that is decorated from the
// start. The chosen piece moves forward and grows while the plate under it shrinks a little.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::kit {

struct ChooserParams {
  /// The pieces by instance name; a single one is the plate itself, chosen from the start.
  std::vector<std::string> food{"cup1", "cup2", "cup3"};
  /// Put there at construction and at every return (empty: where the editor put them).
  std::vector<Point> foodStart{{500, 433}, {670, 260}, {840, 450}};
  Point chosenAt{671, 355};
  double chosenGrow = 0.6;
  std::string plate = "plate";
  double plateShrink = 0.1;
  /// Shown while a piece is to be chosen; its child `pl` restarts from frame 2.
  std::string hint = "hint_ani1";
  /// Where the pieces lie from bite-to-eat on (they are looked up there too).
  std::string holder = "mc";
  std::string sound = "click";

  /// A single plate `name`, decorated where it stands.
  static ChooserParams single(std::string name);
};

class FoodChooser {
 public:
  struct Events {
    /// A piece was tapped (`first`: the first choice of the step), after its tweens began.
    std::function<void(int n, bool first)> chosen;
    /// The plate has shrunk under the chosen piece.
    std::function<void()> settled;
  };
  /// Puts the pieces at their start places and disarms them; the hint starts hidden and never
  /// takes a tap.
  FoodChooser(StepScreen& screen, ChooserParams params, Events events = {});
  FoodChooser(const FoodChooser&) = delete;
  FoodChooser& operator=(const FoodChooser&) = delete;

  /// The choice: the hint shown with its animation restarted, the pieces armed (not after close).
  void offer();
  /// Tap on piece n.
  void choose(int n);
  /// Back to the choice: the hint shown, the chosen piece and the plate scale back in 1 s; then
  /// `plateBack`, and every piece slides home and fades in (1 s); when the last has arrived the
  /// choice is offered again.
  void back(std::function<void()> plateBack = {});
  /// The chosen piece and the plate scale back in 1 s; `then` when the plate's tween ends (never,
  /// when a later tween of the plate takes it over).
  void putBack(std::function<void()> then);
  /// Every piece at its start place at once, fading in over 1 s when `fadeIn`.
  void home(bool fadeIn);
  /// No piece takes a tap any more.
  void close();
  void arm(bool on);
  void showHint(bool restart);
  void hideHint();

  int count() const { return int(params_.food.size()); }
  bool single() const { return count() == 1; }
  /// The number of the chosen piece (1 before any choice).
  int chosen() const { return chosen_; }
  bool choseBefore() const { return choseBefore_; }
  std::shared_ptr<engine::display::Clip> food(int n) const;
  std::shared_ptr<engine::display::Clip> chosenFood() const { return food(chosen_); }
  std::vector<std::shared_ptr<engine::display::DisplayObject>> all() const;
  const ChooserParams& params() const { return params_; }

 private:
  StepScreen& screen_;
  ChooserParams params_;
  Events events_;
  int chosen_ = 1;
  bool choseBefore_ = false;
  bool closed_ = false;
  double foodScaleX_ = 1, foodScaleY_ = 1, plateScaleX_ = 1, plateScaleY_ = 1;
  std::vector<engine::events::Connection> presses_;
};

}  // namespace game::kit
