// Clip: a container with a timeline and a playhead (the editor's MovieClip).
//
// Frame rules:
// - entering a frame (by playing, nextFrame/prevFrame or a goto) places the frame's children and
//   then runs its script once;
// - a goto to the frame the clip stands on runs nothing (gotoAndPlay only starts playing);
// - play() resumes from the current frame without running its script again; the next frame tick
//   enters the following frame (after the last frame: frame 1);
// - nextFrame() / prevFrame() stop the clip and enter the neighbouring frame, running its script
//   (nothing at the ends);
// - a script may goto its own clip: the target frame's script runs inside the call; a frame whose
//   script is running is entered again without running the script a second time;
// - a clip runs the script of the frame it starts on when it first joins the stage (so the
//   children it makes and the C++ constructor of a subclass are complete by then); a goto before
//   that runs the target frame's script at once, and the starting frame's script never runs;
// - only clips on the stage advance on frame ticks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/timeline.h"

namespace engine::display {

class Clip;
using FrameScript = std::function<void(Clip&)>;

class Clip : public Container {
 public:
  /// A one-frame clip without timeline data.
  Clip();
  /// A clip playing `timeline`; its first frame's children are made at once.
  explicit Clip(TimelinePtr timeline);
  /// A clip of the current runtime's clip library; an unknown name logs a debug line and gives a
  /// one-frame empty clip.
  explicit Clip(std::string_view libraryName);
  ~Clip() override;

  Frame currentFrame() const { return current_; }
  int totalFrames() const { return timeline_->totalFrames; }
  /// The label of the current frame or of the last labelled frame before it.
  std::string currentLabel() const { return timeline_->labelAt(current_); }
  bool isPlaying() const { return playing_; }
  const Timeline& timeline() const { return *timeline_; }

  void play();
  void stop();
  void gotoAndStop(Frame frame);
  void gotoAndPlay(Frame frame);
  /// By label; an unknown label logs a debug line and changes nothing.
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(std::string_view label);
  void nextFrame();
  void prevFrame();

  /// Sets the C++ script of a frame, replacing the data script of that frame (nullptr clears it).
  void addFrameScript(Frame frame, FrameScript script);

  /// One frame tick: a playing clip enters its next frame. Called by the runtime.
  void advanceFrame();

 protected:
  void stageChanged(bool onStage) override;
  void childRemoved(const DisplayObject& child) override;

 private:
  void enterFrame(Frame frame);
  void placeChildren(Frame frame);
  void runScript(Frame frame);
  void runCommands(const std::vector<ScriptCommand>& commands);
  std::optional<Frame> resolve(std::string_view label) const;

  TimelinePtr timeline_;
  Frame current_;
  bool playing_ = true;
  bool startPending_ = true;         ///< the starting frame's script waits for the stage
  std::vector<int> runningScripts_;  ///< frames whose script is on the call stack
  struct Placed {
    size_t placement;  ///< index into timeline_->placements
    std::weak_ptr<DisplayObject> object;
  };
  std::vector<Placed> placed_;
  std::vector<std::pair<int, FrameScript>> codeScripts_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace engine::display
