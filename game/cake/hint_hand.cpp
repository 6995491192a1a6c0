#include "game/cake/hint_hand.h"

#include "engine/events/event.h"

namespace game::cake {

HintHand::HintHand() {
  hand_ = std::make_shared<engine::display::Shape>("shell/hint_hand");
  hand_->setRotation(180);
  addChild(hand_);
  setMouseEnabled(false);
  setMouseChildren(false);
  tick_ = on(engine::events::ENTER_FRAME, [this](engine::events::Event&) { pose(); }, {}, guard());
}

void HintHand::pose() {
  const auto tip = localToGlobal({0, 0});
  double turn = 180;
  // The fingertip stays on the target; the hand swings to the side with more room.
  if (tip.y < kSidewaysAbove) turn = tip.x < 640 ? -90 : 90;
  hand_->setRotation(turn);
}

double HintHand::turn() const {
  return hand_->rotation();
}

}  // namespace game::cake
