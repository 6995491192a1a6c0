// Tap-to-apply decorating: a category panel (`c1` ... `cN`) and an option panel whose frame k
// holds the options of category k (`c1` ... `cM`). A category tap brings the option panel in and
// shows and arms that category's options; an option tap sets the category's layer of the food by
// the option rule, and the linked layers with it, then tells the step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// A layer that an option of `category` moves besides the category's own.
struct LayerLink {
  enum class Kind {
    Follows,       ///< goes to the frame the category's layer goes to
    ClearedFirst,  ///< goes to frame 1 before the category's layer moves
  };
  int category = 0;
  std::string layer;  ///< a dotted path from the food
  Kind kind = Kind::Follows;
};

/// The option rule of the cookie: the frame a layer on `current` goes to for option `option`
/// (from 1) of `options`; a layer showing the last option (frame options + 1) goes back to the
/// first.
int optionFrame(int current, int option, int options);

struct PanelParams {
  std::string categoryPanel = "panel";
  std::string optionPanel = "panel1";
  int categories = 3;
  int options = 5;
  /// Where the option panel slides at a category tap, and in what time.
  Point optionPanelIn{1195, 386};
  double optionPanelSeconds = 1;
  std::string categorySound = "click";  ///< empty: silent
  /// At a category tap each option button plays from its frame 2 (an entrance of its own).
  bool restartOptions = false;
  std::string optionSound = "click";
  /// The frame the category's layer goes to: (the frame it stands on, the option from 1).
  std::function<int(int current, int option)> rule = [](int, int option) { return option; };
  /// The layer of category k is `layers[k - 1]` (a dotted path from the food), else "c<k>".
  std::vector<std::string> layers;
  std::vector<LayerLink> links;
};

class DecoratePanels {
 public:
  /// `food` gives the clip being decorated (nullptr: none); `decorated(k, j)` follows every
  /// option tap that reached a layer. Every button starts disarmed.
  DecoratePanels(StepScreen& screen, PanelParams params,
                 std::function<std::shared_ptr<engine::display::Clip>()> food,
                 std::function<void(int category, int option)> decorated = {});
  DecoratePanels(const DecoratePanels&) = delete;
  DecoratePanels& operator=(const DecoratePanels&) = delete;

  void armCategories(bool on);
  /// The option buttons on the frame the option panel shows.
  void armOptions(bool on);
  /// Decorating is over: every button is disarmed and no tap of them counts any more.
  void close();

  void tapCategory(int k);
  void tapOption(int j);

  /// The category last tapped (0: none yet) and the option last tapped (0: none yet).
  int category() const { return category_; }
  int option() const { return option_; }
  bool closed() const { return closed_; }
  /// The layer of category k on `food` (nullptr when it has none).
  std::shared_ptr<engine::display::Clip> layerOf(engine::display::Clip& food, int k) const;
  const PanelParams& params() const { return params_; }

 private:
  void armButtons(const std::string& panel, int count, bool categories, bool on);

  StepScreen& screen_;
  PanelParams params_;
  std::function<std::shared_ptr<engine::display::Clip>()> food_;
  std::function<void(int, int)> decorated_;
  int category_ = 0;
  int option_ = 0;
  bool closed_ = false;
  std::vector<engine::events::Connection> categoryPresses_, optionPresses_;
};

}  // namespace game::kit
