// The sound tables of the shell: the rotation of the three music loops and the volumes of the
// effects that do not play at the library level.
#pragma once

#include <string>
#include <string_view>

namespace game::shell {

/// Music volume from construction until the first step screen is built, and from then on.
inline constexpr double kMusicVolumeStart = 0.1;
inline constexpr double kMusicVolumeInPlay = 0.4;

/// The loop after `soundgenarr`: one more, 3 followed by 1 (and anything above 3 wraps to 1).
int nextMusicLoop(int soundgenarr);

/// The library sound of music loop 1 to 3: "soundbg1", "soundbg2", "soundbg3".
std::string musicLoopId(int soundgenarr);

/// Volume of a one-shot effect: 2 for "water", "powder2", "click", "sparysound"; 0.2 for
/// "manfall", "fireworks"; 1 for every other id.
double oneShotVolume(std::string_view soundId);

/// Volume of the looping effect: 0.4 for "Mixer" and "manvoice", 1 for every other id.
double loopingEffectVolume(std::string_view soundId);

}  // namespace game::shell
