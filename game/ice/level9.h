// Ice step 9: decorate the plate (four categories of five options, tap to apply), Done, three
// bites out of the lolly, and the end screen with Again, more games and the promotion
// placeholder.
#pragma once

#include <memory>

#include "engine/display/bitmap.h"
#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::ice {

class level9 : public kit::StepScreen {
 public:
  level9();
  ~level9() override;

  static constexpr int kCategories = 4;
  static constexpr int kOptions = 5;
  static constexpr int kBites = 3;

  /// Whether a press at this position of the step screen is a bite: strictly inside the area.
  static bool inBiteArea(double x, double y);
  /// A bite at a stage position: counted (and drawn) only inside the bite area.
  bool bite(double stageX, double stageY);

  // --- state (names as the game has them)
  int str = 0;
  int str4 = 0;
  int cout = 0;

  bool decoratingOver() const { return done_; }
  std::shared_ptr<engine::display::Bitmap> mask() const { return erasable_; }

 protected:
  void stageChanged(bool onStage) override;

 private:
  void strfun();
  void startf();
  void clickFunc(engine::events::Event& e);
  void fun();
  void dragFunc(engine::events::Event& e);
  void donefun(engine::events::Event& e);
  void eatFun();
  void startDrawing(engine::events::Event& e);
  void callButtonFun();
  void againFun1(engine::events::Event& e);

  void addCaptions();
  void armButton(engine::display::DisplayObject& b, void (level9::*tap)(engine::events::Event&),
                 bool on);
  void armPanel(const char* panel, int buttons, void (level9::*tap)(engine::events::Event&),
                bool on);
  void slideX(const char* name, double x, double seconds);
  std::shared_ptr<engine::display::Clip> layer(const char* name) const;

  bool done_ = false;
  bool againTaken_ = false;
  bool captioned_ = false;
  std::shared_ptr<engine::display::Bitmap> erasable_, drawn_;
  std::shared_ptr<engine::display::Shape> eraserClip_;
  engine::events::Connection biteListener_, moreListener_;
};

}  // namespace game::ice
