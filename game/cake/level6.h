// Cake steps 6 and 7: the oven with a door the player opens and closes by its two handles. Step
// 6 carries the three tins into the oven one after another and closes the door on them; step 7
// opens it and takes the three baked cakes out, in any order, onto the table.
#pragma once

#include <array>

#include "game/kit/gestures/carry_slot.h"
#include "game/kit/step_screen.h"

namespace game::cake {

/// The door appliance both oven steps stand on: frame 1 closed with the open handle `zs1`, frame 2
/// open with the close handle `zs2`; each press plays its sound and swings the door.
class DoorSteps : public kit::StepScreen {
 public:
  explicit DoorSteps(std::string_view clipName);
  /// The door's frame scripts.
  virtual void doorClosed() = 0;
  virtual void doorOpened() = 0;
  /// Points at the open handle.
  void startfun12();
  bool doorOpen() const;

 protected:
  std::shared_ptr<engine::display::Clip> oven() const {
    return childAs<engine::display::Clip>("bowl");
  }
  /// Arms handle `zs1` (opens) or `zs2` (closes); arming an armed handle changes nothing.
  void armHandle(bool opens);
  void disarmHandle(bool opens);
  /// Step 7's close handle also hides the hint into the oven.
  virtual void beforeClose() {}

 private:
  engine::events::Connection open_, close_;
};

class level6 : public DoorSteps {
 public:
  level6();
  void doorClosed() override;
  void doorOpened() override;
  /// Offers the next tin while the door is open (else points at the open handle).
  void startfun();

  // --- state (names as the game has them)
  int nxtVar = 1;
  int str = 1;
  int cnt = 0;                       ///< tins in the oven
  int cntk = 0, cnt1 = 0, cnt2 = 0;  ///< 2 when tin 1, 2, 3 is inside
  double posX = 0, posY = 0;
  std::shared_ptr<engine::display::Clip> dummy_mc;

 private:
  std::shared_ptr<engine::display::Clip> pan(int n) const;
  void intro(int k);
  void itemfun1(engine::events::Event& e);
  int introPan_ = 0;  ///< the tin sliding in now (0: none)
  engine::time::TweenId introTween_ = 0;
  /// The tin in hand is in the oven.
  void loaded();
  void repeatfun1();
  void mkr();

  kit::CarrySlot slot_;
};

class level7 : public DoorSteps {
 public:
  level7();
  void doorClosed() override;
  void doorOpened() override;

  int count = 0;             ///< cakes taken out
  std::array<bool, 4> ob{};  ///< ob[k]: cake k is out (index 0 unused)

 protected:
  void beforeClose() override;

 private:
  void startf5();
  void cakePressed(int k);
  std::array<engine::events::Connection, 4> cakes_;
};

}  // namespace game::cake
