// Pictures of the promotion screens for people to look at: set COOKING_PROMO_SCREENSHOTS to a
// folder and run this test; without it the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/headless.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/shape.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "screens_fixture.h"

namespace game::promotion {
namespace {

namespace t = game::promotion::testing;

class PromotionScreens : public promo_screens::ScreensScenario {};

TEST_F(PromotionScreens, WriteAll) {
  const char* out = std::getenv("COOKING_PROMO_SCREENSHOTS");
  if (!out) GTEST_SKIP() << "COOKING_PROMO_SCREENSHOTS is not set";
  engine::loadAssets(*runtime, COOKING_ASSET_DIR);
  engine::backend::sdl::ScreenshotWriter shots(out, COOKING_ASSET_DIR);
  startAndRegister();

  // An end screen: the kitchen, and the placeholder at the bottom at half size.
  auto screen = std::make_shared<engine::display::Container>();
  screen->addChild(std::make_shared<engine::display::Shape>("shell/bg1"));
  runtime->stage().addChild(screen);
  auto z = std::dynamic_pointer_cast<Zenlark>(runtime->create("Zenlark"));
  ASSERT_NE(z, nullptr);
  z->setPosition(440, 560);
  z->setScale(0.5);
  screen->addChild(z);
  runtime->advance(100);
  auto tilesIn = [&] {
    for (const auto& tile : t::currentTiles()) {
      if (!dynamic_cast<Frame1&>(*tile).imageArrived()) return false;
    }
    return !t::currentTiles().empty();
  };
  ASSERT_TRUE(waitUntil(tilesIn));
  runtime->advanceTicks(2);
  shots.write(*runtime, "end_screen_banner");

  // The leave dialog's panel with its banner (the shell's request on the 1280 x 768 stage).
  auto dialog = std::make_shared<engine::display::Container>();
  dialog->addChild(std::make_shared<engine::display::Shape>("shell/leave_panel"));
  dialog->setPosition(5.5, 1.5);
  runtime->stage().addChild(dialog);
  ASSERT_TRUE(waitUntil([&] { return !t::prefetchedTiles().empty(); }));
  ZenLark::show("horizontal", 230, 459, 800, 270, dialog.get(), 64, 12, 724, 248, 235);
  runtime->advance(100);
  ASSERT_TRUE(waitUntil(tilesIn));
  runtime->advanceTicks(2);
  shots.write(*runtime, "dialog_banner");

  // The open panel with its icons.
  ZenLark::showMoreGamesApp(&runtime->stage());
  ASSERT_TRUE(waitAdvancing(34, [&] { return ui().moreGames().queue().empty(); }));
  runtime->advanceTicks(2);
  shots.write(*runtime, "more_games_panel");
}

}  // namespace
}  // namespace game::promotion
