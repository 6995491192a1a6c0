// Every shown text of every language entry, fitted with the game's real fonts: it must fit its
// field without shrinking past half its size, on at most its lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/media/text_engine.h"
#include "fixture.h"
#include "game/localization/mc_combo_box.h"
#include "game/localization/translate_class.h"

namespace game::localization {
namespace {

using engine::display::TextField;

// Built on the first call and kept until the program ends, so the pointer that SetUp hands to
// setTextLayout stays valid from one case to the next and the font folder is opened for one engine
// only.
engine::media::TextEngine& textEngine() {
  static engine::media::TextEngine e(COOKING_ASSET_DIR "/fonts");
  return e;
}

// One place where a text is shown: the field's width and height, the font size the fit starts
// from, the most lines allowed and the casing mode. An id has a row for each differing field.
// Where 20 lines are allowed in a field 90 high, the height is the real limit, since 20 lines at
// even half of size 28 would not fit.
struct Shown {
  std::string_view id;
  double w, h;
  float size;
  int lines;
  std::string_view mode;
};

// Fields as the screens draw them: captions on buttons, the dialog texts, the loading screens.
constexpr Shown kShown[] = {
    {TextIds::IDS_TR_PLAY, 240, 70, 44, 1, CASE_UP},
    {TextIds::IDS_TR_MORE_GAMES, 160, 90, 28, 20, CASE_UP},
    {TextIds::IDS_TR_MORE_GAMES, 200, 44, 28, 1, CASE_UP},
    {TextIds::IDS_TR_NEXT, 200, 80, 32, 2, CASE_UP},
    {TextIds::IDS_TR_NEXT, 200, 44, 32, 1, CASE_UP},
    {TextIds::IDS_TR_TRY_AGAIN, 260, 50, 32, 1, CASE_UP},
    {TextIds::IDS_TR_DONE, 200, 50, 32, 1, CASE_UP},
    {TextIds::IDS_TR_DONE, 200, 80, 32, 2, CASE_UP},
    {TextIds::IDS_TR_PLAY_AGAIN, 260, 50, 32, 1, CASE_UP},
    {TextIds::IDS_TR_TAP, 200, 50, 32, 1, CASE_UP},
    {TextIds::IDS_TR_LEAVE_THE_GAME, 989, 190, 64, 2, CASE_UP_FIRST},
    {TextIds::IDS_TR_YES, 200, 60, 40, 1, CASE_UP},
    {TextIds::IDS_TR_NO, 200, 60, 40, 1, CASE_UP},
    {TextIds::IDS_TR_TAP_HERE_TO_RESUME, 989, 160, 60, 2, CASE_UP_FIRST},
    {TextIds::IDS_TR_LOADING, 600, 70, 48, 1, CASE_UP},
    {TextIds::IDS_TR_PLEASE_WAIT, 600, 50, 32, 1, CASE_LOW},
};

class RealFit : public testing::LocalizationWorld, public ::testing::WithParamInterface<size_t> {
 protected:
  // The base set-up runs first, so the layout set here is the one in force when the test body
  // builds its TranslateClass and the picker's names are fitted.
  void SetUp() override {
    LocalizationWorld::SetUp();
    engine::display::setTextLayout(&textEngine());
  }
};

TEST_P(RealFit, EveryShownTextFits) {
  TranslateClass loc;
  const size_t entry = GetParam();
  engine::events::PointerEvent click(engine::events::CLICK, 0, 0);
  loc.mcComboBox()->buttons().at(entry)->msk()->dispatchEvent(click);
  // Stops the case if the click did not switch the entry, since every check below would then
  // measure another language's texts.
  ASSERT_EQ(loc.langNow()->entry, kLanguageEntries[entry].suffix);
  for (const Shown& s : kShown) {
    auto tf = field(0, 0, s.w, s.h, s.size);
    loc.locText(tf, s.id, s.lines, true, s.mode);
    const std::string where = std::string(kLanguageEntries[entry].suffix) + " " + std::string(s.id);
    // An id between "!!!" marks, as in "!!!IDS_TR_X!!!", stands where a translation should be.
    EXPECT_EQ(tf->text().find("!!!"), std::string::npos) << where;
    // A width of 0 would pass all the upper limits below, so an unmeasured text has to fail here.
    EXPECT_GT(tf->textWidth(), 0) << where << ": not measured";
    if (std::getenv("LOC_FIT_REPORT")) {
      std::printf("%s size %.0f lines %d: %s\n", where.c_str(), tf->format().size, tf->numLines(),
                  tf->text().c_str());
    }
    EXPECT_LE(tf->numLines(), s.lines) << where << ": " << tf->text();
    // Leaves 5 units of margin with 1 of tolerance: in a field of 240 x 70 the text may measure at
    // most 236 x 66.
    EXPECT_LE(tf->textWidth() + 5, s.w + 1) << where << ": " << tf->text();
    EXPECT_LE(tf->textHeight() + 5, s.h + 1) << where << ": " << tf->text();
    // A start size of 44 may go down to 22.
    EXPECT_GE(tf->format().size, s.size * 0.5f) << where << ": shrunk too far: " << tf->text();
  }
  // The picker's name of this entry fits its button on one line at a readable size.
  auto btn = loc.mcComboBox()->buttons().at(entry);
  EXPECT_EQ(btn->txt()->numLines(), 1) << kLanguageEntries[entry].suffix;
  EXPECT_GE(btn->txt()->format().size, 7) << kLanguageEntries[entry].suffix;
}

// The range is half open and gives indices 0 to 25, one for each picker button. It is a plain
// number, so an entry added to kLanguageEntries is tested only once this bound is raised too.
INSTANTIATE_TEST_SUITE_P(Game, RealFit, ::testing::Range<size_t>(0, 26), [](const auto& info) {
  return std::string(kLanguageEntries[info.param].suffix);
});

}  // namespace
}  // namespace game::localization
