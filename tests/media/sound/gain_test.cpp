// The gain stage: plain scaling up to 1, and above 1 a soft limit that never wraps around.
#include "engine/media/sound/gain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/case_name.h"

namespace {

using engine::media::applyGain;
using engine::media::softClip;

// A 440 Hz tone at 44100 samples per second, with its peak given in dB below 32767. For example -3
// dB gives 10^(-0.15) = 0.708, a peak of about 23197. The default count is a tenth of a second, 44
// full periods.
std::vector<int16_t> sine(double peakDb, int count = 4410) {
  std::vector<int16_t> out;
  const double amplitude = std::pow(10.0, peakDb / 20.0) * 32767.0;
  for (int i = 0; i < count; ++i) {
    out.push_back(int16_t(std::lround(amplitude * std::sin(2 * M_PI * 440.0 * i / 44100.0))));
  }
  return out;
}

// The result is an int because the magnitude of -32768 does not fit in int16_t.
int peakOf(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST(Gain, LoudFileAtVolumeTwoSaturatesInsteadOfWrapping) {
  // The peak of about 23197 doubles to about 46394, well past what int16_t can hold.
  const auto input = sine(-3.0);
  auto output = input;
  applyGain(output, 2.0f);
  for (size_t i = 0; i < input.size(); ++i) {
    // Same sign, never quieter than the input, and louder samples stay louder (monotonic).
    ASSERT_EQ(input[i] > 0, output[i] > 0) << "sample " << i << " wrapped";
    ASSERT_GE(std::abs(int(output[i])), std::abs(int(input[i]))) << "sample " << i;
    if (i > 0 && input[i] > input[i - 1]) {
      // Equality is allowed because the limiter may round two neighbouring loud samples to the
      // same value.
      ASSERT_GE(output[i], output[i - 1]) << "sample " << i;
    }
  }
  EXPECT_LE(peakOf(output), 32767);
  EXPECT_GT(peakOf(output), 32000);  // close to full scale, not squashed flat below it
}

// The expected peak is peakDb + 20 * log10(gain): gain 2 adds 6.02 dB, so -9 becomes -2.98, and
// gain 0.4 takes off 7.96 dB, so -3 becomes -10.96.
struct ScaleCase {
  double peakDb;
  float gain;
  double expectedPeakDb;
  friend void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "peak " << c.peakDb << " dB at gain " << c.gain;
  }
};

class GainScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(GainScale, QuietEnoughInputsScaleExactly) {
  const auto& c = GetParam();
  auto samples = sine(c.peakDb);
  applyGain(samples, c.gain);
  const double peakDb = 20.0 * std::log10(peakOf(samples) / 32767.0);
  EXPECT_NEAR(peakDb, c.expectedPeakDb, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Volumes, GainScale,
                         testing::Values(ScaleCase{-9.0, 2.0f, -2.98},  // a volume-2 id
                                         ScaleCase{-3.0, 1.0f, -3.0}, ScaleCase{-3.0, 0.4f, -10.96},
                                         ScaleCase{-3.0, 0.2f, -16.98},
                                         ScaleCase{-10.0, 0.1f, -30.0}),
                         cooking::test::CaseName{});

TEST(Gain, ExtremesStayInRange) {
  std::vector<int16_t> samples{32767, -32768, 1, -1, 0};
  applyGain(samples, 4.0f);
  EXPECT_EQ(samples[0], 32767);
  // The limited range is symmetric, so the lowest output is -32767 and not -32768.
  EXPECT_EQ(samples[1], -32767);
  EXPECT_GT(samples[2], 0);
  EXPECT_LT(samples[3], 0);
  EXPECT_EQ(samples[4], 0);
}

// NaN compares false with every number, so a plain "gain <= 0" check would let it through.
TEST(Gain, ZeroNegativeAndNanSilence) {
  for (float gain : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    auto samples = sine(-3.0, 100);
    applyGain(samples, gain);
    EXPECT_EQ(peakOf(samples), 0) << gain;
  }
}

TEST(Gain, SoftClipIsContinuousAtTheKneeAndBounded) {
  const float knee = engine::media::kSoftClipKnee;
  EXPECT_FLOAT_EQ(softClip(knee), knee);
  // The step of 1e-4 is ten times the tolerance, so a curve that jumps at the knee or goes flat
  // there fails.
  EXPECT_NEAR(softClip(knee + 1e-4f), knee + 1e-4f, 1e-5f);
  EXPECT_LE(softClip(10.0f), 1.0f);
  EXPECT_GE(softClip(-10.0f), -1.0f);
  EXPECT_LT(softClip(1.0f), 1.0f);
}

}  // namespace
