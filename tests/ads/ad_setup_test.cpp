// The choice of implementation: the --ads setting and its fake scripts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"
#include "game/ads/AdSetup.h"
#include "game/ads/standin/AdMobStandIn.h"
#include "game/ads/standin/ChartboostStandIn.h"
#include "game/ads/standin/RatingStandIn.h"
#include "tests/engine/case_name.h"

namespace game::ads {
namespace {

// Checks how the ads setting becomes an AdSetup and which objects that AdSetup then makes. The
// table cases pass whole argument lists through fromArgs and compare either the mode or the
// presence of an error text. The single tests hand the bare value to parse and look at the dynamic
// types or the answers of the objects made. Both ways in return an optional, which is tested for a
// value before it is read.
struct SettingCase {
  std::vector<const char*> args;
  bool ok;
  AdSetup::Mode mode;
  friend void PrintTo(const SettingCase& c, std::ostream* os) {
    if (c.args.empty()) *os << "no setting";
    for (size_t i = 0; i < c.args.size(); ++i) *os << (i ? " " : "") << c.args[i];
  }
};

class Settings : public ::testing::TestWithParam<SettingCase> {};

TEST_P(Settings, Parse) {
  const SettingCase& c = GetParam();
  // The first element stands for the program name, so {"--ads", "none"} arrives with a count of 3
  // and the empty case with a count of 1.
  std::vector<const char*> argv = {"cooking"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::string error;
  auto setup = AdSetup::fromArgs(int(argv.size()), argv.data(), &error);
  ASSERT_EQ(setup.has_value(), c.ok) << error;
  if (setup) {
    EXPECT_EQ(setup->mode(), c.mode);
  } else {
    EXPECT_FALSE(error.empty()) << "a refused setting says why";
  }
}

using M = AdSetup::Mode;
// In the refused rows the mode is only a filler: Parse compares it when there is a setup, and
// otherwise wants an error text. An unknown network, an unknown state and a lone --ads are all
// refused, not treated as no ads.
INSTANTIATE_TEST_SUITE_P(
    Values, Settings,
    ::testing::Values(SettingCase{{}, true, M::NotSupported},
                      SettingCase{{"--ads", "none"}, true, M::NotSupported},
                      SettingCase{{"--ads=standin"}, true, M::StandIn},
                      SettingCase{{"--ads", "fake"}, true, M::Fake},
                      SettingCase{{"--ads", "fake:admob=ready,failed;rating=met"}, true, M::Fake},
                      SettingCase{{"--ads", "fake:admob=sometimes"}, false, M::Fake},
                      SettingCase{{"--ads", "fake:rating=maybe"}, false, M::Fake},
                      SettingCase{{"--ads", "fake:banner=ready"}, false, M::Fake},
                      SettingCase{{"--ads", "real"}, false, M::Fake},
                      SettingCase{{"--ads"}, false, M::Fake}),
    cooking::test::CaseName{});

TEST(AdSetup, ScriptReachesTheFakes) {
  engine::Runtime rt;
  // Semicolons part the entries, and each fake gets its own value: refused makes the first load
  // return false, rated makes the version count as rated. For chartboost only the type is checked.
  auto setup = AdSetup::parse("fake:admob=refused;chartboost=failed;rating=rated");
  ASSERT_TRUE(setup);
  auto admob = std::dynamic_pointer_cast<AdMobFake>(setup->makeAdMobExtension());
  ASSERT_TRUE(admob);
  EXPECT_FALSE(admob->loadInterstitial("", false, ""));
  auto rating = std::dynamic_pointer_cast<RatingFake>(setup->makeRatingExtension());
  ASSERT_TRUE(rating);
  EXPECT_TRUE(rating->didRateCurrentVersion());
  EXPECT_TRUE(std::dynamic_pointer_cast<ChartboostFake>(setup->makeChartboost()));
}

TEST(AdSetup, EachModeMakesItsKind) {
  // A default AdSetup still makes real objects that report themselves unsupported, so these calls
  // need no null check.
  const AdSetup none;
  EXPECT_FALSE(none.makeAdMobExtension()->isSupported());
  EXPECT_FALSE(none.makeRatingExtension()->isSupported());
  EXPECT_FALSE(none.makeChartboost()->isSupported());
  auto standin = AdSetup::parse("standin");
  ASSERT_TRUE(standin);
  EXPECT_TRUE(std::dynamic_pointer_cast<AdMobStandIn>(standin->makeAdMobExtension()));
  EXPECT_TRUE(std::dynamic_pointer_cast<ChartboostStandIn>(standin->makeChartboost()));
  EXPECT_TRUE(std::dynamic_pointer_cast<RatingStandIn>(standin->makeRatingExtension()));
}

}  // namespace
}  // namespace game::ads
