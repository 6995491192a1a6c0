// Decorate-and-serve: the last step of a recipe. The player chooses a piece of food, decorates it
// by tap-to-apply (a category panel and an option panel), goes back for another with Next, ends
// with Done, bites the food three times and reaches the end screen with Again, more games, the
// promotion placeholder and the second ad network's interstitial. Other recipes' last steps are
// tables of DecorateParams plus their clip data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/bitmap.h"
#include "engine/display/clip.h"
#include "engine/display/geometry.h"
#include "engine/display/shape.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/end_screen.h"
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

/// The option frame rule: the frame a layer on `current` goes to when option `option` (from 1)
/// is tapped; a layer showing the last option (frame options + 1) goes back to the first.
int optionFrame(int current, int option, int options);

/// The step screen. Children: the food, `plate`, `panel` (`c1`...), `panel1` (frame k: `c1`...),
/// `next_bt`, `done_bt`, `hint_ani1` (with `pl`), `mc`, `eat_mc`, `again_btn`, `more_btn`,
/// `zenlarkMc`.
class DecorateServe : public StepScreen {
 public:
  DecorateServe(std::string_view libraryName, DecorateParams params);
  ~DecorateServe() override;

  void strfun();
  void eventAdd();
  void cupfun(engine::events::Event& e);
  void startfunc();
  void fun1();
  void clickfun(engine::events::Event& e);
  void clickfun2(engine::events::Event& e);
  void nextfun(engine::events::Event& e);
  void donefun(engine::events::Event& e);
  void eatFun();
  void startDrawing(engine::events::Event& e);
  void callButtonFun();
  /// Plays the screen's `party_mc` burst (stars and confetti) from its frame 2, if it has one.
  void celebrate();

  /// A bite at a stage position: counted (and drawn) only inside the bite band.
  bool bite(double stageX, double stageY);

  int str1() const { return str1_; }
  int cout() const { return cout_; }
  bool on1() const { return on1_; }
  /// Decorating is over: no food, category or option takes a tap any more.
  bool decoratingOver() const { return done_; }
  /// The bite mask while bite-to-eat runs (nullptr before and after).
  std::shared_ptr<engine::display::Bitmap> mask() const { return erasable_; }
  const DecorateParams& params() const { return params_; }
  const EndScreen& endScreen() const { return end_; }

 protected:
  void stageChanged(bool onStage) override;

 private:
  void addCaptions();
  std::shared_ptr<engine::display::Clip> food(int n) const;
  std::shared_ptr<engine::display::Clip> clipPart(std::string_view name) const;
  void armButton(engine::display::DisplayObject& b,
                 void (DecorateServe::*tap)(engine::events::Event&), bool on);
  /// The chosen food and the plate scale back in 1 s; `then` runs when the plate's tween ends
  /// (never, when a later tween of the plate takes it over).
  void putBack(std::function<void()> then);
  void armFood(bool on);
  /// Arms or disarms the buttons `c1`... of a panel.
  void armPanel(std::string_view panelName, int buttons,
                void (DecorateServe::*tap)(engine::events::Event&), bool on);
  void armCategories(bool on);
  void armOptions(bool on);
  void armDone(bool on);
  void showCupHint(bool restart);
  void slide(std::string_view name, double x, double y);
  int foodCount() const { return int(params_.food.size()); }

  DecorateParams params_;
  int str1_ = 1;
  double cax_ = 1, cay_ = 1, plx_ = 1, ply_ = 1;
  bool on1_ = false;
  int cout_ = 0;
  int category_ = 0;  ///< the frame `panel1` shows (0: none yet)
  bool done_ = false;
  bool eaten_ = false;
  bool captioned_ = false;
  std::shared_ptr<engine::display::Bitmap> erasable_, drawn_;
  std::shared_ptr<engine::display::Shape> eraserClip_;
  engine::events::Connection biteListener_;
  EndScreen end_;
};

}  // namespace game::kit
