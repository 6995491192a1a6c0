// Banners: the placeholder's request, the strip's geometry, the carousel's steps and impressions,
// and a tile tap with its report and store page.
#include "game/promotion/construct/banners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/container.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "screens_fixture.h"

namespace game::promotion {
namespace {

using engine::display::Container;
using promo_screens::ScreensScenario;
namespace t = game::promotion::testing;

// One shown size with the request expected for it: the tile area's position and size, then the
// thumb size.
struct PlaceholderCase {
  double w, h;
  const char* type;
  double cx, cy, cw, ch, thumb;
};

TEST(ZenlarkPlaceholder, RequestFollowsTheShownSize) {
  // The rows are one layout at different scales. 800 x 270 has its tile area at 64, 12; half that
  // size halves it to 32, 6 and 362 x 124. The vertical rows swap the axes, and 540 x 1600 doubles
  // 270 x 800.
  const PlaceholderCase cases[] = {
      {540, 1600, "vertical", 24, 128, 496, 1448, 470},
      {400, 135, "horizontal", 32, 6, 362, 124, 117},  // thumb 117.5 rounded down
      {800, 270, "horizontal", 64, 12, 724, 248, 235},
      {270, 800, "vertical", 12, 64, 248, 724, 235},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Zenlark::Request r = Zenlark::requestFor(c.w, c.h);
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(r.width, c.w);
    EXPECT_EQ(r.height, c.h);
    EXPECT_EQ(r.cont_x, c.cx);
    EXPECT_EQ(r.cont_y, c.cy);
    EXPECT_EQ(r.cont_width, c.cw);
    EXPECT_EQ(r.cont_height, c.ch);
    EXPECT_EQ(r.thumb, c.thumb);
  }
}

// Three thumbs share the long side, and what remains is split into four equal gaps: (724 - 3 *
// 235) / 4 = 4.75. A size of 0 asks for the largest that fits, limited by the short side as well,
// so 98.3 becomes 80 and the gap (300 - 240) / 4 = 15. Vertical strips do the same along the
// height.
TEST(StripGeometry, ThumbSizeAndSeparation) {
  struct Case {
    bool horizontal;
    double t, w, h, wantT, wantS;
  };
  const Case cases[] = {
      {true, 235, 724, 248, 235, 4.75},
      {true, 0, 300, 80, 80, 15},             // (300 - 5) / 3 = 98.3, then the height
      {true, 300, 724, 248, 719 / 3., 1.25},  // too wide: (724 - 5) / 3
      {false, 235, 248, 724, 235, 4.75},
      {false, 0, 80, 300, 80, 15},
  };
  for (const auto& c : cases) {
    auto d = Banners::setThumbDimentions(c.horizontal, c.t, c.w, c.h);
    EXPECT_NEAR(d.t, c.wantT, 1e-9);
    EXPECT_NEAR(d.s, c.wantS, 1e-9);
  }
}

// A placeholder of `w` x `h` shown size on the stage, made by name as a screen would.
std::shared_ptr<Zenlark> placeholder(engine::Runtime& rt, double w, double h) {
  auto z = std::dynamic_pointer_cast<Zenlark>(rt.create("Zenlark"));
  EXPECT_NE(z, nullptr);
  // The placeholder's unscaled size is 800 x 270, so a shown width of 400 means a scale of 0.5.
  z->setScaleX(w / 800);
  z->setScaleY(h / 270);
  return z;
}

TEST_F(ScreensScenario, CarouselBuiltInThePlaceholderStepsEveryFiveSecondsReportingEachGameOnce) {
  startAndRegister();
  auto z = placeholder(*runtime, 400, 135);
  runtime->stage().addChild(z);
  // The banner is built 100 ms after the placeholder reaches the stage; 99 and then 1 pin down
  // that limit.
  runtime->advance(99);
  EXPECT_EQ(ui().banners().holder(), nullptr);
  runtime->advance(1);
  Container* back = ui().banners().holder();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->parent(), z.get());
  // The placeholder came in at scale 0.5. Building resets it to 1, so the coordinates checked
  // below are in shown pixels and the banner isn't shrunk a second time.
  EXPECT_EQ(z->scaleX(), 1);
  auto area = back->getChildByName("tileArea");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->x(), 32);
  EXPECT_EQ(area->y(), 6);
  // The area's width and height are held in its scale, so 362 and 124 here are sizes, not factors.
  EXPECT_EQ(area->scaleX(), 362);
  EXPECT_EQ(area->scaleY(), 124);
  // The carousel skin: 1.15 x the tile area's height, centred.
  Container* skin = ui().banners().skin();
  ASSERT_NE(skin, nullptr);
  EXPECT_NEAR(skin->scaleY(), 1.15 * 124 / 240, 1e-9);
  EXPECT_EQ(skin->x(), 200);
  EXPECT_EQ(ui().banners().carouselIndex(), 0);

  // The first game's tile is shown at 140.
  auto ico = skin->findAs<Container>("icoCont");
  ASSERT_NE(ico, nullptr);
  auto* tile = dynamic_cast<Frame1*>(t::currentTiles().at(0).get());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->parent(), ico.get());

  // Steps at 5 s, then 10 s, 15 s (back to the first game); each game reported once.
  std::vector<int> seen;
  // Half a step of offset keeps the samples away from the moments of change: they fall at about
  // 2.5, 7.5, 12.5, 17.5 and 22.5 s, giving 0, 1, 2, 0, 1.
  runtime->advance(2500);
  for (int s = 0; s < 5; ++s) {
    seen.push_back(ui().banners().carouselIndex());
    runtime->advance(5000);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
  ASSERT_TRUE(waitUntil([&] { return server->requests("sendData/impression").size() >= 3; }));
  runtime->advance(50);
  auto impressions = server->requests("sendData/impression");
  // Five showings took place, since the first two games came round again. Exactly three requests
  // proves that the repeats were not reported.
  ASSERT_EQ(impressions.size(), 3u);
  std::vector<std::string> games;
  for (const auto& r : impressions) {
    EXPECT_EQ(r.param("id_campaign"), "5");
    EXPECT_EQ(r.param("master_id"), "4242");
    EXPECT_EQ(r.param("device_id"), promo_screens::kDeviceId);
    games.push_back(r.param("game_id").value_or(""));
  }
  // The three requests can be in flight at once, so they may arrive in any order.
  std::sort(games.begin(), games.end());
  EXPECT_EQ(games, (std::vector<std::string>{"17", "18", "19"}));
  EXPECT_EQ(log.count("\t\t[banner Impression GAME_ID]:"), 3u);
}

TEST_F(ScreensScenario, ArrowPausesTheCarouselAndTheBackgroundFreezesIt) {
  startAndRegister();
  auto z = placeholder(*runtime, 800, 270);
  runtime->stage().addChild(z);
  runtime->advance(100);
  Container* skin = ui().banners().skin();
  ASSERT_NE(skin, nullptr);
  // At 3 s of the 5 s step, 2 s are left. The tap steps at once and adds a 5 s pause, so the next
  // step is due 7 s after it; the checks at 6.8 s and 7.2 s stand on either side.
  runtime->advance(3000);
  tap(*skin->getChildByName("btnRight"));
  EXPECT_EQ(ui().banners().carouselIndex(), 1);  // at once
  // 5 s of pause, then the 2 s left of the run time.
  runtime->advance(6800);
  EXPECT_EQ(ui().banners().carouselIndex(), 1);
  runtime->advance(400);
  EXPECT_EQ(ui().banners().carouselIndex(), 2);

  // In the background at run time 4.2 s: on return the step comes 0.8 s later.
  runtime->advance(4000);
  // The step came at 7.0 s and the last check at 7.2 s, so 0.2 s had already run before these 4 s.
  EXPECT_NEAR(ui().banners().runTime(), 4.2, 0.1);
  runtime->deactivate();
  // Twenty seconds would be four steps if the run time went on in the background.
  runtime->advance(20000);
  EXPECT_EQ(ui().banners().carouselIndex(), 2);
  runtime->activate();
  // 4.2 + 0.5 s is still short of 5 s; the next second passes it, and the carousel wraps from 2 to
  // 0.
  runtime->advance(500);
  EXPECT_EQ(ui().banners().carouselIndex(), 2);
  runtime->advance(1000);
  EXPECT_EQ(ui().banners().carouselIndex(), 0);
}

TEST_F(ScreensScenario, PlaceholderThatLeftWithinTheDelayGetsNoBanner) {
  startAndRegister();
  auto z = placeholder(*runtime, 400, 135);
  runtime->stage().addChild(z);
  runtime->advance(50);
  // Removal at 50 ms falls inside the 100 ms delay; the next advance goes past the moment when the
  // banner would have been built.
  z->removeFromParent();
  runtime->advance(100);
  EXPECT_EQ(ui().banners().holder(), nullptr);
  EXPECT_EQ(z->numChildren(), 1);  // only its button
}

TEST_F(ScreensScenario, LaterShowTakesTheBannerAwayFromThePlaceholder) {
  startAndRegister();
  auto z = placeholder(*runtime, 400, 135);
  runtime->stage().addChild(z);
  runtime->advance(100);
  // The second show is made only after a further set of tiles has been prefetched.
  ASSERT_TRUE(waitUntil([&] { return !t::prefetchedTiles().empty(); }));
  auto dialog = std::make_shared<Container>();
  runtime->stage().addChild(dialog);
  // These numbers are the 800 x 270 layout at a scale of about 0.908: 64 becomes 58.1, 724 becomes
  // 657.2 and the thumb goes from 235 to 213.3.
  ZenLark::show("horizontal", 208.8, 416.4, 726.2, 244.9, dialog.get(), 58.1, 10.9, 657.2, 225.0,
                213.3);
  runtime->advance(100);
  ASSERT_NE(ui().banners().holder(), nullptr);
  EXPECT_EQ(ui().banners().holder()->parent(), dialog.get());
  // There is one holder at a time: once it sits in the dialog, the placeholder is back to its
  // single button.
  EXPECT_EQ(z->numChildren(), 1);
}

TEST_F(ScreensScenario, TileTapSendsBannerClickedPostsTheClickAndOpensTheStore) {
  int clicked = 0;
  ZenLark::DISPACHER()
      .on(ZenLark::BANNER_CLICKED, [&](engine::events::Event&) { ++clicked; }, {.priority = 10})
      .detach();
  startAndRegister();
  auto z = placeholder(*runtime, 800, 270);
  runtime->stage().addChild(z);
  runtime->advance(100);
  auto* tile = dynamic_cast<Frame1*>(t::currentTiles().at(0).get());
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(tile->onStage());
  // Its picture arrives from the service and keeps the tile's size.
  ASSERT_TRUE(waitUntil([&] { return tile->imageArrived(); }));
  EXPECT_NEAR(tile->holder()->getBounds(tile).width, 140, 1e-6);

  tap(*tile);
  // The event has been sent by the time the tap returns, whereas the click report goes over HTTP
  // and has to be waited for.
  EXPECT_EQ(clicked, 1);
  ASSERT_TRUE(waitUntil([&] { return server->requests("sendData/click").size() >= 1; }));
  auto click = server->requests("sendData/click").at(0);
  EXPECT_EQ(click.method, "POST");
  EXPECT_EQ(click.field("id_game"), "17");
  EXPECT_EQ(click.field("device_id"), promo_screens::kDeviceId);
  EXPECT_EQ(click.field("creative_id"), "5");
  EXPECT_EQ(click.field("master_id"), "4242");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/store/pizza-party"}));
}

// Tiles of campaign 7 made through the screens, as a campaign answer would make them.
TileList makeTiles(ZenlarkUi& ui, std::vector<int> ids, double size) {
  const char* icons[] = {"icon_pizza.png", "icon_icecream.png", "icon_fruit.png", "icon_juice.png"};
  TileList tiles;
  for (size_t i = 0; i < ids.size(); ++i) {
    BannerGame g;
    g.gameId = ids[i];
    g.gameIdText = std::to_string(ids[i]);
    g.campaignId = 7;
    // Icons repeat after four tiles, so a fifth id would get the first picture again.
    g.icon = icons[i % 4];
    g.name = "Game " + std::to_string(ids[i]);
    g.marketUrl = "https://example.com/" + std::to_string(ids[i]);
    tiles.push_back(ui.makeTile(TileSpec{g, size, promo_screens::kDeviceId, 4242}));
  }
  return tiles;
}

TEST_F(ScreensScenario, CarouselOfFourGamesShowsTheFourthWithoutATile) {
  startAndRegister();
  auto parent = std::make_shared<Container>();
  runtime->stage().addChild(parent);
  TileList tiles = makeTiles(ui(), {31, 32, 33, 34}, 140);
  BannerParams params{"horizontal", 0, 0, 800, 270, 64, 12, 724, 248, 235};
  // The first argument picks the form: 2 builds the carousel here, and 1 builds the strip in the
  // test further down.
  ui().buildBanner(2, 0, params, parent.get(), tiles);
  Banners& b = ui().banners();
  auto ico = b.skin()->findAs<Container>("icoCont");
  auto title = b.skin()->findAs<engine::display::TextField>("txt");
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(b.carouselIndex());
    bool tileShown = false;
    for (const auto& tile : tiles) tileShown |= dynamic_cast<Frame1&>(*tile).parent() == ico.get();
    // Only indexes 0 to 2 put a tile into icoCont. At index 3 none of the four tiles may be there,
    // yet the title still changes, to GAME 34.
    EXPECT_EQ(tileShown, b.carouselIndex() < 3) << b.carouselIndex();
    EXPECT_EQ(title->text(), "GAME " + std::to_string(31 + b.carouselIndex()));
    // Stepping by hand leaves the clock out of it, so no timed step can slip in between two
    // samples.
    b.showNextBannerIcon(+1);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
  // Keys are campaign and game joined by an underscore. Game 31 is shown again on the fifth pass
  // but stays listed once.
  EXPECT_EQ(b.reported(), (std::vector<std::string>{"7_31", "7_32", "7_33", "7_34"}));
  // Going left from the first game shows the last.
  b.showNextBannerIcon(-1);
  // The loop's fifth step left the carousel at index 1, so the call above only returned to 0; this
  // one wraps round to 3.
  b.showNextBannerIcon(-1);
  EXPECT_EQ(b.carouselIndex(), 3);
}

TEST_F(ScreensScenario, PictureForADroppedTileDoesNothing) {
  startAndRegister();
  TileList tiles = makeTiles(ui(), {31}, 140);
  std::weak_ptr<BannerTile> weak = tiles[0];
  tiles.clear();
  // Expiry right after the clear shows that the pending picture request does not keep the tile
  // alive.
  EXPECT_TRUE(weak.expired());
  // An idle client could also mean that the request had not started, so the server must have seen
  // it too. Together they show that the answer came when the tile was already gone.
  ASSERT_TRUE(waitUntil([&] {
    return !server->requests("images/uploads/icon_pizza.png").empty() &&
           engine::platform::HttpClient::instance().pendingCount() == 0;
  }));
  runtime->advance(100);
  EXPECT_EQ(ui().banners().holder(), nullptr);
}

TEST_F(ScreensScenario, StripPlacesThreeTilesInTheTileArea) {
  // The sample service asks for the carousel, so the strip is built here directly.
  startAndRegister();
  auto dialog = std::make_shared<Container>();
  runtime->stage().addChild(dialog);
  TileList tiles;
  for (int id : {17, 18, 19}) {
    BannerGame g;
    g.gameId = id;
    g.gameIdText = std::to_string(id);
    g.campaignId = 5;
    g.icon = "icon_pizza.png";
    tiles.push_back(ui().makeTile(TileSpec{g, 235, promo_screens::kDeviceId, 4242}));
  }
  ui().makeBackgrounds("strip_h.png", "strip_v.png");
  BannerParams params{"horizontal", 0, 0, 800, 270, 64, 12, 724, 248, 235};
  ui().buildBanner(1, 0, params, dialog.get(), tiles);
  Container* back = ui().banners().holder();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->parent(), dialog.get());
  // The thumb stays at 235 because it is below the limit of (724 - 5) / 3 = 239.7.
  EXPECT_EQ(params.thumb_size, 235);
  // Each tile starts one thumb and one gap after the last: 4.75, then 4.75 + 235 + 4.75 = 244.5,
  // then 484.25.
  const double xs[] = {4.75, 244.5, 484.25};
  for (size_t k = 0; k < 3; ++k) {
    auto* tile = dynamic_cast<Frame1*>(tiles[k].get());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->parent(), back);
    // Tiles hang directly on the holder, so their positions include the tile area's offset of 64,
    // 12. Across the strip they are centred: (248 - 235) / 2 = 6.5.
    EXPECT_NEAR(tile->x(), 64 + xs[k], 1e-9);
    EXPECT_NEAR(tile->y(), 12 + 6.5, 1e-9);
  }
  // The background is sized to the banner; the strip impression lists the campaign's games.
  auto bg = back->getChildByName("bgH");
  ASSERT_NE(bg, nullptr);
  EXPECT_NEAR(bg->scaleX(), 800.0 / 780, 1e-9);
  EXPECT_NEAR(bg->scaleY(), 270.0 / 300, 1e-9);
  ASSERT_TRUE(waitUntil([&] { return server->requests("sendData/impression").size() >= 1; }));
  auto imp = server->requests("sendData/impression").at(0);
  EXPECT_EQ(imp.route, "sendData/impression/");
  // Unlike the carousel's one request per game, the strip reports its three games in a single
  // request, as campaign_game pairs joined by commas.
  EXPECT_EQ(imp.param("id_campaigns"), "5_17,5_18,5_19");

  // A picture that arrives after the build keeps the size its tile was made with.
  auto* first = dynamic_cast<Frame1*>(tiles[0].get());
  ASSERT_TRUE(waitUntil([&] { return first->imageArrived(); }));
  EXPECT_NEAR(first->holder()->getBounds(first).width, 235, 1e-6);
}

}  // namespace
}  // namespace game::promotion
