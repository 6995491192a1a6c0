#include "game/cake/hint_hand.h"

#include <algorithm>

#include "engine/events/event.h"
#include "game/kit/step_screen.h"

namespace game::cake {

HintHand::HintHand() {
  hand_ = std::make_shared<engine::display::Shape>("shell/hint_hand");
  hand_->setRotation(180);  // pointing down, the fingertip at its origin
  addChild(hand_);
  tip_ = std::make_shared<engine::display::Shape>();
  tip_->setName("tip");
  addChild(tip_);
  setMouseEnabled(false);
  setMouseChildren(false);
  tick_ = on(
      engine::events::ENTER_FRAME, [this](engine::events::Event&) { pose(); }, {}, guard());
  placed_ = on(
      kit::kHintPlaced, [this](engine::events::Event&) { pose(); }, {}, guard());
}

void HintHand::pose() {
  const auto at = localToGlobal({0, 0});
  hanging_ = at.y < kHangsAbove;
  const double tipY = hanging_ ? kHangLength : 0;
  // Hung near the left edge, the hand moves right so that all of it stays on the stage.
  const double tipX = hanging_ ? std::max(0.0, kEdgeRoom - at.x) : 0;
  hand_->setPosition(tipX, tipY);
  tip_->setPosition(tipX, tipY);
}

}  // namespace game::cake
