// Shuffled ranges for the shopping steps: which shelf item of a group shakes as a hint.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace game::nature {

/// A static utility: whole-number ranges in a shuffled order.
class randomNumber {
 public:
  /// A uniform random value in [0, 1).
  using Source = std::function<double()>;

  /// Every number from startIndex to endIndex inclusive exactly once, in a random order; empty
  /// when startIndex > endIndex. Each draw takes the pool element at round(r x (size - 1)), halves
  /// rounded up, so the ends of the pool are drawn half as often as the numbers between them.
  static std::vector<int32_t> generateRandom(int32_t startIndex, int32_t endIndex);
  /// The same with the random values taken from `random` (tests pass a fixed sequence).
  static std::vector<int32_t> generateRandom(int32_t startIndex, int32_t endIndex,
                                             const Source& random);

  /// The process-wide source: uniform in [0, 1), seeded once from the system.
  static double random();
};

}  // namespace game::nature
