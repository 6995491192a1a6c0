// Which implementation of the outside services runs: the ad extension, the second ad network and
// the rating extension. "none" (not supported: the default of a desktop build), "standin" (the
// desktop stand-ins with the house advertisement and the rating dialog) or "fake:<script>" (the
// scripted fakes, see fake/AdFakes.h). The app reads it from the command line (--ads ...).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/fake/AdFakes.h"

namespace engine::display {
class Stage;
}

namespace game::ads {

class AdMobAsV3;
class RatePrompt;

class AdSetup {
 public:
  enum class Mode { NotSupported, StandIn, Fake };

  /// Not supported.
  AdSetup() = default;
  /// "none", "standin", "fake" or "fake:<script>"; nullopt (and a message) for anything else.
  static std::optional<AdSetup> parse(std::string_view value, std::string* error = nullptr);
  /// The value of "--ads X" or "--ads=X" among the arguments; not supported when it is absent.
  static std::optional<AdSetup> fromArgs(int argc, const char* const* argv,
                                         std::string* error = nullptr);

  Mode mode() const { return mode_; }
  const FakeScript& script() const { return script_; }

  /// A new extension of the chosen kind.
  std::shared_ptr<AdMobExtension> makeAdMobExtension() const;
  std::shared_ptr<RatingExtension> makeRatingExtension() const;
  std::shared_ptr<ChartboostNetwork> makeChartboost() const;

  /// The wrapper as the shell makes it: the stage, the build's interstitial ad unit id, the
  /// stage's size, not child-directed, no test devices, preloading.
  std::shared_ptr<AdMobAsV3> makeAdMob(engine::display::Stage* stage) const;
  std::shared_ptr<RatePrompt> makeRatePrompt(std::string appId) const;

 private:
  Mode mode_ = Mode::NotSupported;
  FakeScript script_;
};

/// The setup the plain constructors (AdMobAsV3, RatePrompt) use; set once by the app.
void useAdSetup(AdSetup setup);
const AdSetup& currentAdSetup();

}  // namespace game::ads
