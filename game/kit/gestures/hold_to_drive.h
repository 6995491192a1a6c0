// Hold-to-drive: while a finger is down anywhere on the stage, a clip (a bowl, or a layer such as
// `bowl.ob1`, e.g. the cake's spray) steps one frame per `pace` frame ticks, a looping effect
// plays, and an indicator clip follows the progress; at the end frame the drive stops and calls
// back. Lifting the finger, leaving the window or a trip to the background pauses it; pressing
// again goes on. A part of its own, so that stations and other screens drive clips the same way.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class StepScreen;

struct DriveParams {
  int endFrame = 0;
  bool exactEnd = false;  ///< ends only on exactly the end frame (else at it or past it)
  int pace = 1;           ///< frame ticks of holding per frame
  bool loop = false;      ///< at the end frame the clip goes back to `loopFrom` and drives on
  int loopFrom = 1;
  std::string loopSound;  ///< looping effect while the finger is down; empty: none
  /// From the start to the moment a press counts (a finger lifted from a drop that started the
  /// drive, then put down again at once, is not yet a hold).
  double armDelayMs = 0;
  /// The page shows the hand cursor while the drive is armed: the whole stage is the target.
  bool pageHandCursor = false;
  /// A clip whose frame shows the progress: frame 1 at the start, its last frame at the end.
  std::shared_ptr<engine::display::Clip> indicator;
};

class HoldToDrive {
 public:
  /// Drives `clip` for `screen` (whose host plays the loop and whose stage takes the presses).
  HoldToDrive(StepScreen& screen, std::shared_ptr<engine::display::Clip> clip, DriveParams params,
              std::function<void()> done);
  ~HoldToDrive();
  HoldToDrive(const HoldToDrive&) = delete;
  HoldToDrive& operator=(const HoldToDrive&) = delete;

  /// Arms the stage listeners (after the arm delay); a finger already down counts only from its
  /// next press.
  void start();
  /// Disarms without calling back.
  void stop();
  bool holding() const { return holding_; }
  /// Started and not yet ended or stopped (also while the arm delay runs).
  bool running() const { return running_; }
  /// Frames moved since the start (for a loop: in all).
  int driven() const { return driven_; }

 private:
  void arm();
  void press();
  void release();
  void tick();
  void finish();

  StepScreen& screen_;
  std::weak_ptr<engine::display::Clip> clip_;
  DriveParams params_;
  std::function<void()> done_;
  engine::events::Connection down_, up_, deactivate_, frame_;
  bool holding_ = false, running_ = false;
  int count_ = 0, driven_ = 0, startFrame_ = 1;
  uint64_t armTimer_ = 0;
};

}  // namespace game::kit
