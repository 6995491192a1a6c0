/*
 * Drives a TranslateClass through its picker and checks which entry is in effect, what the bound
 * fields show and how the picker behaves. The entry is chosen when the object is built, from the
 * stored choice or else from the device language, and later by a click on a picker button, which
 * stores the choice and renders the bound fields again. Device overrides and stored values
 * therefore have to be set before the object is built. Tests of a later start call restart() and
 * then build a new one. A button's index is also its entry's index in kLanguageEntries.
 */
#include "game/localization/translate_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/events/event.h"
#include "fixture.h"
#include "game/localization/language_chooser.h"
#include "game/localization/mc_combo_box.h"
#include "tests/engine/case_name.h"

namespace game::localization {
namespace {

using testing::LocalizationWorld;

class TranslateClassTest : public LocalizationWorld {
 protected:
  // Sends the click straight to the target, with no search by position. Buttons can thus be
  // clicked while the pop-up is closed or the picker is on no stage.
  static void tap(const std::shared_ptr<engine::display::DisplayObject>& target) {
    engine::events::PointerEvent e(engine::events::CLICK, 0, 0);
    target->dispatchEvent(e);
  }
  static void pointer(const std::shared_ptr<engine::display::DisplayObject>& target,
                      std::string_view type) {
    engine::events::PointerEvent e(type, 0, 0);
    target->dispatchEvent(e);
  }
  /// Picks entry `index` (0-based) on the picker.
  static void pick(TranslateClass& loc, size_t index) {
    // The button's msk takes the click, not the button itself. An index past the last button
    // throws.
    tap(loc.mcComboBox()->buttons().at(index)->msk());
  }
};

// The entry and the code are expected apart because entries can share a code: UK English is entry
// "UK" with the code "EN".
struct StartCase {
  std::string device;
  std::string expectedEntry;
  std::string expectedStoredCode;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << "device " << c.device; }
};

class FirstStart : public TranslateClassTest, public ::testing::WithParamInterface<StartCase> {};

// Nothing is picked here, so building the object must be enough to store both the code and the
// entry.
TEST_P(FirstStart, DeviceLanguageChoosesTheEntry) {
  const StartCase& c = GetParam();
  engine::platform::overrideLanguage(c.device);
  TranslateClass loc;
  ASSERT_TRUE(loc.langNow());
  EXPECT_EQ(loc.langNow()->entry, c.expectedEntry);
  EXPECT_EQ(stored("loc"), c.expectedStoredCode);
  EXPECT_EQ(stored("locEntry"), c.expectedEntry);
}

// "en" shares its code with the US entry and has to give UK, and "ar" has to give Arabic, not the
// Spanish of Argentina. "zh-TW" shows that a region does not prevent a match, and "cs", which has
// no entry, falls back to EN.
INSTANTIATE_TEST_SUITE_P(Game, FirstStart,
                         ::testing::Values(StartCase{"en", "UK", "EN"},
                                           StartCase{"ar", "ARA", "AR"},
                                           StartCase{"es", "ES", "ES"}, StartCase{"pt", "PT", "PT"},
                                           StartCase{"zh-TW", "ZH", "ZH"},
                                           StartCase{"cs", "EN", "EN"}),
                         cooking::test::CaseName{});

// The first start stores the code EN, which the device language "en" would turn into UK. The
// second start must still give EN, so the stored entry has to count and not the code alone.
TEST_F(TranslateClassTest, UnknownDeviceLanguageGivesTheFirstEntryAgainAtTheNextStart) {
  engine::platform::overrideLanguage("cs");
  { TranslateClass first; }
  restart();
  TranslateClass second;
  EXPECT_EQ(second.langNow()->entry, "EN");
}

TEST_F(TranslateClassTest, StoredCodeWinsOverTheDeviceLanguage) {
  {
    // Writes the code without a "locEntry", so the code by itself must lead to the entry. Were it
    // ignored, the device language set below would give French.
    auto object = engine::platform::KeyValueObject::open("localization");
    object->set("loc", std::string("DE"));
    object->flush();
  }
  restart();
  engine::platform::overrideLanguage("fr");
  TranslateClass loc;
  EXPECT_EQ(loc.langNow()->entry, "DE");
}

// Every entry picked on the picker comes back as picked at the next start, also the entries
// that share a code (English US and UK, Spanish of Argentina and Arabic).
class PickedEntry : public TranslateClassTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(PickedEntry, ComesBackAtTheNextStart) {
  const size_t index = GetParam();
  std::string entry;
  {
    TranslateClass loc;
    pick(loc, index);
    entry = std::string(kLanguageEntries[index].suffix);
    EXPECT_EQ(loc.langNow()->entry, entry);
    EXPECT_EQ(stored("loc"), std::string(kLanguageEntries[index].code));  // the code stays
  }
  restart();
  // A device language that differs from nearly all the picks, so a lost choice shows as DE.
  engine::platform::overrideLanguage("de");
  TranslateClass next;
  EXPECT_EQ(next.langNow()->entry, entry);
}

INSTANTIATE_TEST_SUITE_P(Game, PickedEntry, ::testing::Range<size_t>(0, 26), [](const auto& info) {
  return std::string(kLanguageEntries[info.param].suffix);
});

// The second table must not take over while the first is alive. Locals are destroyed in reverse
// order, so the first goes last and has to leave nullptr behind. The opening check also needs
// every earlier test to have let its tables go.
TEST_F(TranslateClassTest, InstanceIsTheFirstTableAlive) {
  EXPECT_EQ(TranslateClass::instance(), nullptr);
  {
    TranslateClass first;
    TranslateClass second;
    EXPECT_EQ(TranslateClass::instance(), &first);
  }
  EXPECT_EQ(TranslateClass::instance(), nullptr);
}

TEST_F(TranslateClassTest, EveryTextIdHasATextInEveryEntry) {
  TranslateClass loc;
  for (size_t i = 0; i < kLanguageEntries.size(); ++i) {
    pick(loc, i);
    for (std::string_view id : kTextIds) {
      const auto text = loc.getTxt(id);
      EXPECT_TRUE(text && !text->empty()) << kLanguageEntries[i].suffix << " " << id;
    }
  }
  // An id's value is its own name, the key under which the string files hold the text.
  EXPECT_EQ(loc.IDS_TR_PLAY, "IDS_TR_PLAY");
}

// Both fields are bound once. After that only the picker is used, so each new text comes from the
// binding, with its casing applied again.
TEST_F(TranslateClassTest, PickerSwitchesEveryBoundTextAtOnce) {
  TranslateClass loc;  // device en: UK English
  auto play = field(0, 0, 300, 60);
  auto leave = field(0, 100, 600, 100);
  loc.locText(play, loc.IDS_TR_PLAY, 1, true, CASE_UP);
  loc.locText(leave, loc.IDS_TR_LEAVE_THE_GAME, 2, true, CASE_UP_FIRST);
  EXPECT_EQ(play->text(), "PLAY");
  EXPECT_EQ(leave->text(), "Leave the game?");
  pick(loc, 4);  // Español (Spain)
  EXPECT_EQ(play->text(), "JUGAR");
  EXPECT_EQ(leave->text(), "¿Salir del juego?");
  pick(loc, 16);  // Svenska: fitted 2 points below the size found
  EXPECT_EQ(play->text(), "SPELA");
  // The fit finds size 21 for this field and the Swedish entry takes 2 off, which leaves 19.
  EXPECT_EQ(play->format().size, 21 - 2);
  pick(loc, 15);  // Русский
  EXPECT_EQ(play->text(), "ИГРАТЬ");
}

TEST_F(TranslateClassTest, PickerHoldsAButtonPerEntryInAGridAbove) {
  TranslateClass loc;
  auto picker = loc.mcComboBox();
  ASSERT_EQ(picker->buttons().size(), 26u);
  // The width is rounded down before the columns are placed. Three columns are centred in 150:
  // with a width of 48 the margin is 3, and they start at 3, 51 and 99.
  const double w = std::floor(picker->buttons()[0]->width());
  for (size_t n = 0; n < 26; ++n) {
    const auto& btn = picker->buttons()[n];
    // Rows are filled from left to right and stacked upwards. Button 25 is in row 8, column 1, so
    // its y is -26 - 8 * 30 = -266.
    const int row = int(n) / 3, column = int(n) % 3;
    EXPECT_DOUBLE_EQ(btn->x(), (150 - 3 * w) / 2 + column * w) << n;
    EXPECT_DOUBLE_EQ(btn->y(), -26 - row * 30) << n;
    EXPECT_EQ(btn->flag()->currentLabel(), kLanguageEntries[n].iconLabel) << n;
    // Each name is fitted into its button on one line.
    EXPECT_EQ(btn->txt()->text(), kLanguageEntries[n].name) << n;
    EXPECT_EQ(btn->txt()->numLines(), 1) << n;
  }
  EXPECT_DOUBLE_EQ(picker->buttons()[25]->y(), -266);
  // Later buttons lie beneath earlier ones.
  EXPECT_EQ(picker->selectPopUp()->getChildAt(0), picker->buttons()[25]);
  EXPECT_EQ(picker->flag()->currentLabel(), "en_uk");
  EXPECT_EQ(picker->txt()->text(), "ENGLISH");
}

TEST_F(TranslateClassTest, PickerFadesInOnHoverAndClosesAtOnceOnAChoice) {
  TranslateClass loc;
  auto picker = loc.mcComboBox();
  // The fade runs on the stage's ticks, so the picker has to be on the stage.
  rt_.stage().addChild(picker);
  auto popUp = picker->selectPopUp();
  rt_.advanceTicks(1);
  EXPECT_FALSE(popUp->visible());  // the first tick on the stage hides it
  EXPECT_EQ(picker->currentFrame().number(), 1);

  // Each tick changes the alpha by 0.5, so the pop-up needs two ticks to open fully.
  pointer(picker, engine::events::MOUSE_OVER);
  rt_.advanceTicks(1);
  EXPECT_TRUE(popUp->visible());
  EXPECT_DOUBLE_EQ(popUp->alpha(), 0.5);
  EXPECT_EQ(picker->currentFrame().number(), 2);
  rt_.advanceTicks(1);
  EXPECT_DOUBLE_EQ(popUp->alpha(), 1);

  pointer(picker->buttons()[7]->msk(), engine::events::MOUSE_OVER);
  EXPECT_EQ(picker->buttons()[7]->currentFrame().number(), 2);
  tap(picker->buttons()[7]->msk());  // Français
  EXPECT_EQ(loc.langNow()->entry, "FR");
  EXPECT_FALSE(popUp->visible());
  EXPECT_DOUBLE_EQ(popUp->alpha(), 0);
  // Two ticks would complete a fade-in, so a hover left over from before the choice would show
  // here.
  rt_.advanceTicks(2);
  EXPECT_FALSE(popUp->visible());  // opens again only on a new hover
  EXPECT_EQ(picker->txt()->text(), "FRANÇAIS");

  pointer(picker, engine::events::MOUSE_OVER);
  rt_.advanceTicks(2);
  pointer(picker, engine::events::MOUSE_OUT);
  rt_.advanceTicks(1);
  EXPECT_DOUBLE_EQ(popUp->alpha(), 0.5);
  // One tick would be enough to finish the fade-out. Three pass without a change, which shows that
  // a hidden picker does not advance it.
  picker->setVisible(false);  // hidden: the fade is frozen
  rt_.advanceTicks(3);
  EXPECT_DOUBLE_EQ(popUp->alpha(), 0.5);
  picker->setVisible(true);
  rt_.advanceTicks(2);
  EXPECT_FALSE(popUp->visible());
}

TEST_F(TranslateClassTest, ChoosingTheLanguageInEffectAgainRendersEverythingAgain) {
  TranslateClass loc;
  auto play = field(0, 0, 300, 60);
  loc.locText(play, loc.IDS_TR_PLAY, 1, true, CASE_UP);
  // Writes past the binding. The text comes back only if a pick renders the fields even when the
  // language stays the same.
  play->setText("scribbled");
  pick(loc, 3);  // English (UK), already in effect
  EXPECT_EQ(play->text(), "PLAY");
}

// An area is bound with its start size but has no text id. A refit can restore the size, here from
// 50 to 20, but it has to keep whatever text the area shows at that moment.
TEST_F(TranslateClassTest, PickerArrivingOnTheStageRefitsTheAreas) {
  TranslateClass loc;
  auto area = field(0, 0, 300, 60);
  loc.writeInArea(area, "some name", 1, 20);
  area->setText("changed");
  auto format = area->format();
  format.size = 50;
  area->setFormat(format);
  rt_.stage().addChild(loc.mcComboBox());
  EXPECT_EQ(area->format().size, 20);  // fitted again from its binding's start size
  EXPECT_EQ(area->text(), "changed");  // with the text it shows now
}

// Both choosers ask for the engine through a function and get the same picker. A display object
// has one parent at a time, so showing the second chooser takes the picker out of the first. A
// function that gives nullptr leaves its chooser without children.
TEST_F(TranslateClassTest, ChooserShowsThePickerAndTheLastOneShownHoldsIt) {
  TranslateClass loc;
  auto title = std::make_shared<LanguageChooser>([&] { return &loc; });
  auto modes = std::make_shared<LanguageChooser>([&] { return &loc; });
  rt_.stage().addChild(title);
  EXPECT_EQ(title->locBox(), loc.mcComboBox());
  EXPECT_EQ(title->numChildren(), 1);
  rt_.stage().addChild(modes);
  EXPECT_EQ(modes->getChildAt(0), loc.mcComboBox());
  EXPECT_EQ(title->numChildren(), 0);
  auto empty = std::make_shared<LanguageChooser>([] { return nullptr; });
  rt_.stage().addChild(empty);
  EXPECT_EQ(empty->numChildren(), 0);
}

// The picker is held by a shared_ptr here and by the stage, so it lives on when loc is destroyed
// at the end of the block. A choice, a new arrival on the stage and the ticks are then the moments
// when it would turn to its engine. There is no value to compare: the test passes by reaching its
// end.
TEST_F(TranslateClassTest, PickerOutlivingItsEngineStaysHarmless) {
  std::shared_ptr<McComboBox> picker;
  {
    TranslateClass loc;
    picker = loc.mcComboBox();
    rt_.stage().addChild(picker);
  }
  tap(picker->buttons()[2]->msk());
  picker->removeFromParent();
  rt_.stage().addChild(picker);
  rt_.advanceTicks(2);
  SUCCEED();
}

}  // namespace
}  // namespace game::localization
