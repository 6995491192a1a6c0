// Decorate-and-serve with cups: the player chooses a cup (food chooser), decorates it by
// tap-to-apply (decorate panels), goes back for another with Next, ends with Done, bites the food
// three times (bite-to-eat) and reaches the end screen with Again, more games, the promotion
// placeholder and the second ad network's interstitial. A recipe whose last step has a single
// plate builds its own screen on the same parts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/bitmap.h"
#include "engine/display/clip.h"
#include "engine/display/geometry.h"
#include "engine/events/event.h"
#include "game/kit/bite_to_eat.h"
#include "game/kit/decorate_panels.h"
#include "game/kit/end_screen.h"
#include "game/kit/food_chooser.h"
#include "game/kit/gestures/tap_stop.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// The step parameters (positions in stage units; durations of slides 1 s unless named).
struct DecorateParams {
  std::vector<std::string> food{"cup1", "cup2", "cup3"};
  std::vector<engine::display::Point> foodStart{{500, 433}, {670, 260}, {840, 450}};
  int categories = 3;
  int options = 5;
  /// For each category (from 1), the layer an option of it first puts on frame 1 (0: none).
  std::vector<int> clears{0, 0, 2};
  double panelDelayMs = 2000;
  engine::display::Point panelIn{105, 360};
  engine::display::Point optionPanelIn{1195, 386};
  engine::display::Point optionPanelBack{1600, 386};
  engine::display::Point chosenAt{671, 355};
  double chosenGrow = 0.6;
  double plateShrink = 0.1;
  engine::display::Point nextIn{533, 65};
  engine::display::Point doneIn{881, 690};
  engine::display::Point nextBack{533, -152};
  double panelOutX = -299, optionPanelOutX = 1500, doneOutY = 1270;
  engine::display::Point nextOut{333, -270};
  double biteDelayMs = 500;
  std::string overlay = "dis_screen";
  int biteHintFrame = 7;
  /// Presses inside it bite (a band across the screen by default, its bounds inclusive).
  BiteArea biteArea{400, 900, false, 0, 0, true};
  double biteRadius = 40;
  std::string biteSound = "cut";
  int biteCount = 3;
  double eatOutY = -500;
  double endDelayMs = 800;
  double endFadeSeconds = 0.5;
  /// The end screen after the food's fade back (Again is armed when Done's put-back ends).
  EndScreenParams endScreen;
};

/// The step screen. Children: the food, `plate`, `panel` (`c1`...), `panel1` (frame k: `c1`...),
/// `next_bt`, `done_bt`, `hint_ani1` (with `pl`), `mc`, `eat_mc`, `again_btn`, `more_btn`,
/// `zenlarkMc`, optionally `party_mc`.
class DecorateServe : public StepScreen {
 public:
  DecorateServe(std::string_view libraryName, DecorateParams params);
  ~DecorateServe() override;

  /// A bite at a stage position: counted (and drawn) only inside the bite area.
  bool bite(double stageX, double stageY) { return bites_.bite(stageX, stageY); }

  /// The number of the chosen cup (1 before any choice).
  int str1() const { return chooser_.chosen(); }
  int cout() const { return bites_.bites(); }
  /// A cup has been chosen before: the category panel is in or on its way.
  bool on1() const { return chooser_.choseBefore(); }
  /// Decorating is over: no food, category or option takes a tap any more.
  bool decoratingOver() const { return done_; }
  /// The bite mask while bite-to-eat runs (nullptr before and after).
  std::shared_ptr<engine::display::Bitmap> mask() const { return bites_.mask(); }
  const DecorateParams& params() const { return params_; }
  const EndScreen& endScreen() const { return end_; }

 protected:
  void stageChanged(bool onStage) override;

 private:
  void addCaptions();
  void chosen(bool first);
  void panelIn();
  /// Arms the category buttons, Next and Done.
  void decorating();
  void decorated();
  void next();
  void done();
  void eat();
  void eaten();
  void end();
  /// Plays the screen's `party_mc` burst (stars and confetti) from its frame 2, if it has one.
  void celebrate();
  void armButton(std::string_view name, bool on, void (DecorateServe::*tap)());
  void armDone(bool on) { armButton("done_bt", on && !done_, &DecorateServe::done); }
  void armNext(bool on) { armButton("next_bt", on && !done_, &DecorateServe::next); }
  void slide(std::string_view name, double x, double y);

  DecorateParams params_;
  FoodChooser chooser_;
  DecoratePanels panels_;
  BiteToEat bites_;
  EndScreen end_;
  bool done_ = false;
  bool eaten_ = false;
  bool captioned_ = false;
  engine::events::Connection donePress_, nextPress_;
};

}  // namespace game::kit
