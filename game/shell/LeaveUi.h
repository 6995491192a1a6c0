// The leave dialog (back and menu keys: Yes quits, No closes) and the resume dialog (after a trip
// to the background: a tap closes it and brings the sound back). One clip with two panels of the
// same size, put on the stage for each opening; while it is up it carries a promotion banner and
// the ad banner is hidden.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "game/shell/lifecycle.h"

namespace engine::display {
class Stage;
}

namespace game::shell {

class Mainclass;

class LeaveUi : public engine::display::Clip {
 public:
  static constexpr double kDesignWidth = 1269;
  static constexpr double kDesignHeight = 765;

  /// `mc` is the owner (the root). With both sizes 0 the dialog is 0.9 of the stage's width.
  LeaveUi(engine::display::Stage& stage, Mainclass& mc, int uiWidth = 0, int uiHeight = 0);
  ~LeaveUi() override;
  /// Makes the dialog and connects it to the stage's key and life-cycle events.
  static std::shared_ptr<LeaveUi> create(engine::display::Stage& stage, Mainclass& mc,
                                         int uiWidth = 0, int uiHeight = 0);

  /// The resume panel is the one shown.
  bool resumeOn = false;

  int dialogWidth() const { return width_; }
  int dialogHeight() const { return height_; }
  double widthRatio() const { return wr_; }
  double heightRatio() const { return hr_; }
  /// Which panel is on the stage.
  DialogState state() const;

  /// Runs one life-cycle input through the dialog (the stage's events come here too).
  void handle(LifeInput input, engine::events::Event* event = nullptr);

 private:
  void connect();
  void fillTexts();
  void putOnStage();
  void takeOff();
  void showLeave();
  void showResume();
  void addedToStage();
  void removedFromStage();
  void onKey(engine::events::Event& e);

  std::weak_ptr<engine::display::Stage> stage_;
  std::weak_ptr<engine::display::DisplayObject> owner_;
  int width_ = 0;
  int height_ = 0;
  double wr_ = 1;
  double hr_ = 1;
  double stageWidth_ = 0;
  double stageHeight_ = 0;
  engine::events::Connection key_, deactivate_, exiting_, activate_, added_, removed_;
  engine::events::Connection yes_, no_, resume_;
};

}  // namespace game::shell
