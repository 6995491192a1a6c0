// The autoplayer: plays the game on the virtual clock by following what the screen shows (the
// title and mode buttons, the hint hands, the gesture hint overlay, the shaking goods of a shop)
// rather than knowing any step's tables. And the monkey: random input for a long simulated time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace tools::autoplay {

struct Result {
  bool ok = false;
  std::string reason;  ///< what happened: where it got to, or why it is stuck
  int handOvers = 0;   ///< step screens finished
};

struct Options {
  /// Gives up when the screen has not changed for this long (virtual ms).
  double stuckMs = 60000;
  /// Gives up after this much virtual time in all.
  double maxMs = 30 * 60 * 1000.0;
  /// When set, called with a picture name every few seconds of each step screen and at the end.
  std::function<void(const std::string&)> screenshot;
  /// Called just before each act on a screen that waits for the player (a button, an item on
  /// offer, an item in hand, a gesture, a dialog), with a short name of that act ("press item2",
  /// "tilt", "button again_btn"). Screenshots and layout checks hook in here.
  std::function<void(const std::string& act)> atRest;
};

/// Plays mode `mode` (1 to 6) from wherever the root stands (normally the title screen) as far as
/// the game goes: ok when the mode's next step does not exist or its end screen is reached.
Result play(engine::Runtime& rt, int mode, const Options& options = {});

/// Plays the step screen in play until it hands over (ok) or gets stuck.
Result finishStep(engine::Runtime& rt, const Options& options = {});

/// Sends `events` random taps, drags, holds, accelerometer readings and keys to the stage, with
/// random waits between them, on the virtual clock. Deterministic for a seed.
void monkey(engine::Runtime& rt, uint32_t seed, int events);

}  // namespace tools::autoplay
