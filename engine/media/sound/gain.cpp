#include "engine/media/sound/gain.h"

#include <cmath>

namespace engine::media {

float softClip(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= kSoftClipKnee) return sample;
  const float room = 1.0f - kSoftClipKnee;
  const float bent = kSoftClipKnee + room * std::tanh((magnitude - kSoftClipKnee) / room);
  return std::copysign(std::fmin(bent, 1.0f), sample);
}

void applyGain(std::span<int16_t> samples, float gain) {
  if (gain == 1.0f) return;
  if (!(gain > 0.0f)) {  // zero, negative or NaN: silence
    for (int16_t& s : samples) s = 0;
    return;
  }
  constexpr float kScale = 32767.0f;
  const bool limit = gain > 1.0f;
  for (int16_t& s : samples) {
    float value = float(s) / kScale * gain;
    if (limit) value = softClip(value);
    // Gains at or below 1 cannot leave the range; the clamp guards -32768 * 1.
    s = int16_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, value)) * kScale));
  }
}

}  // namespace engine::media
