// The answers of a shopping step to a tap on a shelf good: a right pick chimes and flies the
// right-pick badge over the shelf; a wrong pick bonks, shakes the good and bounces the cross badge.
// Both shops (shelf groups and the paged list) answer with this one piece.
#pragma once

#include <memory>
#include <string>

#include "engine/display/container.h"
#include "engine/events/event_dispatcher.h"
#include "game/kit/jitter.h"

namespace game::kit {

/// Where the badges go, what sounds and how a wrong good shakes; the defaults are the cookie
/// shop's.
struct PickAnswerParams {
  double yesX = 660, yesY = 263, yesExitY = -315;
  double wrongX = 644, wrongY = 262, wrongExitX = 1652;
  double badgeSeconds = 0.8, exitSeconds = 0.5;
  std::string rightSound = "yesobj";
  std::string wrongSound = "noobj";
  int shakeFrames = 10;
  double shakeAmount = 30;
  /// Whether a finished shake puts the good back where it stood; otherwise it stays where the
  /// last jitter step left it (the shelf shop, whose hint shakes repeat from there).
  bool shakeSettles = true;
};

/// The badges `yes_mc` and `wrong_mc` of `screen` and the shake of its goods.
class PickAnswers {
 public:
  PickAnswers(engine::display::Container& screen, PickAnswerParams params);

  /// The right sound and the right-pick badge: in with an elastic bounce, then up and away.
  void right();
  /// The wrong sound, the good shakes, the cross badge bounces in and leaves to the right.
  void wrong(const std::shared_ptr<engine::display::DisplayObject>& good);
  /// A decaying jitter of `mc` around where it stands for `frames` frame ticks; a shake started
  /// while one runs takes the displaced position as its rest point and adds its frames.
  void shake(const std::shared_ptr<engine::display::DisplayObject>& mc, int frames,
             double maxShakeAmount);
  /// Whether `mc` is shaking now.
  bool shaking(const engine::display::DisplayObject& mc) const;

  const PickAnswerParams& params() const { return params_; }

 private:
  void badge(const char* name, double x, double y, bool exitUp, double exit);
  void playSound(const std::string& id);

  engine::display::Container& screen_;
  PickAnswerParams params_;
  Jitter jitter_;
};

}  // namespace game::kit
