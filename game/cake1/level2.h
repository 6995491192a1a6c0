// Step 2 of the cupcake recipe: the egg mixer. Two eggs are carried to the mixer one at a time;
// a carried egg drops as soon as a pointer move brings it over the mixer, and the mixer's
// animation cracks it. The mixer clip is the step timeline: it waits for an egg on its frames 1
// and 37 and ends the step at its frame 75.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "game/kit/step_screen.h"

namespace game::cake1 {

class level2 : public kit::StepScreen {
 public:
  level2();

  /// 10 ms after construction: the hint at the eggs, both eggs armed.
  void table2Fun();
  /// Mixer frame 37: the first egg is in; the hint goes back to the eggs.
  void eggWaits();
  /// Mixer frame 75: both eggs are in; the step hands over 800 ms later.
  void table2End();

  /// The carried egg `eggDrag_mc`, or nullptr (the drag slot `dummyItem`).
  const std::shared_ptr<engine::display::Clip>& carried() const { return dummyItem_; }

 private:
  void eggTakeFun(engine::events::Event& e);
  void itemfuns2(engine::events::Event& e);
  std::shared_ptr<engine::display::Clip> mixer() const;

  std::shared_ptr<engine::display::Clip> dummyItem_;
};

}  // namespace game::cake1
