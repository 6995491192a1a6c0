// Stir-progress: a tool on the finger is moved over a bowl until a stir meter is full. Each
// pointer move while the tool's hit object meets the whole bowl clip (not its drop area), with the
// bowl at the limit frame or before, steps the meter `meterStep` frames and the bowl one frame;
// moves off the bowl count nothing. Once the meter stands at the threshold the meter is hidden and
// set back to frame 1, the tool is let go where it is, and the bowl is sent to its landing frame,
// whose script goes on with the step. Lifting the finger changes nothing: the tool stays in hand
// and the stir goes on at the next move. A part of its own, for stations and for screens that
// hand a tool to the finger themselves (the pan).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class StepScreen;

struct StirParams {
  int limitFrame = 0;    ///< the last bowl frame from which a counted move still steps the bowl
  int meterStep = 1;     ///< meter frames per counted move
  int threshold = 99;    ///< meter frame at or above which the stir is done
  int landingFrame = 0;  ///< the bowl frame set when the stir is done (0: the bowl stays)
  /// The part of the tool tested against the bowl: a child or dotted path inside the tool
  /// ("hit"); empty: the tool itself.
  std::string hitObject;
  /// The tool is also hidden when the stir is done (a tool the timeline handed over).
  bool hidesTool = false;
};

class Stir {
 public:
  /// The parameters of each move, chosen when the move comes (the pan chooses by its frame).
  using Select = std::function<StirParams()>;

  /// Stirs `bowl` for `screen` with the meter `meter` (may be null: then the meter counts
  /// internally); `done` runs once the stir is done, just before the bowl lands.
  Stir(StepScreen& screen, std::shared_ptr<engine::display::Clip> bowl,
       std::shared_ptr<engine::display::Clip> meter, Select select, std::function<void()> done);
  Stir(StepScreen& screen, std::shared_ptr<engine::display::Clip> bowl,
       std::shared_ptr<engine::display::Clip> meter, StirParams params, std::function<void()> done);
  ~Stir();
  Stir(const Stir&) = delete;
  Stir& operator=(const Stir&) = delete;

  /// Takes pointer moves for `tool`, which is already on the finger (dragged by its owner). The
  /// meter goes on from the frame it stands at.
  void start(const std::shared_ptr<engine::display::DisplayObject>& tool);
  /// Stops taking moves, without landing or calling back.
  void stop();
  bool running() const { return running_; }
  /// Moves counted since the last start.
  int counted() const { return counted_; }
  /// One pointer move with the tool in hand (the stage's moves come here while running).
  void move();

 private:
  void finish(const StirParams& p);

  StepScreen& screen_;
  std::weak_ptr<engine::display::Clip> bowl_, meter_;
  std::weak_ptr<engine::display::DisplayObject> tool_;
  Select select_;
  std::function<void()> done_;
  engine::events::Connection move_;
  bool running_ = false;
  int counted_ = 0;
  int meterAt_ = 1;  ///< the meter's frame where there is no meter clip
};

}  // namespace game::kit
