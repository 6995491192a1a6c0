// The loading screens: their parts, and the two lines filled through the game's string table.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "game/ads/LoadingMc.h"
#include "string_files.h"
#include "tests/engine/case_name.h"

namespace game::ads {
namespace {

using engine::display::TextField;

// Checks the loading screens: their two text lines, their bar and their name. Joining the stage
// runs a screen's first frame, which asks the registered string table for both lines, and
// FileTable records these calls so that ids, letter case and layout arguments can be compared.
// Without a table the English texts appear. Each test loads the ad clips before it makes a screen.
struct LinesCase {
  const char* code;
  const char* drop;  // an id the language's file lacks
  const char* loading;
  const char* wait;
  friend void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.code;
    if (*c.drop) *os << " without " << c.drop;
  }
};

class LoadingLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LoadingLines, FilledInTheirCase) {
  const LinesCase& c = GetParam();
  engine::Runtime rt;
  testing::loadAdClips(rt);
  testing::FileTable file(c.code, c.drop);
  // Declared after the file table, so it is destroyed first and the registration never outlasts
  // the table it points to.
  testing::ScopedTable scoped(file.table());
  auto screen = std::make_shared<LoadingMc>();
  rt.stage().addChild(screen);  // the first frame runs here
  EXPECT_EQ(screen->childAs<TextField>("loading_txt")->text(), c.loading);
  EXPECT_EQ(screen->childAs<TextField>("wait_txt")->text(), c.wait);
  // Stops the test here unless both calls were made, since the next lines index them. The order
  // counts too: the loading line is filled before the wait line.
  ASSERT_EQ(file.calls.size(), 2u);
  EXPECT_EQ(file.calls[0].id, "IDS_TR_LOADING");
  EXPECT_EQ(file.calls[0].toCase, "caseUp");
  EXPECT_EQ(file.calls[1].id, "IDS_TR_PLEASE_WAIT");
  EXPECT_EQ(file.calls[1].toCase, "caseLow");
  for (const auto& call : file.calls) {
    EXPECT_EQ(call.maxLines, 1);
    EXPECT_TRUE(call.setY);
  }
  EXPECT_FALSE(screen->isPlaying()) << "the clip stops on its first frame";
}

// An id the file lacks comes back between exclamation marks, and the asked letter case is applied
// to that as well: IDS_TR_PLEASE_WAIT shows as "!!!ids_tr_please_wait!!!". An empty drop leaves
// the file whole.
INSTANTIATE_TEST_SUITE_P(
    Languages, LoadingLines,
    ::testing::Values(LinesCase{"DA", "", "INDLÆSER", "vent venligst"},
                      LinesCase{"DE", "", "WIRD GELADEN", "bitte warten"},
                      LinesCase{"DA", "IDS_TR_PLEASE_WAIT", "INDLÆSER", "!!!ids_tr_please_wait!!!"},
                      LinesCase{"DA", "IDS_TR_LOADING", "!!!IDS_TR_LOADING!!!", "vent venligst"}),
    cooking::test::CaseName{});

TEST(LoadingScreen, EnglishWithoutAStringTable) {
  engine::Runtime rt;
  testing::loadAdClips(rt);
  auto screen = std::make_shared<LoadingMc3>();
  rt.stage().addChild(screen);
  EXPECT_EQ(screen->childAs<TextField>("loading_txt")->text(), "LOADING");
  EXPECT_EQ(screen->childAs<TextField>("wait_txt")->text(), "please wait");
}

TEST(LoadingScreen, EachClassHasItsBarAndNameAndProgressIsClamped) {
  engine::Runtime rt;
  testing::loadAdClips(rt);
  // The classes are registered first because the runtime creates the screens below by name.
  registerClasses(rt.classes());
  for (const char* name : {"ads.LoadingMc", "ads.LoadingMc2", "ads.LoadingMc3"}) {
    auto screen = std::dynamic_pointer_cast<LoadingScreen>(rt.create(name));
    ASSERT_NE(screen, nullptr) << name;
    ASSERT_NE(screen->bar(), nullptr) << name << " has loadbar.bar";
    EXPECT_EQ(screen->name(), "loadingAd");
    screen->setProgress(0.25);
    EXPECT_DOUBLE_EQ(screen->bar()->scaleX(), 0.25);
    // Progress is the bar's horizontal scale, so 0.25 gives a quarter of the width. A value above
    // 1 is held at 1.0, which keeps the bar from growing past its full length.
    screen->setProgress(1.7);
    EXPECT_DOUBLE_EQ(screen->bar()->scaleX(), 1.0);
  }
}

}  // namespace
}  // namespace game::ads
