// The shell's small clips: the looping gesture hint animations, the replay and loop clips, the
// gesture hint overlays, the privacy button and the text fields of the shell's screens.
#pragma once

#include <string>

#include "engine/display/clip.h"
#include "engine/time/timers.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::shell {

/// A gesture hint animation: holds on frame 1 when made; once moved to frame 2 and played, it
/// plays to its last loop frame, holds there for `holdMs` and plays on from frame 2 again, for as
/// long as it exists, whether its overlay is visible or not.
class HintAnimation : public engine::display::Clip {
 public:
  HintAnimation(std::string libraryName, int lastLoopFrame, double holdMs = 400);
  int lastLoopFrame() const { return last_; }

 private:
  int last_;
  double holdMs_;
};

/// The replay clip: plays frames 1 to 41 once, stops at 41, and replays from frame 2 whenever its
/// child `play_btn` is released.
class ReplayClip : public engine::display::Clip {
 public:
  ReplayClip();
};

/// The loop clip: plays frames 1 to 21, holds 300 ms at 21 and plays on from frame 1, without end.
class LoopClip : public engine::display::Clip {
 public:
  LoopClip();
};

/// A gesture hint overlay: drawn over the step screen; it takes no pointer input, so taps during
/// a hint reach the step screen below.
class GestureOverlay : public engine::display::Clip {
 public:
  explicit GestureOverlay(std::string libraryName);
};

/// The privacy button: from its frame 1 on, a tap opens the privacy window over its parent.
class PrivacyButton : public engine::display::Clip {
 public:
  PrivacyButton();
};

/// Registers the classes above, the overlays, the hint animations and the shell's text fields.
void registerShellClips(engine::assets::ClassRegistry& registry);

}  // namespace game::shell
