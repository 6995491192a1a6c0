/*
 * Turns loop numbers and sound ids into names and volumes, without stored state and with a default
 * for values it does not list.
 */
#include "game/shell/sound_rules.h"

#include <array>

namespace game::shell {

int nextMusicLoop(int soundgenarr) {
  const int next = soundgenarr + 1;
  // 3 becomes 4 and wraps to 1; -5 becomes -4 and also lands on 1.
  return next > 3 || next < 1 ? 1 : next;
}

std::string musicLoopId(int soundgenarr) {
  // A number outside the range, such as 0 or 4, falls back to "soundbg1".
  const int n = soundgenarr >= 1 && soundgenarr <= 3 ? soundgenarr : 1;
  return "soundbg" + std::to_string(n);
}

double oneShotVolume(std::string_view soundId) {
  constexpr std::array<std::string_view, 4> loud = {"water", "powder2", "click", "sparysound"};
  constexpr std::array<std::string_view, 2> quiet = {"manfall", "fireworks"};
  for (std::string_view id : loud) {
    if (id == soundId) return 2.0;
  }
  for (std::string_view id : quiet) {
    if (id == soundId) return 0.2;
  }
  return 1.0;
}

double loopingEffectVolume(std::string_view soundId) {
  return soundId == "Mixer" || soundId == "manvoice" ? 0.4 : 1.0;
}

}  // namespace game::shell
