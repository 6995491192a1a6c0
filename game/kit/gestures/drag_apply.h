// Drag-to-apply: a pressed option puts its category's clip on the finger, its registration point
// locked to the pointer; a release over the food applies the option to every layer of the
// category, a release anywhere else keeps the clip on the finger until a release lands. One clip
// per category, made once and reused for each of its options; the clips lie in the container
// that holds the step screen (the host's `cont_mc`), above the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/container.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class StepScreen;

/// A category: the library clip dragged for its options (its child `c` shows option m on frame
/// m) and the layers a drop sets, as dotted paths from the screen.
struct DragCategory {
  std::string clip;
  std::vector<std::string> layers;
};

/// The layers `prefix` + n for n from `first` to `last` ("plate.ice1.p", 11, 30: p11 ... p30).
std::vector<std::string> layerRange(std::string_view prefix, int first, int last);

struct DragApplyParams {
  /// The drop target, a dotted path from the screen: a release counts when its bounds meet the
  /// dragged clip's.
  std::string food = "plate.ice1";
  std::vector<DragCategory> categories;  ///< category k is categories[k - 1]
};

class DragApply {
 public:
  /// Makes the categories' clips, hidden, in the container above `screen` (the screen itself
  /// when it stands alone). `released` runs after every release of the dragged clip, with
  /// whether it landed on the food.
  DragApply(StepScreen& screen, DragApplyParams params, std::function<void(bool)> released);
  /// A clip still on the finger is let go and hidden.
  ~DragApply();
  DragApply(const DragApply&) = delete;
  DragApply& operator=(const DragApply&) = delete;

  /// Option `option` of category `category` (both from 1) was pressed: its clip goes on the
  /// finger at the pointer, on top, showing the option. A clip a miss left on the finger is let
  /// go and hidden first. False (and nothing happens) once finished or for an unknown category.
  bool pick(int category, int option);
  /// The release of the clip on the finger (also called by the clip's own release listener).
  void release();
  /// Decorating is over: a clip on the finger is let go, every clip is hidden, picks are refused.
  void finish();

  bool finished() const { return finished_; }
  /// The category whose clip is on the finger (0: none).
  int holding() const { return held_; }
  /// The clip of category k, or nullptr.
  std::shared_ptr<engine::display::Clip> clipOf(int category) const;
  /// The frame of `c` that a drop of category k applies (`prob`; 0 before its first pick).
  int prob(int category) const;
  const DragApplyParams& params() const { return params_; }

 private:
  void letGo();

  StepScreen& screen_;
  DragApplyParams params_;
  std::function<void(bool)> released_;
  std::vector<std::shared_ptr<engine::display::Clip>> clips_;
  std::vector<int> probs_;
  int held_ = 0;
  bool finished_ = false;
  engine::events::Connection up_;
};

}  // namespace game::kit
