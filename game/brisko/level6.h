// Step 6 of the brisko recipe: the bowl worked in three batches. In each batch a dough piece
// from the board, the raisins and the butter go into the bowl and are mixed by holding a finger
// down; a tap on the bowl puts the raisin dough ball on the finger, and it is carried to the
// second bowl. 1000 ms after the third ball is in the step hands over.
#pragma once

#include "engine/events/event.h"
#include "game/kit/Station.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::brisko {

/// The places the bowl, the board and the item spot are brought to.
inline constexpr kit::Point kBowl6At{560, 470};
inline constexpr kit::Point kBoardAt{170, 620};
inline constexpr kit::Point kSpot6{850, 640};
/// Below the stage, where the raisins and the butter go between their turns.
inline constexpr double kRaisinsDownY = 860, kButterDownY = 890;

kit::StationParams level6Params();

class level6 : public kit::Station {
 public:
  level6();

  void tweenfun() override;
  void repeatfun1() override;

  /// Tap on the bowl: the batch goes on the finger.
  void bowlfun1(engine::events::Event& e);
  /// Release of the batch: into the second bowl, or it stays on the finger.
  void itemfunsy(engine::events::Event& e);
  bool bowlArmed() const { return bowlArmed_; }

 private:
  void armBowl();
  bool bowlArmed_ = false;
};

void registerLevel6(engine::assets::ClassRegistry& registry);

}  // namespace game::brisko
