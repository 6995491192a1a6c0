// Hold-to-drive: while a finger is down anywhere on the stage, a clip (a step timeline or a layer
// inside it) steps one frame per `pace` frame ticks, with a looping sound, until it stands on one
// of its end frames. Lifting the finger pauses it; a finger already down when the hold is armed
// counts only from its next press. Hold-to-mix drives the step timeline; hold-to-spray drives a
// spray layer inside it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "game/kit/step_screen.h"

namespace game::kit {

struct HoldDriveParams {
  std::string loop;         ///< looping sound while the finger is down; empty: none
  int pace = 1;             ///< frame ticks of holding per frame
  std::vector<int> ends;    ///< frames at which the drive ends
  double armDelayMs = 100;  ///< from the start to the moment a press counts
};

class HoldDrive {
 public:
  HoldDrive(StepScreen& screen, HoldDriveParams params)
      : screen_(screen), params_(std::move(params)) {}

  /// Arms the drive of `driven` after the arm delay; `ended` runs once it stands on an end frame
  /// (after that frame's own script).
  void start(std::shared_ptr<engine::display::Clip> driven, std::function<void()> ended = {});
  void stop();
  bool fingerDown() const { return down_; }
  bool armed() const { return tick_.connected(); }

 private:
  void onTick();
  void release();

  StepScreen& screen_;
  HoldDriveParams params_;
  std::weak_ptr<engine::display::Clip> driven_;
  std::function<void()> ended_;
  engine::events::Connection press_, lift_, tick_, away_;
  bool down_ = false;
  int count_ = 0;
  uint64_t armTimer_ = 0;
};

}  // namespace game::kit
