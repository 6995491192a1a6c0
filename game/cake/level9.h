// Cake step 9: the topping table. Ten toppings lie ready; a small state table decides which group
// goes on which cake: a cherry on cake 1, the other cherry on cake 2, then a star on each. The
// sprinkles can be picked up but are never accepted.
#pragma once

#include <array>
#include <set>

#include "game/kit/gestures/carry_slot.h"
#include "game/kit/step_screen.h"

namespace game::cake {

/// One row of the topping state table.
struct ToppingState {
  int cnt;    ///< the state
  int group;  ///< the group it accepts
  int cake;   ///< on which cake (hit area `bowlhit<cake>`)
  int next;   ///< the state after
};

class level9 : public kit::StepScreen {
 public:
  static constexpr std::array<ToppingState, 4> kStates{
      {{1, 1, 1, 4}, {4, 1, 2, 7}, {7, 3, 1, 8}, {8, 3, 2, 9}}};

  level9();
  /// End of a topping segment (bowl frames 6, 31, 65, 70).
  void tweenfun();

  static int groupOf(int item) { return item <= 2 ? 1 : item <= 6 ? 2 : 3; }
  /// The state row for `cnt`, or nullptr (state 9 takes nothing).
  static const ToppingState* stateFor(int cnt);

  // --- state (names as the game has them)
  int cnt = 1;
  int handhit = 1;
  int cntr = 1;
  int str = 1;
  /// The topping on the finger, then in its segment until the segment ends.
  std::shared_ptr<engine::display::Clip> dummy_mc;

  /// Whether item `n` is flying home now (it is armed only once it is back).
  bool flying(int n) const { return flying_.count(n) > 0; }

 private:
  std::shared_ptr<engine::display::Clip> item(int n) const;
  std::shared_ptr<engine::display::Clip> bowl() const;
  void startfun();
  void itemfun1(engine::events::Event& e);
  /// Whether the state takes the topping in hand on cake `k`.
  bool takes(int k) const;
  void accepted();
  void rotafun();
  void disarmAll();

  kit::CarrySlot slot_;
  std::set<int> flying_;
};

}  // namespace game::cake
