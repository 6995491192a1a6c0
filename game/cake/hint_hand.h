// The cake's hint hand: it points down at its target, and turns to point sideways when the target
// lies so high on the stage that a hand above it would leave the stage.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/events/event_dispatcher.h"

namespace game::cake {

class HintHand : public engine::display::Clip {
 public:
  /// Below this stage height a hand pointing down would stick out over the top edge.
  static constexpr double kSidewaysAbove = 240;

  HintHand();
  /// Turns the hand to suit where its fingertip stands on the stage.
  void pose();
  /// The hand's turn: 180 pointing down, -90 pointing left, 90 pointing right.
  double turn() const;

 private:
  std::shared_ptr<engine::display::Shape> hand_;
  engine::events::Connection tick_;
};

}  // namespace game::cake
