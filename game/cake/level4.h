// Cake step 4: the mixer bowl. The beaters are clicked onto the mixer, milk and oil are tilted in,
// the mixer goes into the bowl and is switched on with a tap; after one full pass it may be
// switched off. The beaters go back onto the mixer, the egg is dropped in, the flour tilted in and
// the butter dropped in and mixed by holding a finger down.
#pragma once

#include <array>

#include "engine/events/accelerometer.h"
#include "game/kit/gestures/carry_slot.h"
#include "game/kit/step_screen.h"

namespace game::cake {

class level4 : public kit::StepScreen {
 public:
  level4();

  // --- timeline callbacks of the bowl and the switch
  void tweenfun();
  /// The on switch's frame 10: the bowl runs on.
  void jarfun();
  /// Bowl frame 87: the on switch waits for its tap.
  void switchOn();
  /// Bowl frame 102: the mixer loops on until it is switched off; the off switch answers.
  void loopStart();
  /// Bowl frame 122: one full pass is done (the off switch may now be used); round again.
  void loopEnd();

  // --- state (names as the game has them)
  bool rach = false;     ///< one full pass of the mixer: it may be switched off
  bool click12 = false;  ///< the mixer has been switched off
  int str = 1;           ///< the item last pressed
  int nxtVar = 1;        ///< the item on offer
  double posX = 0, posY = 0;
  bool accVar = false;
  int cframe = 1;
  bool mixVar = false;
  bool isSupported = false;
  std::shared_ptr<engine::display::Clip> dummy_mc;

 private:
  std::shared_ptr<engine::display::Clip> item(int n) const;
  std::shared_ptr<engine::display::Clip> bowl() const;
  void intro(size_t k);
  void offer(int n);
  void itemfun1(engine::events::Event& e);
  /// Item `str` taken: item 1 set onto the mixer, the others into the bowl.
  void dropped();
  void repeatfun1();
  void listenTilt();
  void updateHandler(engine::events::Event& e);
  void rotafun();
  void offPressed(engine::events::Event& e);
  void mixCallFun();
  void mixTick();
  void endMix();
  void fadeThenOffer(int used, int next);

  kit::CarrySlot slot_;
  std::shared_ptr<engine::events::Accelerometer> acc_;
  engine::events::Connection tilt_, tiltTap_, onSwitch_, offSwitch_, mixDown_, mixUp_, mixTick_;
  engine::time::TweenId turn_ = 0;
};

}  // namespace game::cake
