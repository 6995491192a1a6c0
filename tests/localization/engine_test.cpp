/*
 * Exercises the localization engine on small made-up languages: choosing and storing a language,
 * binding text fields, and searching for a font size at which a text fits its box. TestEngine
 * registers the languages in list order and then lets the engine choose, so tests address them by
 * index. locText binds a field to a text id, writeInArea binds it to a fixed text, and a change of
 * language fits both kinds again. The test layout breaks lines only at a line feed, so a wrapped
 * result shows breaks that the engine itself put into the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "game/localization/localization.h"
#include "game/localization/localization_zenlark.h"
#include "game/localization/mc_combo_box.h"
#include "tests/engine/case_name.h"

namespace game::localization {
namespace {

using engine::display::TextField;
using testing::LocalizationWorld;

// Builds a whole string file in memory, byte-order mark, CR LF and closing line included, so that
// a test language has the form the dictionary's decoding and parsing expect.
std::string file(const std::vector<std::pair<std::string, std::string>>& lines) {
  std::string out = "\xEF\xBB\xBF";
  for (const auto& [k, v] : lines) out += k + "=" + v + "\r\n";
  return out + std::string(kClosingLine);
}

struct Lang {
  std::string file;
  std::string code;
  std::string entry;
};

// An engine over hand-made languages, with the language switch open to tests.
template <class Base>
class TestEngine : public Base {
 public:
  // The languages have to be registered before the choice, which picks among them. With choose
  // false no language is current, which lets a test call locText too early. Base is a template
  // parameter, so its inherited members need this-> to be found.
  explicit TestEngine(const std::vector<Lang>& langs, bool choose = true) {
    for (const Lang& l : langs)
      this->addLanguage(l.file, "gg-" + l.entry, l.code, l.entry, l.entry);
    if (choose) this->loadCookiesOrUseOSlangOrSetDefault();
  }
  void switchTo(size_t index) { this->changeLang(this->languages().at(index)); }
};
using GameEngine = TestEngine<Localization>;
using ZenlarkEngine = TestEngine<LocalizationZenlark>;

// The order matters because switchTo() takes an index: 0 EN, 1 SV, 2 FR, 3 PL, 4 TH. With the
// fixture's device language en and nothing stored, an engine starts at 0.
const std::vector<Lang>& sampleLanguages() {
  static const std::vector<Lang> langs = {
      {file({{"IDS_TR_PLAY", "play"},
             {"IDS_TR_LONG", "aaa bbb ccc"},
             {"IDS_TR_LEAVE", "¿salir del juego?"},
             {"IDS_TR_TAP", "tap here"}}),
       "EN", "EN"},
      {file({{"IDS_TR_PLAY", "spela"}, {"IDS_TR_LONG", "ddd eee fff"}}), "SV", "SV"},
      {file({{"IDS_TR_PLAY", "jouer"}}), "FR", "FR"},
      {file({{"IDS_TR_PLAY", "graj"}}), "PL", "PL"},
      {file({{"IDS_TR_PLAY", "เล่นอีกครั้งเลยนะ"}}), "TH", "TH"},
  };
  return langs;
}

class EngineTest : public LocalizationWorld {};

TEST_F(EngineTest, LocTextBeforeAnyLanguageLeavesTheFieldAsAuthored) {
  GameEngine loc(sampleLanguages(), /*choose=*/false);
  auto tf = field(0, 0, 200, 40);
  tf->setText("authored");
  loc.locText(tf, "IDS_TR_PLAY");
  EXPECT_EQ(tf->text(), "authored");
  loc.switchTo(0);
  EXPECT_EQ(tf->text(), "authored");  // never bound, so a change does not fill it
  EXPECT_EQ(loc.boundTextFields(), 0u);
}

TEST_F(EngineTest, FirstFitTriesOnePointAboveTheFieldSizeAndCentres) {
  GameEngine loc(sampleLanguages());
  auto tf = field(10, 100, 200, 40, 20);
  loc.locText(tf, "IDS_TR_PLAY", 1, true, CASE_UP);
  EXPECT_EQ(tf->text(), "PLAY");
  EXPECT_EQ(tf->format().size, 21);
  EXPECT_TRUE(tf->format().bold);
  // Centre line 120; the text is 21 x 1.2 high.
  EXPECT_NEAR(tf->y(), -2 + 120 - 21 * 1.2 / 2, 1e-4);
}

TEST_F(EngineTest, FieldsByReferenceAreBoundLikeShared) {
  GameEngine loc(sampleLanguages());
  auto tf = field(0, 0, 300, 40);
  loc.locText(*tf, "IDS_TR_PLAY", 1, true, CASE_UP);
  EXPECT_EQ(tf->text(), "PLAY");
  EXPECT_TRUE(loc.textBindingOf(*tf));
  TextField onTheStack;  // not owned by a shared_ptr: left alone
  loc.locText(onTheStack, "IDS_TR_PLAY");
  EXPECT_EQ(onTheStack.text(), "");
}

TEST_F(EngineTest, BoundFieldKeepsItsFirstTextIdAndSettings) {
  GameEngine loc(sampleLanguages());
  auto tf = field(0, 100, 200, 40, 20);
  loc.locText(tf, "IDS_TR_PLAY", 1, true, CASE_UP);
  const double y = tf->y();
  // The new id, line count and case mode are all ignored, because the first binding of a field
  // wins.
  loc.locText(tf, "IDS_TR_TAP", 3, true, CASE_LOW);
  EXPECT_EQ(tf->text(), "PLAY");
  EXPECT_DOUBLE_EQ(tf->y(), y);  // same centre line, not the moved field's
  auto b = loc.textBindingOf(*tf);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->dicKey, "IDS_TR_PLAY");
  // Taken again from the fitted field, the start size would be 21 + 1 = 22 and the text could grow
  // with each call.
  EXPECT_EQ(b->startSize, 21);
}

TEST_F(EngineTest, MissingTextShowsItsIdBetweenMarksInTheCaseMode) {
  GameEngine loc(sampleLanguages());
  auto tf = field(0, 0, 400, 40);
  loc.locText(tf, "IDS_TR_X", 1, true, CASE_LOW);
  EXPECT_EQ(tf->text(), "!!!ids_tr_x!!!");
  EXPECT_EQ(log_.debug.back(), "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: IDS_TR_X");
}

TEST_F(EngineTest, CaseUpFirstCapitalisesTheFirstLetterAfterPunctuation) {
  GameEngine loc(sampleLanguages());
  auto tf = field(0, 0, 600, 60);
  loc.locText(tf, "IDS_TR_LEAVE", 2, true, CASE_UP_FIRST);
  EXPECT_EQ(tf->text(), "¿Salir del juego?");
}

TEST_F(EngineTest, LineCountsAreClampedAtBinding) {
  GameEngine loc(sampleLanguages());
  auto a = field(0, 0, 200, 40);
  auto b = field(0, 50, 200, 40);
  loc.locText(a, "IDS_TR_PLAY", 0);
  loc.locText(b, "IDS_TR_PLAY", 1000);
  EXPECT_EQ(loc.textBindingOf(*a)->maxLines, 1);
  EXPECT_EQ(loc.textBindingOf(*b)->maxLines, 999);
}

// The size search: field 100 wide (95 usable), text of 11 characters at 0.6 per point.
struct FitCase {
  const char* name;
  int maxLines;
  double screenW, screenH;
  double fieldScaleX;
  size_t language;
  std::string expectedText;
  float expectedSize;
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class SizeSearch : public LocalizationWorld, public ::testing::WithParamInterface<FitCase> {};

TEST_P(SizeSearch, Fits) {
  const FitCase& c = GetParam();
  setScreenSize(c.screenW, c.screenH);
  GameEngine loc(sampleLanguages());
  loc.switchTo(c.language);
  // The width is divided by the scale so that the box stays 100 wide once scaled: at scale 0.8 it
  // is 125 before scaling. The result then differs from the unscaled case through the ratio alone.
  auto tf = field(0, 0, 100 / c.fieldScaleX, 100, 20);
  tf->setScaleX(c.fieldScaleX);
  loc.writeInArea(tf, "aaa bbb ccc", c.maxLines, 20);
  EXPECT_EQ(tf->text(), c.expectedText) << c.name;
  EXPECT_EQ(tf->format().size, c.expectedSize) << c.name;
}

// Measured against 1280 x 768, a 1024 x 768 screen has 80 % of the width-to-height ratio and 1280
// x 1024 has 75 %. The width factor applies at these two but not at 81 % or 74 %, which pins both
// ends of the range. With the factor, 13 points need 7.26 x 13 + 5 = 99.4 of 100, while 14 would
// need 106.6.
INSTANTIATE_TEST_SUITE_P(
    Engine, SizeSearch,
    ::testing::Values(
        // Wraps at spaces at the start size (20) when three lines are allowed.
        FitCase{"wraps", 3, 1280, 768, 1, 0, "aaa bbb\nccc", 20},
        // One line: shrinks until 11 x 0.6 x s + 5 <= 100, so s = 14.
        FitCase{"one line shrinks", 1, 1280, 768, 1, 0, "aaa bbb ccc", 14},
        // Additives after the search: Swedish -2, French and Polish -1.
        FitCase{"swedish", 1, 1280, 768, 1, 1, "aaa bbb ccc", 12},
        FitCase{"french", 1, 1280, 768, 1, 2, "aaa bbb ccc", 13},
        FitCase{"polish", 1, 1280, 768, 1, 3, "aaa bbb ccc", 13},
        // Width factor 1.1 on 4:3 (ratio 80 %) and 5:4 (75 %) screens: 7.26 s + 5 <= 100.
        FitCase{"4:3 screen", 1, 1024, 768, 1, 0, "aaa bbb ccc", 13},
        FitCase{"5:4 screen", 1, 1280, 1024, 1, 0, "aaa bbb ccc", 13},
        FitCase{"81 % ratio", 1, 1036.8, 768, 1, 0, "aaa bbb ccc", 14},
        FitCase{"74 % ratio", 1, 947.2, 768, 1, 0, "aaa bbb ccc", 14},
        // The field's own scale counts in the ratio too.
        FitCase{"scaled field", 1, 1280, 768, 0.8, 0, "aaa bbb ccc", 13}),
    cooking::test::CaseName{});

TEST_F(EngineTest, TextWithoutSpacesShrinksToOneLineInsteadOfWrapping) {
  GameEngine loc(sampleLanguages());
  loc.switchTo(4);  // Thai
  auto tf = field(0, 0, 100, 100, 20);
  loc.locText(tf, "IDS_TR_PLAY", 3, true, CASE_UP);
  EXPECT_EQ(tf->text(), "เล่นอีกครั้งเลยนะ");
  EXPECT_EQ(tf->numLines(), 1);
  EXPECT_LE(tf->textWidth() + 5, 100);
  // Three lines are allowed, but without a space there is nowhere to break, so the size has to
  // give way: the first text has twelve characters and at 20 points would need 12 x 0.6 x 20 + 5 =
  // 149 of 100.
  for (const char* cjk : {"再玩一次再玩一次再玩一次", "もういちどあそぶ"}) {
    auto f = field(0, 0, 100, 100, 20);
    loc.writeInArea(f, cjk, 3, 20);
    EXPECT_EQ(f->text(), cjk);
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_LE(f->textWidth() + 5, 100);
  }
}

TEST_F(EngineTest, TextThatFitsAtNoSizeStopsAfterAHundredTries) {
  GameEngine loc(sampleLanguages());
  auto tf = field(0, 0, 4, 4, 20);  // no text fits in 4 x 4 with a margin of 5
  // The layout measures any size under 1 as 1, so shrinking further stops helping; the limit on
  // tries is what ends the search.
  loc.writeInArea(tf, "aaa bbb", 1, 20);
  EXPECT_EQ(tf->text(), "aaa bbb");        // unwrapped
  EXPECT_EQ(tf->format().size, 21 - 100);  // the start size minus 100 (the font clamps it)
}

TEST_F(EngineTest, AreaBindingKeepsItsSettingsAcrossRefits) {
  GameEngine loc(sampleLanguages());
  auto tf = field(0, 100, 100, 100, 20);
  loc.writeInArea(tf, "aaa bbb ccc", 3, 20);
  const auto b = loc.areaBindingOf(*tf);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->maxLines, 3);
  // One above the 20 passed in, yet the largest size this area gets is 20: Swedish below ends at
  // 20 - 2 = 18.
  EXPECT_EQ(b->startSize, 21);
  EXPECT_DOUBLE_EQ(b->centerY, 150);
  loc.switchTo(1);  // Swedish: the area is fitted again, 2 points smaller
  EXPECT_EQ(tf->format().size, 18);
  EXPECT_EQ(tf->text(), "aaa bbb\nccc");
  // The centre comes from the binding, not from the moved field: two lines at 18 points are 43.2
  // high, so y is -2 + 150 - 21.6 = 126.4.
  EXPECT_NEAR(tf->y(), -2 + 150 - 2 * 18 * 1.2 / 2, 1e-4);
}

TEST_F(EngineTest, ChangeOfLanguageRerendersEveryLiveBindingAndDropsDestroyedOnes) {
  GameEngine loc(sampleLanguages());
  auto shown = field(0, 0, 300, 60);
  auto offStage = field(0, 100, 300, 60, 20, /*onStage=*/false);
  auto doomed = field(0, 200, 300, 60);
  loc.locText(shown, "IDS_TR_PLAY", 1, true, CASE_UP);
  loc.locText(offStage, "IDS_TR_LONG", 2);
  loc.locText(doomed, "IDS_TR_PLAY");
  EXPECT_EQ(loc.boundTextFields(), 3u);
  doomed->destroy();
  doomed.reset();
  loc.switchTo(1);
  EXPECT_EQ(shown->text(), "SPELA");
  // A field outside the stage is filled again as well: what counts is that it still exists, not
  // that it is shown.
  EXPECT_EQ(offStage->text(), "ddd eee fff");
  EXPECT_EQ(loc.boundTextFields(), 2u);
  // A field released by everyone else is dropped too.
  offStage.reset();
  loc.switchTo(0);
  // The test held the last pointer to offStage, so this count also shows that a binding does not
  // keep its field alive.
  EXPECT_EQ(loc.boundTextFields(), 1u);
  EXPECT_EQ(shown->text(), "PLAY");
}

TEST_F(EngineTest, ChoiceIsStoredAsTheCodeWithTheEntryBeside) {
  GameEngine loc(sampleLanguages());
  loc.switchTo(2);
  // stored() drops the cached object first, so this reads what was really written to the file.
  EXPECT_EQ(stored("loc"), "FR");
  EXPECT_EQ(stored("locEntry"), "FR");
}

TEST_F(EngineTest, DeviceLanguageIsMatchedByItsFirstTwoLetters) {
  // Has to come before the engine is built, because its constructor makes the choice.
  engine::platform::overrideLanguage("sv-SE");
  GameEngine loc(sampleLanguages());
  ASSERT_TRUE(loc.langNow());
  EXPECT_EQ(loc.langNow()->shortCode, "SV");
}

TEST_F(EngineTest, LaterOfTwoEntriesOfOneCodeWinsWithoutAStoredEntry) {
  std::vector<Lang> langs = {{file({{"K1", "first"}}), "AR", "AR"},
                             {file({{"K1", "second"}}), "AR", "ARA"}};
  {
    auto object = engine::platform::KeyValueObject::open("localization");
    object->set("loc", std::string("AR"));
    object->flush();
  }
  // Makes the engine read the code from the file again; no entry was written beside it, so the
  // code alone has to decide between the two.
  restart();
  GameEngine loc(langs);
  EXPECT_EQ(loc.langNow()->entry, "ARA");
}

TEST_F(EngineTest, ZenlarkCasesWordsItsOwnWayAndHasNoPicker) {
  ZenlarkEngine loc(sampleLanguages());
  EXPECT_EQ(loc.mcComboBox(), nullptr);
  auto a = field(0, 0, 600, 40);
  auto b = field(0, 50, 600, 40);
  loc.locText(a, "IDS_TR_TAP", 1, true, CASE_UP_FIRST_ALL);
  loc.locText(b, "IDS_TR_LEAVE", 1, true, CASE_UP_FIRST);
  EXPECT_EQ(a->text(), "Tap Here");
  EXPECT_EQ(b->text(), "¿salir del juego?");  // the first word is "¿salir": its first is "¿"
  EXPECT_NE(std::find(log_.debug.begin(), log_.debug.end(), "[LocalizationZenlark v1.73]"),
            log_.debug.end());
}

TEST_F(EngineTest, ZenlarkFollowsTheEntryTheGameStored) {
  std::vector<Lang> langs = {{file({{"IDS_TR_NEW", "nuevo"}}), "AR", "AR"},
                             {file({{"IDS_TR_NEW", "جديد"}}), "AR", "ARA"}};
  {
    GameEngine game(langs);
    game.switchTo(0);  // Spanish (Argentina)
  }
  restart();
  ZenlarkEngine service(langs);
  // Both entries share the code AR, and the code alone would lead to the later one, ARA. The entry
  // stored beside it brings back the first.
  EXPECT_EQ(service.langNow()->entry, "AR");
  EXPECT_EQ(service.getTxt("IDS_TR_NEW"), "nuevo");
}

}  // namespace
}  // namespace game::localization
