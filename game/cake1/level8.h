// Step 8 of the cupcake recipe: the plate is decorated with tap-to-apply (six categories of
// five options, a later option of a category replacing the earlier one), Done serves it, and
// the end screen follows: more games, Again, the promotion banner and, where the ad extension is
// supported, the second network's interstitial. The step never hands over; Again goes back to
// the title screen with the step number set to 1.
#pragma once

#include <memory>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "game/kit/step_screen.h"

namespace game::cake1 {

class level8 : public kit::StepScreen {
 public:
  level8();

  /// 500 ms after construction: the toggles and the page's more-games button hidden, the
  /// category panel in, Done and the own more-games button armed.
  void start();
  /// Whether Done has been taken (it is taken once: Done is final).
  bool served() const { return served_; }
  /// Whether the end screen has begun.
  bool ended() const { return ended_; }

 private:
  void catfun(engine::events::Event& e);
  void optfun(engine::events::Event& e);
  void donefun(engine::events::Event& e);
  void morefun(engine::events::Event& e);
  void againfun(engine::events::Event& e);
  void endScreen();
  void arm(engine::display::DisplayObject& button, void (level8::*handler)(engine::events::Event&));
  void setPageButton(const char* name, bool visible);
  void slideX(const char* name, double x, double seconds, std::function<void()> done = {});

  bool served_ = false;
  bool ended_ = false;
};

}  // namespace game::cake1
