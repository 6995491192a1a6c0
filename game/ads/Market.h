// Which store the build is for: "playstore", "appstore", "samsung" or "amazon".
#pragma once

#include <string>

namespace game::ads {

class Market {
 public:
  /// The one store detector, made on first use from the device facts.
  static Market& getInstance();
  const std::string& getCurrentMarket() const { return market_; }

  /// The store for a platform string and a main content file name ("amazon" wins over
  /// "samsung", both matched in any case).
  static std::string detect(const std::string& platform, const std::string& contentFileName);
  /// Forgets the detector, so that the next use detects again (tests of other device facts).
  static void resetForTests();

 private:
  Market();
  std::string market_;
};

}  // namespace game::ads
