// Cake step 10: decorate the cake on its plate through six categories of five options, then Done
// and the end screen with Again, more games and the promotion placeholder. Done is final: the
// end screen and its advertising run once.
#pragma once

#include "game/kit/decorate_panels.h"
#include "game/kit/end_screen.h"
#include "game/kit/food_chooser.h"
#include "game/kit/step_screen.h"

namespace game::cake {

/// Option j of category k puts layer `c<k>` of the plate on frame j; the option buttons play
/// their entrance at each category tap.
kit::PanelParams level10Panels();
/// More games, then Again (a second later), to the right edge; the plate grows to 1.2.
kit::EndScreenParams level10EndScreen();

class level10 : public kit::StepScreen {
 public:
  static constexpr int kCategories = 6;
  static constexpr int kOptions = 5;

  level10();

  /// The category and the option last tapped.
  int str() const { return panels_.category(); }
  int str4() const { return panels_.option(); }
  bool doneTapped() const { return done_; }
  bool endScreen() const { return end_.shown(); }

 protected:
  void stageChanged(bool onStage) override;

 private:
  void start();
  void decorated();
  void done();
  void end();
  void addCaptions();

  kit::FoodChooser plate_;
  kit::DecoratePanels panels_;
  kit::EndScreen end_;
  bool done_ = false;
  bool captioned_ = false;
  engine::events::Connection donePress_;
};

}  // namespace game::cake
