// Step 4 of the cupcake recipe: the tray station. The spray can is dragged onto the tin and a
// held finger sprays it (hold-to-spray); then a spoon carries batter from the scoop bowl into the
// six paper cups, one spoonful a cup, in any order (spoon-fill). The spoon never goes home by
// itself: it stays on the finger until it is put down on a right target.
#pragma once

#include <array>
#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::cake1 {

/// What a release of the spoon does: the first matching rule of spoon-fill.
struct SpoonDrop {
  enum class Kind { Stays, Scoop, FillCup } kind = Kind::Stays;
  int cup = 0;  ///< FillCup: the cup, 1 to 6
};

/// Spoon-fill's rule: an empty spoon over the scoop bowl scoops; a full spoon fills the
/// lower-numbered unfilled cup it is over; anything else leaves the spoon on the finger.
/// `overCup[k]` tells whether the spoon is over cup k + 1, `filled[k]` whether that cup is full.
SpoonDrop spoonDrop(bool full, bool overBowl, const std::array<bool, 6>& overCup,
                    const std::array<bool, 6>& filled);

class level4 : public kit::StepScreen {
 public:
  level4();

  /// The spray layer at its last frame: the spraying is done.
  void tweenfun();
  /// The used can is home: the tin turns, the spoon comes.
  void repeatfun121();
  /// Offers the spoon.
  void startfun();
  /// The scoop bowl at its end: the spoon comes back full.
  void func1();
  /// A cup at its end: the spoon comes back empty (or is put aside after the sixth).
  void truefun();
  /// Starts the hold-to-spray.
  void mixCallFun();

  // --- state (names as the game has them)
  int nxtVar = 1;
  int str = 1;
  double posX = 0, posY = 0;
  std::shared_ptr<engine::display::DisplayObject> dummy_mc;
  bool mixVar = false;
  int count = 0;
  std::array<bool, 6> fr{};

 private:
  void twenf();
  void startfun1();
  void itemfun12(engine::events::Event& e);
  void itemfuns12(engine::events::Event& e);
  void repeatfun12();
  void mixCallingFun();
  void startfun12();
  void stopFun();
  void mixCallFun1();
  void endHold();
  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  void successfun();
  void regrab(double rotation, int frame);

  std::shared_ptr<engine::display::Clip> box() const;
  std::shared_ptr<engine::display::Clip> layer() const;
  std::shared_ptr<engine::display::Clip> jet() const;
  std::shared_ptr<engine::display::Clip> can() const;
  std::shared_ptr<engine::display::Clip> spoon() const;
  std::shared_ptr<engine::display::Clip> scoop() const;
  std::shared_ptr<engine::display::Clip> cup(int k) const;
  kit::Point fromTray(kit::Point offset) const;

  engine::events::Connection holdDown_, holdUp_, holdAway_, holdTick_;
};

}  // namespace game::cake1
