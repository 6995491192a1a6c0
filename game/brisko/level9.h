// Step 9 of the brisko recipe: the pot station, in two scenes. On "bg1" the pot is tapped open
// and the brush is dipped into the honey six times; a fade leads to "bg2", where five buns are
// taken one at a time from the board, rolled in the work bowl's honey (the finished bun comes
// back to the finger by itself) and carried to the plate. 800 ms after the fifth the step hands
// over.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "game/kit/step_screen.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::brisko {

/// The pot's place, where the brush stands, and where it leaves to.
inline constexpr kit::Point kPotAt{666, 591};
inline constexpr kit::Point kBrushAt{987, 612};
inline constexpr kit::Point kBrushGone{1600, 612};

class level9 : public kit::StepScreen {
 public:
  level9();

  // --- timeline callbacks
  /// The pot has opened (its frame 16): the brush comes in.
  void twenff();
  /// The work bowl has rolled the bun (its frame 11): the finished bun is on the finger.
  void autofun1();
  /// End of the pot's slide: the pot takes one tap.
  void autofun();

  /// The dipping is over: the brush is laid down, flies home and leaves, and the scene changes.
  void tweenfun();
  void repeatfun1();
  void startfun();

  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  void bowlfun1(engine::events::Event& e);

  // --- state (names as the game has them)
  int nxtVar = 1;
  int str = 0;
  double posX = 0, posY = 0;
  /// The clip in hand (the drag slot `dummy_mc`), or null.
  std::shared_ptr<engine::display::Clip> dummy() const { return dummy_.lock(); }

 private:
  /// `bowl` of the current scene: the pot on "bg1", the work bowl on "bg2".
  std::shared_ptr<engine::display::Clip> bowl() const;
  std::shared_ptr<engine::display::Clip> clip(std::string_view name) const;
  kit::Point from(const engine::display::DisplayObject& o, kit::Point offset) const;
  void take(const std::shared_ptr<engine::display::Clip>& c);
  void letGo(const std::shared_ptr<engine::display::Clip>& c);

  std::weak_ptr<engine::display::Clip> dummy_;
  bool potArmed_ = false;
};

void registerLevel9(engine::assets::ClassRegistry& registry);

}  // namespace game::brisko
