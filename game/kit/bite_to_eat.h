// Bite-to-eat: the food goes into a masked holder, and each press in the bite area (anywhere on
// the stage) plays the bite sound and cuts a disc out of the mask, keeping the earlier ones; the
// last bite calls back. The step shows the bite hint and decides what follows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/bitmap.h"
#include "engine/display/shape.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/gestures/tap_stop.h"
#include "game/kit/step_screen.h"

namespace game::kit {

struct BiteParams {
  /// Where a press bites: its stage position, or its position on the step screen.
  BiteArea area{400, 900, false, 0, 0, true};
  bool onScreen = false;
  double radius = 40;
  std::string sound = "cut";
  int count = 3;
  /// The holder the food moves into (a dotted path from the screen); it lies at its parent's
  /// origin unscaled, so the food keeps its place.
  std::string holder = "mc";
};

class BiteToEat {
 public:
  /// `eaten` runs at the last bite, after the press listener is gone.
  BiteToEat(StepScreen& screen, BiteParams params, std::function<void()> eaten);
  BiteToEat(const BiteToEat&) = delete;
  BiteToEat& operator=(const BiteToEat&) = delete;

  /// The mask (opaque white, 1280 x 768) on top of the screen's children, the food into the
  /// holder, the holder masked, and the stage-wide press listener. Once.
  void start(const std::vector<std::shared_ptr<engine::display::DisplayObject>>& food);
  /// A press at a stage position: a bite only while biting and inside the area.
  bool bite(double stageX, double stageY);
  /// The mask comes off (the food shows whole again), both bitmaps and the discs go, the
  /// listener is removed.
  void finish();

  int bites() const { return bites_; }
  bool started() const { return started_; }
  /// The bite mask while biting (nullptr before and after).
  std::shared_ptr<engine::display::Bitmap> mask() const { return erasable_; }
  const BiteParams& params() const { return params_; }

 private:
  StepScreen& screen_;
  BiteParams params_;
  std::function<void()> eaten_;
  bool started_ = false;
  int bites_ = 0;
  std::shared_ptr<engine::display::Bitmap> erasable_, drawn_;
  std::shared_ptr<engine::display::Shape> discs_;
  engine::events::Connection press_;
};

}  // namespace game::kit
