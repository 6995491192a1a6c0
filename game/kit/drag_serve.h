// Drag-and-serve: a last step whose plate is decorated with drag-to-apply. The plate grows in,
// the category panel slides in; a category brings its options (the option panel slides out,
// changes, slides back), an option pressed goes on the finger and a release over the food
// applies it to the category's layers. Done (final) sends the panels away and the end screen
// follows: Again, more games, the promotion placeholder and the end-screen advertising. The step
// also moves the page's more-games button: beside the plate while decorating, hidden at the end.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/time/tweens.h"
#include "game/kit/end_screen.h"
#include "game/kit/gestures/drag_apply.h"
#include "game/kit/step_screen.h"

namespace game::kit {

struct DragServeParams {
  /// The categories (their clips and layers, `panel`'s `c1`... in order) and the food.
  DragApplyParams drag;
  int options = 4;           ///< option buttons `c1`... on each frame of `panel1`
  int optionPanelStart = 6;  ///< `panel1`'s frame at construction (it shows no options)
  /// Layers set at construction: (dotted path from the screen, frame).
  std::vector<std::pair<std::string, int>> startFrames;
  double startMs = 500;        ///< from construction to the plate's growth; Done is armed then
  double growSeconds = 1;      ///< the plate grows from scale 0 back to its own
  Point pageMoreAt{1017, 57};  ///< the page's more-games button once the plate has grown
  Point panelIn{105, 380};     ///< the category panel (1 s), armed on arrival
  Point optionPanelOut{1450, 432};
  Point optionPanelIn{1160, 432};
  double optionSlideSeconds = 0.5;   ///< each way
  Point doneAfterRelease{890, 180};  ///< where Done slides (1 s) after every release
  /// `more_btn2` takes presses from the start (else on the end screen only).
  bool moreWhileDecorating = true;
  // Done: each slides away in 1 s.
  engine::time::PropTarget doneOut{engine::time::Prop::Y, -300};
  double panelOutX = -380;
  engine::time::PropTarget optionPanelAway{engine::time::Prop::X, 1700};
  double endDelayMs = 100;  ///< from Done to the end screen
  // The end screen (slides of 1 s, all from the same moment).
  bool foodFadesIn = false;   ///< the food's alpha to 1
  Point pageMoreEnd{93, 57};  ///< the page's more-games button, hidden there
  Point againIn{1166, 658};
  Point moreIn{112, 662};
  Point zenlarkIn{35, 26};
};

/// The step screen. Children: `plate` (with the food and the layers), `panel` (`c1`...),
/// `panel1` (frame k: `c1`...), `done_bt`, `more_btn2`, `again_btn`, `zenlarkMc` and, if the art
/// has one, the end screen's burst `party_mc`.
class DragServe : public StepScreen {
 public:
  DragServe(std::string_view clipName, DragServeParams params);

  /// The plate grows in, then the page's more-games button moves and the category panel slides
  /// in; Done (and `more_btn2` where it is armed while decorating) take presses from now on.
  void start();

  /// Whether Done has been taken (once: Done is final).
  bool served() const { return served_; }
  /// Whether the end screen has begun.
  bool ended() const { return ended_; }
  const DragApply& drag() const { return drag_; }
  const EndScreen& endScreen() const { return end_; }
  const DragServeParams& params() const { return params_; }

 private:
  void catfun(engine::events::Event& e);
  void optfun(engine::events::Event& e);
  void donefun(engine::events::Event& e);
  void released();
  void endScreen();
  void arm(engine::display::DisplayObject& button,
           void (DragServe::*handler)(engine::events::Event&));
  void armOptions(bool on);
  void armCategories(bool on);
  /// The page's more-games button put at `at` (taking it from a slide still running); nullptr
  /// when the page has none.
  std::shared_ptr<engine::display::DisplayObject> putPageMore(Point at);
  void slideTo(std::string_view name, Point to, double seconds = 1);
  /// The hint hand pointing at a part.
  void pointAt(std::string_view name);
  int categories() const { return int(params_.drag.categories.size()); }

  DragServeParams params_;
  DragApply drag_;
  EndScreen end_;
  double plateScaleX_ = 1, plateScaleY_ = 1;
  bool picked_ = false;  ///< an option has been carried (the hint hand is done)
  bool served_ = false;
  bool ended_ = false;
};

}  // namespace game::kit
