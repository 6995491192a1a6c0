// Ice step 8: the mould station with the fridge. Seven liquids are tilt-poured in turn, four as
// layers into the first mould slot and three into the second; the other four slots then fill by
// themselves. A stick goes into each of the six slots, the fridge is opened, the whole tray is
// carried in and the door is closed.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/display/geometry.h"
#include "engine/events/accelerometer.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::ice {

class level8 : public kit::StepScreen {
 public:
  level8();

  /// A slot's layer is done (its frame script, through the root's step screen).
  void tweenfun();
  /// The sequencer, run when a used liquid has flown home.
  void repeatfun1();

  static constexpr int kLiquids = 7;
  static constexpr int kFirstStick = 12;
  static constexpr int kSticks = 6;
  static constexpr int kStickInFrame = 302;
  static constexpr engine::display::Point kOffer{888, 590};
  static constexpr engine::display::Point kAbove{888, -210};

  // --- state (names as the game has them)
  int nxtVar = 1;
  int nxtVar1 = 1;
  int str = 1;
  int itemcnt = 0;
  bool accVar = false;
  std::shared_ptr<engine::display::DisplayObject> dummy_mc;
  double posX = 0, posY = 0;
  std::shared_ptr<engine::events::Accelerometer> acc;
  bool isSupported = false;

  std::shared_ptr<engine::display::Clip> slot(int k) const;

 private:
  void tweef();
  void startfun();
  void startfun1();
  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  void stickUp(engine::events::Event& e);
  void updateHandler(engine::events::Event& e);
  void rotafun();
  void frifun1(engine::events::Event& e);
  void itemfun2(engine::events::Event& e);
  void itemfuns2(engine::events::Event& e);
  void frifun2(engine::events::Event& e);

  std::shared_ptr<engine::display::Clip> item(int n) const;
  std::shared_ptr<engine::display::Clip> tray() const;
  std::shared_ptr<engine::display::Clip> fridge() const;
  std::shared_ptr<engine::display::Clip> sticks() const;
  std::shared_ptr<engine::display::Clip> stick(int n) const;
  std::shared_ptr<engine::display::DisplayObject> shadowOf(int n) const;
  void arm(const std::shared_ptr<engine::display::Clip>& it);
  void overlayShow(int frame);
  void overlayHide();
  void stopGestures();
  static bool meets(const engine::display::DisplayObject& a,
                    const engine::display::DisplayObject& b);

  engine::events::Connection gestureAcc_, gestureTap_;
};

}  // namespace game::ice
