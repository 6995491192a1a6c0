// Step 7 of the brisko recipe: the pan station. The pan's timeline stops at fixed frames and
// calls the dispatcher `autofun`, which decides by the pan's frame what comes next: four
// chocolate pieces from the bar, the milk twice, two spreads with the spatula, three stirs with
// the spoon the pan hands to the finger itself, seven taps on the pan and four fades. 1000 ms
// after the pan's last frame the step hands over.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "game/kit/gestures/stir.h"
#include "game/kit/step_screen.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::brisko {

/// The pan's place and the places of the sources and tools.
inline constexpr kit::Point kPanAt{670, 560};
inline constexpr kit::Point kBarAt{200, 578};
inline constexpr kit::Point kMilkAt{1051, 600}, kMilkAway{1500, 600}, kMilkWait{1731, 600};
inline constexpr kit::Point kSpatulaAt{1030, 580}, kSpatulaGone{1731, 580};

/// The stirs: the spatula's two spreads (chosen by the pan's frame, below 119 the first), and
/// the spoon's three stirs (by the frame the pan stands at).
kit::StirParams spreadParams(int panFrame);
kit::StirParams spoonParams(int panFrame);

class level7 : public kit::StepScreen {
 public:
  level7();

  // --- timeline callbacks
  /// A used item or tool is done (pan frames 2, 7, 31, 119, 169).
  void tweenfun();
  /// The dispatcher, by the pan's frame.
  void autofun();

  /// What follows item `used` (the item whose use ended in tweenfun, bound when it ended).
  void repeatfun1(int used);
  void startfun();
  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  void bowlfun1(engine::events::Event& e);

  // --- state (names as the game has them)
  int nxtVar = 1;
  int str = 0;
  double posX = 0, posY = 0;
  std::shared_ptr<engine::display::Clip> dummy() const { return dummy_.lock(); }
  bool panArmed() const { return panArmed_; }
  const kit::Stir& spread() const { return spread_; }
  const kit::Stir& spoon() const { return spoon_; }

 private:
  std::shared_ptr<engine::display::Clip> clip(std::string_view name) const;
  std::shared_ptr<engine::display::Clip> pan() const { return clip("bowl"); }
  kit::Point panAt(kit::Point offset) const;
  void take(const std::shared_ptr<engine::display::Clip>& c);
  void armPan();
  /// Plays the fade over a cut.
  void cut();
  void offer(int item);

  std::weak_ptr<engine::display::Clip> dummy_;
  kit::Stir spread_, spoon_;
  bool panArmed_ = false;
};

void registerLevel7(engine::assets::ClassRegistry& registry);

}  // namespace game::brisko
