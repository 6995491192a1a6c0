// The cake's hint hand: placed at its target it points down at it from above. Placed so high on
// the stage that a hand above would leave the stage, it hangs from where it is placed instead and
// points at what lies below. Its child `tip` marks the fingertip either way.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/events/event_dispatcher.h"

namespace game::cake {

class HintHand : public engine::display::Clip {
 public:
  /// Placed above this stage height, the hand hangs from its place.
  static constexpr double kHangsAbove = 240;
  /// How far below its place a hanging hand's fingertip is.
  static constexpr double kHangLength = 250;
  /// A hanging hand's fingertip stays at least this far from the stage's left edge.
  static constexpr double kEdgeRoom = 122;  // the hand reaches 120 left of its fingertip

  HintHand();
  /// Chooses the pose for where the hand stands on the stage.
  void pose();
  bool hanging() const { return hanging_; }

 private:
  std::shared_ptr<engine::display::Shape> hand_;
  std::shared_ptr<engine::display::DisplayObject> tip_;
  engine::events::Connection tick_;
  engine::events::Connection placed_;  ///< posed at once where `hintAt` places it
  bool hanging_ = false;
};

}  // namespace game::cake
