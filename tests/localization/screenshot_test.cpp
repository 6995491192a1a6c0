// Pictures of the picker and of fitted texts in several scripts, for people to look at. Runs only
// when LOC_SCREENSHOTS names a folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/symbol_library.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/shape.h"
#include "fixture.h"
#include "game/localization/mc_combo_box.h"
#include "game/localization/translate_class.h"

namespace game::localization {
namespace {

using engine::display::TextField;

TEST(LocalizationScreens, PickerAndTextsInSevenScripts) {
  const char* dir = std::getenv("LOC_SCREENSHOTS");
  // Leaves the test before the runtime or the writer is built, so an ordinary run needs no folder.
  if (!dir) GTEST_SKIP() << "set LOC_SCREENSHOTS to a folder to write the pictures";
  engine::Runtime rt;
  rt.symbols().loadManifest(COOKING_ASSET_DIR "/symbols.json");
  engine::backend::sdl::ScreenshotWriter shots(dir, COOKING_ASSET_DIR);
  // Fits the texts with the same engine that draws the pictures. It is set before the
  // TranslateClass exists, so the picker's names are measured with it as well.
  engine::display::setTextLayout(&shots.view().text());
  // The device language is read when a TranslateClass is built, so the override has to come before
  // loc.
  engine::platform::overrideLanguage("en");

  auto bg = std::make_shared<engine::display::Shape>();
  bg->fillRect({0, 0, 1280, 768}, 0xFFFDF3DC);
  rt.stage().addChild(bg);
  TranslateClass loc;
  // Puts a field on the stage and returns it for locText. The frame is added before the field so
  // that the text lies on top, and its white part is exactly the field, which makes any overflow
  // visible: a field at 40, 20 of 989 x 190 gets a border rectangle at 38, 18 of 993 x 194.
  auto add = [&](double x, double y, double w, double h, float size) {
    auto tf = std::make_shared<TextField>();
    tf->setPosition(x, y);
    tf->setFieldSize(w, h);
    engine::display::TextFormat f;
    f.size = size;
    f.color = 0xFF4A2C1A;
    f.align = engine::display::TextAlign::Center;
    tf->setFormat(f);
    auto frame = std::make_shared<engine::display::Shape>();
    frame->fillRect({x - 2, y - 2, w + 4, h + 4}, 0xFFE0C9A0);
    frame->fillRect({x, y, w, h}, 0xFFFFFFFF);
    rt.stage().addChild(frame);
    rt.stage().addChild(tf);
    return tf;
  };
  // These calls bind the fields to their ids, so each pick in the loop below renders them again
  // without another locText.
  loc.locText(add(40, 20, 989, 190, 64), loc.IDS_TR_LEAVE_THE_GAME, 2, true, CASE_UP_FIRST);
  loc.locText(add(40, 230, 200, 60, 40), loc.IDS_TR_YES, 1, true, CASE_UP);
  loc.locText(add(260, 230, 200, 60, 40), loc.IDS_TR_NO, 1, true, CASE_UP);
  loc.locText(add(480, 230, 240, 70, 44), loc.IDS_TR_PLAY, 1, true, CASE_UP);
  loc.locText(add(40, 320, 989, 160, 60), loc.IDS_TR_TAP_HERE_TO_RESUME, 2, true, CASE_UP_FIRST);
  loc.locText(add(40, 500, 600, 70, 48), loc.IDS_TR_LOADING, 1, true, CASE_UP);
  loc.locText(add(40, 590, 160, 90, 28), loc.IDS_TR_MORE_GAMES, 20, true, CASE_UP);

  auto picker = loc.mcComboBox();
  picker->setScale(1.5);
  picker->setPosition(1060, 700);
  rt.stage().addChild(picker);
  engine::events::PointerEvent over(engine::events::MOUSE_OVER, 0, 0);
  picker->dispatchEvent(over);
  rt.advanceTicks(3);

  // Indices into kLanguageEntries, which are also the button indices. Entry 3, for example, is UK
  // English and is written as localization_UK.
  for (size_t entry : {3u, 2u, 23u, 24u, 25u, 21u, 15u}) {
    engine::events::PointerEvent click(engine::events::CLICK, 0, 0);
    picker->buttons()[entry]->msk()->dispatchEvent(click);
    // A choice closes the picker at once, so it is hovered again for the picture. The fade takes
    // two ticks, and three leave it fully open.
    picker->dispatchEvent(over);
    rt.advanceTicks(3);
    shots.write(rt, "localization_" + std::string(kLanguageEntries[entry].suffix));
  }
  // The layout belongs to shots, which is destroyed at the end of this scope, so the global
  // pointer must be cleared first.
  engine::display::setTextLayout(nullptr);
}

}  // namespace
}  // namespace game::localization
