// The full-screen house advertisement the desktop stand-ins of both ad networks show: another
// game's card on a dark screen, with an "Ad" mark and a close button that appears after a short
// delay. A tap on the card counts as a click on the advertisement; one beside it does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/container.h"
#include "engine/display/geometry.h"

namespace engine::display {
class Stage;
}

namespace game::ads {

class HouseAd : public engine::display::Container {
 public:
  /// The close button appears this long after the advertisement.
  static constexpr double kCloseDelayMs = 2000;
  /// Where the close button sits (its centre), stage units.
  static constexpr double kCloseX = 1200, kCloseY = 80;
  /// The card whose tap is a click, stage units.
  static constexpr engine::display::Rect kCard{150, 104, 980, 560};

  HouseAd();
  ~HouseAd() override;

  /// Puts a new advertisement on top of `stage` and starts the close button's delay.
  static std::shared_ptr<HouseAd> show(engine::display::Stage& stage);

  /// Called once, when the player closes the advertisement or taps it; it is off the stage then.
  std::function<void()> onClosed;
  std::function<void()> onClicked;

  bool closeButtonShown() const;
  std::shared_ptr<engine::display::Container> closeButton() const { return close_; }
  std::shared_ptr<engine::display::Container> picture() const { return picture_; }

 private:
  void finish(bool clicked);
  std::shared_ptr<engine::display::Container> picture_;
  std::shared_ptr<engine::display::Container> close_;
  bool done_ = false;
};

}  // namespace game::ads
