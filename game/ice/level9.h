// Ice step 9: decorate the plate (four categories of five options, tap to apply), Done, three
// bites out of the lolly, and the end screen with Again, more games and the promotion
// placeholder.
#pragma once

#include <memory>

#include "engine/display/bitmap.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/bite_to_eat.h"
#include "game/kit/decorate_panels.h"
#include "game/kit/end_screen.h"
#include "game/kit/food_chooser.h"
#include "game/kit/step_screen.h"

namespace game::ice {

/// The panels: option j of category k puts layer `c<k>` of the plate on frame j; the second
/// sauce layer `c22` follows category 2.
kit::PanelParams level9Panels();
/// Bites: strictly inside 450 < x < 750, 400 < y < 550 on the step screen, out of the lolly layer
/// moved into the plate's holder.
kit::BiteParams level9Bites();
kit::EndScreenParams level9EndScreen();

class level9 : public kit::StepScreen {
 public:
  level9();
  ~level9() override;

  /// A bite at a stage position: counted (and drawn) only inside the bite area.
  bool bite(double stageX, double stageY) { return bites_.bite(stageX, stageY); }

  /// The category and the option last tapped, and the bites taken.
  int str() const { return panels_.category(); }
  int str4() const { return panels_.option(); }
  int cout() const { return bites_.bites(); }

  bool decoratingOver() const { return done_; }
  std::shared_ptr<engine::display::Bitmap> mask() const { return bites_.mask(); }

 protected:
  void stageChanged(bool onStage) override;

 private:
  void start();
  void done();
  void eaten();
  void end();
  void addCaptions();
  void armDone(bool on);

  kit::FoodChooser plate_;
  kit::DecoratePanels panels_;
  kit::BiteToEat bites_;
  kit::EndScreen end_;
  bool done_ = false;
  bool captioned_ = false;
  engine::events::Connection donePress_;
};

}  // namespace game::ice
