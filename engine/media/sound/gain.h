// The gain stage of every effect channel. Volumes above 1 amplify; the loudest samples then bend
// smoothly into full scale instead of clipping hard or wrapping around.
#pragma once

#include <cstdint>
#include <span>

namespace engine::media {

/// Level (fraction of full scale) above which amplified samples are softly limited.
inline constexpr float kSoftClipKnee = 0.891f;  // -1 dBFS

/// Limits one sample (full scale = 1) so that its magnitude never reaches above 1: linear up to
/// the knee, then a tanh curve that meets full scale only in the limit.
float softClip(float sample);

/// Scales 16-bit samples by `gain` (0 silences; values above 1 amplify through softClip).
void applyGain(std::span<int16_t> samples, float gain);

}  // namespace engine::media
