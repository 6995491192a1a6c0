// Step 8 of the cupcake recipe: the plate is decorated with tap-to-apply (six categories of
// five options, a later option of a category replacing the earlier one), Done serves it, and
// the end screen follows: more games, Again, the promotion banner and, where the ad extension is
// supported, the second network's interstitial. The step never hands over; Again goes back to
// the title screen with the step number set to 1.
#pragma once

#include "engine/events/event_dispatcher.h"
#include "game/kit/decorate_panels.h"
#include "game/kit/end_screen.h"
#include "game/kit/food_chooser.h"
#include "game/kit/step_screen.h"

namespace game::cake1 {

/// Option m of category k puts layer `c<k>` of the plate on frame m; the option buttons play
/// their entrance at each category tap.
kit::PanelParams level8Panels();
/// The end screen in full: the toggles back, the plate whole at 1.2, more games and then Again
/// to the right edge, the placeholder at (12, 188).
kit::EndScreenParams level8EndScreen();

class level8 : public kit::StepScreen {
 public:
  level8();

  /// 500 ms after construction: the toggles and the page's more-games button hidden, the
  /// category panel in, Done and the own more-games button armed.
  void start();
  /// Whether Done has been taken (it is taken once: Done is final).
  bool served() const { return served_; }
  /// Whether the end screen has begun.
  bool ended() const { return end_.shown(); }

 private:
  void decorated();
  void serve();

  kit::FoodChooser plate_;
  kit::DecoratePanels panels_;
  kit::EndScreen end_;
  bool served_ = false;
  engine::events::Connection donePress_;
};

}  // namespace game::cake1
