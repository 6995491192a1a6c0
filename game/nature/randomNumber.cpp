/*
 * Shuffles a range of whole numbers by filling a pool in order and drawing from it until it is
 * empty. The random values come from a caller's function or from one generator shared by the
 * process.
 */
#include "game/nature/randomNumber.h"

#include <cmath>
#include <random>

namespace game::nature {

double randomNumber::random() {
  static std::mt19937_64 engine{std::random_device{}()};
  static std::uniform_real_distribution<double> uniform(0.0, 1.0);
  return uniform(engine);
}

std::vector<int32_t> randomNumber::generateRandom(int32_t startIndex, int32_t endIndex) {
  return generateRandom(startIndex, endIndex, [] { return random(); });
}

std::vector<int32_t> randomNumber::generateRandom(int32_t startIndex, int32_t endIndex,
                                                  const Source& random) {
  std::vector<int32_t> result;
  if (startIndex > endIndex) return result;
  // 64-bit arithmetic: the full 32-bit range must not overflow the count.
  const int64_t count = int64_t(endIndex) - int64_t(startIndex) + 1;
  std::vector<int32_t> pool;
  pool.reserve(size_t(count));
  for (int64_t n = startIndex; n <= endIndex; ++n) pool.push_back(int32_t(n));
  result.reserve(size_t(count));
  while (!pool.empty()) {
    double r = random();
    // A source that strays outside [0, 1) must not index outside the pool.
    if (!(r >= 0.0)) r = 0.0;
    // The largest double below 1 takes the place of anything higher.
    if (r >= 1.0) r = std::nextafter(1.0, 0.0);
    const double scaled = r * double(pool.size() - 1);
    // With the pool 3, 4, 5, 6 and r = 0.5, scaled is 1.5 and i is 2, so 5 is drawn.
    size_t i = size_t(std::floor(scaled + 0.5));
    if (i >= pool.size()) i = pool.size() - 1;
    result.push_back(pool[i]);
    // Erasing keeps the order of the rest, on which the result for a fixed sequence depends.
    pool.erase(pool.begin() + std::ptrdiff_t(i));
  }
  return result;
}

}  // namespace game::nature
