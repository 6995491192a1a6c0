// The rating prompt with the scripted rating extension: the texts it takes from the string table,
// what it tells the extension, and the title visit as the shell makes it.
#include <gtest/gtest.h>

#include <memory>

#include "ads_fixture.h"
#include "engine/platform/device.h"
#include "game/ads/Market.h"
#include "game/ads/RatePrompt.h"
#include "game/ads/fake/AdFakes.h"
#include "string_files.h"
#include "tests/engine/case_name.h"

namespace game::ads {
namespace {

using testing::LogCapture;

// Drives RatePrompt with a scripted RatingFake that records the texts, conditions, launches,
// events and dialogs it is given. make builds the fake and the prompt together, and visitTitle
// then takes the steps of a visit to the title screen. The prompt reads its texts while it is
// being constructed, so a test that wants a language registers the table before it calls make. The
// device overrides and the store choice are reset after each test.
class RatePromptTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::platform::resetDeviceOverrides();
    Market::resetForTests();
  }
  // The fixture keeps a share of the fake, so a test can still inspect it after handing it to the
  // prompt. Each call replaces the fake of the call before.
  std::unique_ptr<RatePrompt> make(std::string script = "unmet") {
    fake = std::make_shared<RatingFake>(std::move(script));
    return std::make_unique<RatePrompt>(fake, "");
  }
  // The shell's title visit.
  static void visitTitle(RatePrompt& prompt) {
    if (prompt.areRatingConditionsMet() && !prompt.didRateCurrentVersion())
      prompt.showRatingDialog();
    // Counted after the decision and whether or not a dialog was shown, so a visit's own event has
    // no part in its own check.
    prompt.incrementEventCounter();
  }
  LogCapture log;
  engine::Runtime rt;
  std::shared_ptr<RatingFake> fake;
};

TEST_F(RatePromptTest, DanishTextsWithTheEnglishLaterLabelWhenItIsMissing) {
  // The file lacks only the later label, so four texts are Danish and the fourth falls back to the
  // English "Not Now". Unlike the loading screens, the prompt does not show the missing id.
  testing::FileTable danish("DA", "IDS_TR_NOT_NOW");
  testing::ScopedTable scoped(danish.table());
  auto prompt = make("met");
  visitTitle(*prompt);
  ASSERT_EQ(fake->shown.size(), 1u);
  const RatingTexts expected{"bedøm os", "bedøm eller kommentér spillet, hvis du kan lide det!",
                             "bedøm nu", "Not Now", "spørg ikke igen"};
  EXPECT_EQ(fake->shown[0], expected);
  // The extension's prompt is made with the English defaults; the localized texts go to show.
  EXPECT_EQ(fake->createdTexts,
            (RatingTexts{"RATE US", "Rate and/or Comment this game if you like it!", "Rate Now",
                         "Not Now", "Don't ask again"}));
  EXPECT_EQ(log.count("[RatePrompt] Showing dialog..."), 1);
}

TEST_F(RatePromptTest, FullDanishFileGivesAllFiveDanishTexts) {
  testing::FileTable danish("DA");
  testing::ScopedTable scoped(danish.table());
  auto prompt = make("met");
  prompt->showRatingDialog();
  ASSERT_EQ(fake->shown.size(), 1u);
  EXPECT_EQ(fake->shown[0].askMeLater, "ikke nu");
}

TEST_F(RatePromptTest, TextsAreTakenOnceAtConstruction) {
  auto german = std::make_unique<testing::FileTable>("DE");
  auto scoped = std::make_unique<testing::ScopedTable>(german->table());
  auto prompt = make("met");
  // The German table is gone and a Danish one takes its place before the dialog is shown. German
  // texts in the dialog therefore can only come from those stored at construction.
  scoped.reset();
  testing::FileTable danish("DA");
  testing::ScopedTable now(danish.table());
  prompt->showRatingDialog();
  EXPECT_EQ(fake->shown.at(0).title, "bewerte uns");
  EXPECT_EQ(fake->shown.at(0).rateNow, "jetzt bewerten");
}

struct Visit {
  const char* script;
  bool shown;
  friend void PrintTo(const Visit& v, std::ostream* os) { *os << v.script; }
};

class TitleVisits : public RatePromptTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(TitleVisits, ShownOnlyWhenMetAndUnrated) {
  auto prompt = make(GetParam().script);
  visitTitle(*prompt);
  visitTitle(*prompt);
  // Two visits with "met" show two dialogs, as having shown one does not stop the next. "rated"
  // shows none.
  EXPECT_EQ(fake->shown.size(), GetParam().shown ? 2u : 0u);
  EXPECT_EQ(fake->events, 2) << "every visit counts one event";
  EXPECT_EQ(log.count("[RatePrompt] incremented event count."), 2);
}

INSTANTIATE_TEST_SUITE_P(Conditions, TitleVisits,
                         ::testing::Values(Visit{"met", true}, Visit{"unmet", false},
                                           Visit{"rated", false}),
                         cooking::test::CaseName{});

TEST_F(RatePromptTest, TellsTheExtensionItsConditionsAndLaunches) {
  auto prompt = make();
  EXPECT_EQ(fake->creates, 1);
  EXPECT_EQ(fake->createdConditions, (RatingConditions{2, 1, 0, 1}));
  EXPECT_FALSE(fake->autoPrompt) << "the dialog shows only when the game asks";
  // Making the prompt already counts as the first launch; the trip to the background and back
  // below adds the second.
  EXPECT_EQ(fake->launches, 1);
  rt.deactivate();
  rt.activate();
  rt.turn();
  EXPECT_EQ(fake->launches, 2) << "every activation is a launch";
  EXPECT_FALSE(fake->amazon);
  prompt->enableInlineStoreView();
  EXPECT_TRUE(fake->inlineStoreView);
  EXPECT_EQ(log.count("[RatePrompt] Will use inline store view."), 1);
  // The fake sends a result back to the prompt as the extension would, and the log line shows that
  // the prompt received it.
  fake->answer(RatingExtension::PROMPT_NOT_SHOWN);
  EXPECT_EQ(log.count("[RatePrompt] Prompt could not be shown (internet connection?)"), 1);
}

TEST_F(RatePromptTest, AmazonBuildUsesTheAmazonStore) {
  engine::platform::overridePlatform("Android");
  engine::platform::overrideContentFileName("Cooking_samsung_Amazon.swf");
  // Drops any store chosen earlier, so that the prompt made next finds amazon from the overridden
  // file name.
  Market::resetForTests();
  auto prompt = make();
  EXPECT_TRUE(fake->amazon);
}

TEST_F(RatePromptTest, UnsupportedIsInert) {
  fake = std::make_shared<RatingFake>("met");
  // Cleared before the prompt is made, because the constructor itself creates the extension's
  // prompt and counts a launch. make cannot be used here, as it builds both in one step.
  fake->supported = false;
  RatePrompt prompt(fake);
  EXPECT_EQ(fake->creates, 0);
  EXPECT_EQ(fake->launches, 0);
  // The script is "met", so the missing dialog and event come from the lack of support and not
  // from the conditions.
  visitTitle(prompt);
  EXPECT_TRUE(fake->shown.empty());
  EXPECT_EQ(fake->events, 0);
  EXPECT_TRUE(log.mentions("supported only on Android and iOS"));
}

}  // namespace
}  // namespace game::ads
