/*
 * Turns one command-line value into a choice of implementation and builds the ad, rating and
 * second-network objects from it. fromArgs finds the value, parse checks it, and useAdSetup stores
 * a setup in a process-wide slot that currentAdSetup reads. The wrapper makers call the extension
 * makers, so a single mode decides what both get.
 */
#include "game/ads/AdSetup.h"

#include <build_settings.h>

#include "engine/display/stage.h"
#include "game/ads/AdMobAsV3.h"
#include "game/ads/RatePrompt.h"
#include "game/ads/standin/AdMobStandIn.h"
#include "game/ads/standin/ChartboostStandIn.h"
#include "game/ads/standin/RatingStandIn.h"

namespace game::ads {

namespace {
// The function-local static is built on first use, so a read before useAdSetup finds a valid setup
// in the not-supported mode.
AdSetup& current() {
  static AdSetup setup;
  return setup;
}
}  // namespace

std::optional<AdSetup> AdSetup::parse(std::string_view value, std::string* error) {
  AdSetup setup;
  if (value == "none") return setup;
  if (value == "standin") {
    setup.mode_ = Mode::StandIn;
    return setup;
  }
  if (value == "fake" || value.substr(0, 5) == "fake:") {
    std::string why;
    setup.mode_ = Mode::Fake;
    // The bare word "fake" has four characters and substr(5) on it would throw, so "fake" and
    // "fake:" both parse an empty script.
    setup.script_ = FakeScript::parse(value.size() > 5 ? value.substr(5) : "", &why);
    if (!why.empty()) {
      if (error) *error = "--ads fake: " + why;
      return std::nullopt;
    }
    return setup;
  }
  if (error) *error = "--ads must be none, standin or fake:<script>";
  return std::nullopt;
}

std::optional<AdSetup> AdSetup::fromArgs(int argc, const char* const* argv, std::string* error) {
  // Index 0 is the program name. The first match decides; later ones are not looked at.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--ads") {
      if (i + 1 >= argc) {
        if (error) *error = "--ads needs a value: none, standin or fake:<script>";
        return std::nullopt;
      }
      return parse(argv[i + 1], error);
    }
    if (arg.substr(0, 6) == "--ads=") return parse(arg.substr(6), error);
  }
  return AdSetup{};
}

std::shared_ptr<AdMobExtension> AdSetup::makeAdMobExtension() const {
  switch (mode_) {
    case Mode::StandIn:
      return std::make_shared<AdMobStandIn>();
    case Mode::Fake:
      return std::make_shared<AdMobFake>(script_.admob);
    case Mode::NotSupported:
      break;
  }
  return std::make_shared<AdMobExtension>();
}

std::shared_ptr<RatingExtension> AdSetup::makeRatingExtension() const {
  switch (mode_) {
    case Mode::StandIn:
      return std::make_shared<RatingStandIn>();
    case Mode::Fake:
      return std::make_shared<RatingFake>(script_.rating);
    case Mode::NotSupported:
      break;
  }
  return std::make_shared<RatingExtension>();
}

std::shared_ptr<ChartboostNetwork> AdSetup::makeChartboost() const {
  switch (mode_) {
    case Mode::StandIn:
      return std::make_shared<ChartboostStandIn>();
    case Mode::Fake:
      return std::make_shared<ChartboostFake>(script_.chartboost);
    case Mode::NotSupported:
      break;
  }
  return std::make_shared<ChartboostNetwork>();
}

std::shared_ptr<AdMobAsV3> AdSetup::makeAdMob(engine::display::Stage* stage) const {
  // The ids go in as Android banner, Android interstitial, iOS banner, iOS interstitial, so the
  // unit id must stay second. The omitted last argument defaults to preloading.
  return std::make_shared<AdMobAsV3>(makeAdMobExtension(), stage, "", build_settings::kAdMobUnitId,
                                     "", "", engine::display::Stage::kWidth,
                                     engine::display::Stage::kHeight, false, false);
}

std::shared_ptr<RatePrompt> AdSetup::makeRatePrompt(std::string appId) const {
  return std::make_shared<RatePrompt>(makeRatingExtension(), std::move(appId));
}

void useAdSetup(AdSetup setup) {
  // Extensions made earlier stay as they are; only later makers see the new setup.
  current() = std::move(setup);
}

const AdSetup& currentAdSetup() {
  return current();
}

}  // namespace game::ads
