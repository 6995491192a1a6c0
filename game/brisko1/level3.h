// Second brisko step 3, the tap-then-hold mixer: a tap on the bowl starts the step; twice a
// portion of milk from the bottle and then the yeast go in, each followed by a hold that stirs;
// a second tap on the bowl brings the electric mixer, which runs (and sounds) only while a
// finger is held down.
#pragma once

#include <array>
#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/gestures/carry_slot.h"
#include "game/kit/gestures/hold_to_drive.h"
#include "game/kit/gestures/tap_stop.h"
#include "game/kit/step_screen.h"

namespace game::brisko1 {

/// The places and frames the step works with (stage units; the bowl's frames as its clip data).
struct MixerTable {
  kit::Point firstTapHint{504, 176};   ///< the hint hand while the bowl waits for its first tap
  kit::Point secondTapHint{280, 500};  ///< and for the tap that brings the mixer
  kit::Point bottleAt{880, 478};       ///< where the bottle `item1` stands while it is offered
  kit::Point itemAt{1070, 484};        ///< and the yeast `item2`
  double outX = 1900;                  ///< where an item slides to when it leaves
  kit::Point itemHint{0, -100};        ///< hint hand from the item on offer
  kit::Point bowlHint{0, -50};         ///< hint hand from the bowl while something is carried
  kit::Point usedSpot{120, -80};       ///< where the used yeast shows before it flies home
  int mixerFrom = 70;                  ///< from this bowl frame on the hold runs the mixer
  int mixerStart = 73;                 ///< the frame the second tap jumps to
  std::array<int, 3> passEnds{35, 70, 106};
  int mixFrame = 3, mixerFrame = 4;  ///< frames of the gesture hint overlay
};

class level3 : public kit::StepScreen {
 public:
  level3();

  // --- timeline callbacks of the bowl
  /// The end of a portion's or the yeast's segment (bowl frames 3, 35, 36).
  void tweenfun();
  /// Hold-to-mix begins (bowl frames 4 and 37, and the second tap).
  void mixCallFun();
  /// The bowl waits for a tap (500 ms after the build, and at bowl frame 70).
  void twenff();
  /// The swap between the bottle and the yeast after a used item.
  void repeatfun1();

  // --- state (names as the game has them)
  int nxtVar = 1;  ///< the item on offer: 1 the bottle, 2 the yeast
  int str = 1;     ///< the item last pressed
  double posX = 0, posY = 0;
  bool mixVar = false;  ///< a finger is down during a hold pass

  const MixerTable& table() const { return table_; }
  /// The thing on the finger (the portion `obj` or `item2`), or null.
  std::shared_ptr<engine::display::DisplayObject> dummy_mc() const;
  /// The hold pass under way (1 to 3), 0 when none is.
  int pass() const { return drive_ && drive_->running() ? pass_ : 0; }

 private:
  void twenf();
  void startfun();
  void itemfun1(int n);
  void mixCallingFun();
  void passEnded();
  /// `bt` runs (frame 2) only while a finger drives the mixer.
  void showMixer();

  std::shared_ptr<engine::display::Clip> bowl() const;
  std::shared_ptr<engine::display::Clip> item(int n) const;
  std::shared_ptr<engine::display::DisplayObject> shadowOf(int n) const;
  kit::Point bowlAt(kit::Point offset) const;
  kit::Point placeOf(int n) const { return n == 1 ? table_.bottleAt : table_.itemAt; }

  MixerTable table_;
  kit::TapStop firstTap_, secondTap_;
  kit::CarrySlot portion_, ingredient_;
  std::unique_ptr<kit::HoldToDrive> drive_;
  int pass_ = 0;
  std::array<engine::events::Connection, 3> press_;
  engine::events::Connection mixerDown_, mixerUp_, mixerTick_;
};

}  // namespace game::brisko1
