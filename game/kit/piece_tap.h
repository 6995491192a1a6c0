// Piece-tap: a stop of a step timeline that waits for a tap on one of its pieces. A tap is a press
// and a release on the same piece; a press that slides off and is released elsewhere is no tap.
// Each arming takes one tap.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/display_object.h"
#include "engine/events/event_dispatcher.h"

namespace game::kit {

class PieceTap {
 public:
  PieceTap() = default;
  ~PieceTap() { disarm(); }
  PieceTap(const PieceTap&) = delete;
  PieceTap& operator=(const PieceTap&) = delete;

  /// Arms `piece` (hand cursor on): its next tap disarms it and runs `tapped`. Arming another
  /// piece disarms the one before.
  void arm(const std::shared_ptr<engine::display::DisplayObject>& piece,
           std::function<void()> tapped);
  void disarm();
  /// The piece armed now, or nullptr.
  std::shared_ptr<engine::display::DisplayObject> armed() const { return piece_.lock(); }

 private:
  std::weak_ptr<engine::display::DisplayObject> piece_;
  std::function<void()> tapped_;
  bool pressed_ = false;
  engine::events::Connection down_, up_, stageUp_;
};

}  // namespace game::kit
