// Carry-out: a piece is carried into the step timeline (the bowl), worked there, taken out again
// with a tap on the bowl and carried to a second target (the plate), where the piece shows
// finished at its own place. Pieces are taken in any order; each piece's own bowl segment plays.
// Other recipes' carry-outs are tables of CarryOutParams plus their clip data.
#pragma once

#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// The parameters of a carry-out step (offsets are added to the object named).
struct CarryOutParams {
  std::string bowlName = "bowl";
  std::string plateName = "plate";
  std::string pieceName = "item";  ///< pieces `item1`...: frame 1 fresh, frame 2 finished
  std::string carriedName = "it";  ///< carried clips `it1`...: frame 1 carried in, 2 the result
  /// The bowl frame each piece's segment plays from (piece 1 first).
  std::vector<int> dropFrames{2, 11, 21};
  int resultFrame = 2;
  int finishedFrame = 2;
  double introDelayMs = 1000;
  double pieceHintX = 0, pieceHintY = -100;
  double bowlHintX = 0, bowlHintY = -100;
  double handOverMs = 1000;
};

/// The step screen of a carry-out. Children: the bowl (with `bowlhit`; its stop frames call
/// `startfun2`), the pieces, the carried clips, the plate, `hand_mc` and `stop_mc`.
class CarryOut : public StepScreen {
 public:
  CarryOut(std::string_view libraryName, CarryOutParams params);

  /// The offer: every fresh piece armed, the hint over the lowest-numbered one; with no fresh
  /// piece left, the hand-over.
  void startfun();
  /// The bowl's ready stop: the bowl takes a tap.
  void startfun2();

  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  void itemfun2(engine::events::Event& e);
  void itemfuns2(engine::events::Event& e);

  /// The number of the piece in work (0 before the first press).
  int str() const { return str_; }
  const CarryOutParams& params() const { return params_; }

 private:
  int count() const { return int(params_.dropFrames.size()); }
  std::shared_ptr<engine::display::Clip> piece(int k) const;
  std::shared_ptr<engine::display::Clip> carried(int k) const;
  std::shared_ptr<engine::display::Clip> bowl() const;
  void disarmPieces();

  CarryOutParams params_;
  std::weak_ptr<engine::display::Clip> dummy_;  ///< the drag slot `dummy_mc`
  int str_ = 0;
};

}  // namespace game::kit
