// Ice step 2: the cutting board. The knife is picked up and follows the finger; each long press on
// the board is one cut and moves the piece one frame on, a short press shows the try-again popup.
// Three strawberries, a banana and an apple are cut in turn; each finished piece slides off to the
// right and the next one slides in from the left.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::ice {

/// The piece on the board ("ice.cheese"): it holds on every frame, except that on arriving at
/// one of the self-advancing frames it moves one frame on 200 ms later and holds there.
class Piece : public engine::display::Clip {
 public:
  Piece();
  static constexpr double kSelfAdvanceMs = 200;
  /// Whether `frame` moves on by itself.
  static bool selfAdvancing(int frame);

 private:
  void arrived();
};

class level2 : public kit::StepScreen {
 public:
  level2();

  /// Frame ticks a press must last to cut.
  static constexpr int kCutTicks = 4;
  /// Whether `frame` of the piece is the done frame of its kind.
  static bool doneFrame(int frame);

  // --- state (names as the game has them)
  bool cutVar = false;
  int cutCnt = 0;
  int mycount = 0;
  int count = 0;

  /// Whether the board takes presses (armed and the piece not done yet).
  bool cutting() const { return boardDown_.connected(); }

 private:
  void table2Fun();
  void dragKnifeFun(engine::events::Event& e);
  void movefun(engine::events::Event& e);
  void table11Fun();
  void cutDownFun(engine::events::Event& e);
  void timeFun(engine::events::Event& e);
  void cutFun(engine::events::Event& e);
  void removeFun();
  void nextfun();
  void nextfun1();
  /// Ends the piece when it stands at a done frame: after a release, and after a move of the
  /// piece by itself (which no release sees).
  void checkDone();
  void addCaption();

  std::shared_ptr<engine::display::Clip> piece() const;
  std::shared_ptr<engine::display::Clip> knife() const;
  std::shared_ptr<engine::display::DisplayObject> guide() const;

  engine::events::Connection boardDown_, boardUp_, boardTick_, knifeMove_;
};

}  // namespace game::ice
