// The more-games panel: the cache across starts, the merge of service lists, the paced icon queue,
// damaged cache files, scrolling and row taps.
#include <gtest/gtest.h>

#include "engine/platform/length_prefixed.h"
#include "engine/platform/storage.h"
#include "game/promotion/more_games/game_info.h"
#include "game/promotion/more_games/more_games_app.h"
#include "screens_fixture.h"

namespace game::promotion {
namespace {

using engine::platform::StoragePlace;
using promo_screens::ScreensScenario;
namespace t = game::promotion::testing;

// The comparison is not numeric: "10" is not newer than "9" because the first digits decide, 1
// against 9. A shorter text that matches so far is not newer ("12" against "123"), a text with
// other characters than digits is refused, and anything numeric beats an empty stored value.
TEST(GameInfo, NewerIconIsDecidedDigitByDigit) {
  struct Case {
    const char* fresh;
    const char* stored;
    bool newer;
  };
  const Case cases[] = {{"1703", "1612", true}, {"10", "9", false},  {"12", "123", false},
                        {"124", "123", true},   {"", "5", false},    {"5", "", true},
                        {"1x", "10", false},    {"a1", "01", false}, {"123", "123", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(isNewVersion(c.fresh, c.stored), c.newer) << c.fresh << " vs " << c.stored;
  }
}

// A key becomes part of a cache path, 9_17 giving the folder 9/17, so anything beyond two plain
// decimal numbers has to be refused. The last bad key has 19 digits and would still fit int64_t;
// it is refused for its length, not for an overflow.
TEST(GameInfo, EntryKeysAreTwoNonNegativeDecimalIds) {
  EXPECT_EQ(parseEntryKey("9_17"), (std::pair<int64_t, int64_t>{9, 17}));
  for (const char* bad : {"", "9", "_17", "9_", "-1_2", "1_-2", "../1_2", "1_2/..", "1_2_3",
                          "1e3_2", " 1_2", "1234567890123456789_1"}) {
    EXPECT_EQ(parseEntryKey(bad), std::nullopt) << bad;
  }
}

// The picture is not carried by the JSON object, where icon_bmp reads as null; it lives in its own
// file, ico.ibm. An entry read back reports icon_loaded as true even though this test never set
// it. The quotes in the title check the escaping.
TEST(GameInfo, CacheObjectRoundTrips) {
  GameInfo g;
  g.campaign_id = 9;
  g.id_game = 17;
  g.title = "Pizza \"Party\"";
  g.icon_url = "http://h/i.png";
  g.icon_last_update = "1700000001";
  g.market_url = "https://example.com/s";
  g.featured = 1;
  g.priority = 3;
  auto parsed = engine::platform::parseJson(g.toJson());
  ASSERT_TRUE(parsed.ok);
  EXPECT_TRUE(parsed.value.get("icon_bmp").isNull());
  auto back = GameInfo::fromJson(parsed.value);
  EXPECT_TRUE(back->icon_loaded);
  EXPECT_EQ(back->entryKey(), "9_17");
  EXPECT_EQ(back->title, g.title);
  EXPECT_EQ(back->icon_last_update, g.icon_last_update);
  EXPECT_EQ(back->market_url, g.market_url);
  EXPECT_EQ(back->featured, 1);
  EXPECT_EQ(back->priority, 3);
}

// Looks at the panel from both sides: the live model through ui(), and the files it leaves in the
// documents place, one folder per game below campaign 9 plus an index named after the key.
class PanelScenario : public ScreensScenario {
 protected:
  MoreGamesApp& model() { return ui().moreGames(); }
  std::string folder(int game) { return "zenlarkmoreApps/9/" + std::to_string(game); }
  // Both files must exist and hold something, but their content is not checked: an info.jsn with
  // broken JSON or an ico.ibm that is no picture still counts as cached.
  bool cached(int game) {
    auto info = engine::platform::readLengthPrefixedFile(StoragePlace::Documents,
                                                         folder(game) + "/info.jsn");
    auto ico =
        engine::platform::readStorageFile(StoragePlace::Documents, folder(game) + "/ico.ibm");
    return info && !info->empty() && ico.ok() && !ico.bytes.empty();
  }
  // 17 to 21 are the game ids of the list that the server sends in its normal mode, the same five
  // that the index shows after a first registration.
  bool allCached() {
    for (int g = 17; g <= 21; ++g) {
      if (!cached(g)) return false;
    }
    return true;
  }
  // The "?" stands for an index that is missing or unreadable, which keeps that case apart from an
  // index that is present but empty.
  std::string index() {
    return engine::platform::readLengthPrefixedFile(
               StoragePlace::Documents,
               std::string("zenlarkmoreApps/list_") + promo_screens::kKey + ".jsn")
        .value_or("?");
  }
};

TEST_F(PanelScenario, FirstStartFetchesIconsPacedAndSecondStartOpensFromTheCache) {
  startAndRegister();
  // No cache: the list came with the registration; its entries wait 30, 45, 60 ... frames.
  EXPECT_TRUE(ZenLark::moreGamesEnable());
  EXPECT_EQ(index(), "9_17,9_18,9_19,9_20,9_21");
  ASSERT_EQ(model().queue().size(), 5u);
  std::vector<int> timers;
  for (const auto& g : model().queue()) timers.push_back(g->icon_load_timer);
  // The delay grows by 15 frames per place in the queue: entry i waits 30 + 15 * i, so the fifth
  // waits 30 + 60 = 90. This keeps the downloads from starting all at once.
  EXPECT_EQ(timers, (std::vector<int>{30, 45, 60, 75, 90}));
  // Checks both sides of the boundary: after 29 frames the first entry has made no attempt, and
  // the 30th frame starts it.
  runtime->advanceTicks(29);
  EXPECT_EQ(model().queue().front()->icon_load_try, 0);
  runtime->advanceTicks(1);
  EXPECT_EQ(model().queue().front()->icon_load_try, 1);
  ASSERT_TRUE(waitAdvancing(34, [&] { return allCached(); }));
  EXPECT_TRUE(model().queue().empty());
  // The optional is dereferenced without a check because allCached() has just read this same file.
  auto info = engine::platform::parseJson(
      *engine::platform::readLengthPrefixedFile(StoragePlace::Documents, folder(17) + "/info.jsn"));
  EXPECT_EQ(info.value.getString("title", ""), "Pizza Party");
  EXPECT_TRUE(info.value.getBool("icon_loaded", false));

  // Next start: the list and the icons come from disk before any answer.
  restart();
  // With the registration answer held back, whatever the panel shows from here on can only have
  // come from the disk.
  server->hold("getAuth/index");
  ZenLark::init(promo_screens::kKey);
  EXPECT_TRUE(ZenLark::moreGamesEnable());
  runtime->advance(2000);
  ZenLark::showMoreGamesApp(&runtime->stage());
  EXPECT_TRUE(t::panelOpen());
  EXPECT_TRUE(model().queue().empty());
  const auto& rows = model().view().rows();
  // The five cached entries fill rows 0 to 4 with their pictures at once, without the skeleton or
  // the loading circle; row 5 has no entry and must stay hidden.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(rows[i]->visible());
    EXPECT_NE(rows[i]->shownIcon, nullptr);
    EXPECT_FALSE(rows[i]->skeleton->visible());
    EXPECT_FALSE(rows[i]->loadingCircle->visible());
  }
  EXPECT_EQ(rows[0]->txtTitle->text(), "Pizza Party");
  EXPECT_TRUE(rows[0]->featured->visible());
  EXPECT_FALSE(rows[1]->featured->visible());
  EXPECT_FALSE(rows[5]->visible());
  EXPECT_EQ(server->requests("getAuth/index").size() <= 1, true);
  EXPECT_TRUE(server->requests("images/uploads/icon_pizza.png").empty());
  server->release("getAuth/index");
}

TEST_F(PanelScenario, DamagedCacheEntryIsDroppedAndFetchedAgain) {
  startAndRegister();
  ASSERT_TRUE(waitAdvancing(34, [&] { return allCached(); }));
  // Two kinds of damage with different outcomes. Here the length prefix is correct and only the
  // JSON is broken, which costs the whole entry; below, info.jsn stays intact and only the picture
  // is unusable, which costs just the icon.
  ASSERT_TRUE(engine::platform::writeLengthPrefixedFile(StoragePlace::Documents,
                                                        folder(18) + "/info.jsn", "{not json"));
  ASSERT_TRUE(engine::platform::writeStorageFile(StoragePlace::Documents, folder(19) + "/ico.ibm",
                                                 std::string_view("not a picture")));

  restart();
  // Holding the answer gives the checks below a look at the list as built from the disk alone,
  // before the service's list can put 9_18 back.
  server->hold("getAuth/index");
  ZenLark::init(promo_screens::kKey);
  // 9_18 is left out and its files are gone; 9_19's icon is fetched again.
  EXPECT_EQ(model().viewList(), (std::vector<std::string>{"9_17", "9_19", "9_20", "9_21"}));
  EXPECT_FALSE(cached(18));
  EXPECT_EQ(model().queue().size(), 1u);
  EXPECT_FALSE(model().entry("9_19")->icon_loaded);
  server->release("getAuth/index");
  ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  // The service's list brings 9_18 back at the end of this run's rows.
  EXPECT_EQ(model().viewList(), (std::vector<std::string>{"9_17", "9_19", "9_20", "9_21", "9_18"}));
  // The empty queue is needed as well: cached() accepts any bytes in ico.ibm, so allCached() alone
  // could be satisfied by the damaged picture of 9_19 before the new one has arrived.
  ASSERT_TRUE(waitAdvancing(34, [&] { return allCached() && model().queue().empty(); }));
  auto info = engine::platform::parseJson(
      *engine::platform::readLengthPrefixedFile(StoragePlace::Documents, folder(18) + "/info.jsn"));
  EXPECT_TRUE(info.ok);
  EXPECT_NE(model().entry("9_19")->icon_bmp, nullptr);
}

TEST_F(PanelScenario, HostileIndexKeysReadNothingOutsideTheCache) {
  // Split at the commas this gives five keys: "../../x_1", "-1_2", "9_17/..", an empty one and
  // "1_2". The first four are refused, the empty one included. "1_2" is well formed, but nothing
  // is cached for it, so it is left out without that message and the list stays empty.
  ASSERT_TRUE(engine::platform::writeLengthPrefixedFile(
      StoragePlace::Documents, std::string("zenlarkmoreApps/list_") + promo_screens::kKey + ".jsn",
      "../../x_1,-1_2,9_17/..,,1_2"));
  server->hold("getAuth/index");
  ZenLark::init(promo_screens::kKey);
  EXPECT_FALSE(ZenLark::moreGamesEnable());
  EXPECT_TRUE(model().viewList().empty());
  EXPECT_EQ(log.count("[zenlark] cached list: key refused"), 4u);
  server->release("getAuth/index");
}

TEST_F(PanelScenario, ServiceListsMergeKeepingRowsAndRewritingTheIndex) {
  startAndRegister();
  // Builds a service list for campaign 9 from tuples of game id, icon update and badge. The
  // generated titles, such as "Game 21", differ from those the server sent, so a title tells
  // whether an entry was kept or replaced.
  auto list = [](const std::vector<std::tuple<int, const char*, int>>& games) {
    MoreAppsList l;
    for (auto& [id, update, featured] : games) {
      MoreAppsEntry e;
      e.campaignId = 9;
      e.idGame = id;
      e.title = "Game " + std::to_string(id);
      e.iconUrl = "http://127.0.0.1:1/none.png";
      e.iconLastUpdate = update;
      e.featured = featured;
      l.games.push_back(e);
    }
    l.total = int64_t(l.games.size());
    return l;
  };
  // A new order and a left-out entry: rows keep this run's order, new ones are appended.
  model().newGamesListFromServer(
      list({{21, "1700000005", 0}, {30, "1", 0}, {17, "1700000001", 1}}));
  // Games 18 to 20 are missing from the new list but keep their rows, so that nothing moves under
  // the player's finger; only 9_30 is added, at the end.
  EXPECT_EQ(model().viewList(),
            (std::vector<std::string>{"9_17", "9_18", "9_19", "9_20", "9_21", "9_30"}));
  // Unlike the rows, the index takes over the service's list exactly, in its order and without 18
  // to 20. The next start builds its list from this file.
  EXPECT_EQ(index(), "9_21,9_30,9_17");
  // The stored entry stays unchanged when nothing newer comes.
  EXPECT_EQ(model().entry("9_21")->title, "Juice Bar");
  // A newer icon or a changed badge replaces the entry and fetches its icon again.
  model().newGamesListFromServer(
      list({{21, "1800000000", 0}, {30, "1", 0}, {17, "1700000001", 0}}));
  // Replaced because its icon is newer: "1800000000" against "1700000005" is decided at the second
  // digit, 8 over 7.
  EXPECT_EQ(model().entry("9_21")->title, "Game 21");
  // The icon update is the same as before; the badge going from 1 to 0 is enough to replace this
  // entry.
  EXPECT_EQ(model().entry("9_17")->title, "Game 17");
  EXPECT_FALSE(model().entry("9_17")->icon_loaded);
  auto queued = [&](const char* key) {
    for (const auto& g : model().queue()) {
      if (g->entryKey() == key) return true;
    }
    return false;
  };
  EXPECT_TRUE(queued("9_17"));
  EXPECT_TRUE(queued("9_21"));
  // Entries with a negative id never name a cache folder.
  MoreAppsList bad = list({{17, "1700000001", 0}});
  bad.games[0].idGame = -3;
  model().newGamesListFromServer(bad);
  EXPECT_EQ(model().entry("9_-3"), nullptr);
}

TEST_F(PanelScenario, IconThatIsNotAPictureStaysQueued) {
  startAndRegister();
  MoreAppsList l;
  MoreAppsEntry e;
  // Sets only what the queue needs: the two ids that form the key 9_40 and an address that answers
  // successfully, but with JSON.
  e.campaignId = 9;
  e.idGame = 40;
  e.iconUrl = server->baseUrl() + "index.php?r=sendData/impression";  // JSON, not a picture
  l.games.push_back(e);
  l.total = 1;
  model().newGamesListFromServer(l);
  auto g = model().entry("9_40");
  ASSERT_NE(g, nullptr);
  // `g` is a shared pointer to the live entry, so the counter is seen moving. Reaching three
  // attempts shows that a picture that cannot be decoded is tried again and not given up after the
  // first answer.
  ASSERT_TRUE(waitAdvancing(34, [&] { return g->icon_load_try >= 3; }));
  ASSERT_TRUE(waitUntil([&] { return log.has("Error: panel icon of 9_40"); }));
  EXPECT_FALSE(g->icon_loaded);
  EXPECT_EQ(g->icon_bmp, nullptr);
  // Staying in the queue is what keeps the entry due for another attempt, and nothing may reach
  // the disk meanwhile, or the next start would take the bad bytes for a cached icon.
  EXPECT_TRUE(std::find(model().queue().begin(), model().queue().end(), g) !=
              model().queue().end());
  EXPECT_FALSE(cached(40));
}

// The panel alone, with `n` entries.
class ViewScroll : public ScreensScenario {
 protected:
  void make(int n) {
    for (int i = 0; i < n; ++i) {
      auto g = std::make_shared<GameInfo>();
      g->campaign_id = 1;
      g->id_game = i;
      g->title = "Game " + std::to_string(i);
      g->market_url = "https://example.com/" + std::to_string(i);
      entries.push_back(g);
      keys.push_back(g->entryKey());
    }
    // The view holds no entries itself: it asks for them by index and reports taps and its closing
    // through callbacks. It may ask for more rows than there are entries, so an index past the end
    // gets a null pointer.
    view = std::make_unique<View>(
        [this](int i) { return i < int(entries.size()) ? entries[size_t(i)] : nullptr; },
        [this](const GameInfo& g) { clicks.push_back(g.entryKey()); }, [this] { ++dismissed; });
    view->redraw(keys);
    view->show(runtime->stage());
    runtime->advanceTicks(1);
  }
  // Drags from y0 to y1 in steps of `step`, one frame each, and lets go.
  void drag(double y0, double y1, double step) {
    runtime->pointerDown(640, y0);
    runtime->advanceTicks(1);
    // With the sign in `dir`, one loop serves both directions. The min() shortens the last step so
    // that the pointer lands exactly on y1: from 700 to 100 in steps of 25 makes 24 moves.
    double dir = y1 > y0 ? 1 : -1;
    for (double y = y0; dir * (y1 - y) > 0;) {
      y += dir * std::min(step, dir * (y1 - y));
      runtime->pointerMove(640, y);
      runtime->advanceTicks(1);
    }
    runtime->pointerUp(640, y1);
    // Lets any movement that goes on after the release come to rest before a test reads the
    // position.
    runtime->advanceTicks(120);
  }
  double y() { return view->rowContainer().y(); }

  std::vector<std::shared_ptr<GameInfo>> entries;
  std::vector<std::string> keys;
  std::unique_ptr<View> view;
  std::vector<std::string> clicks;
  int dismissed = 0;
};

// Five entries fit into the panel, so a drag either way must leave the rows at 384, their place at
// the top of the list, and neither arrow is offered.
TEST_F(ViewScroll, FewEntriesDoNotMove) {
  make(5);
  drag(600, 200, 20);
  EXPECT_EQ(y(), 384);
  drag(200, 600, 20);
  EXPECT_EQ(y(), 384);
  EXPECT_FALSE(view->skin().getChildByName("btnUp")->visible());
  EXPECT_FALSE(view->skin().getChildByName("btnDown")->visible());
}

TEST_F(ViewScroll, LongListStopsAtItsEndsAndRecyclesRows) {
  make(20);
  // Six drags of 600 units ask for 3600, far more than the 1717 between 384 and -1333, so the list
  // must be stopped by its end and not by a lack of dragging.
  for (int i = 0; i < 6; ++i) drag(700, 100, 25);
  EXPECT_EQ(y(), -1333);
  // Every entry was shown by some row on the way; the last rows show the last entries.
  std::vector<int> inx;
  for (const auto& r : view->rows()) inx.push_back(r->inx);
  // Rows are reused: they carry a window of entries that starts at topIndex(), and the last row
  // stands ten entries further on.
  EXPECT_EQ(inx.back(), view->topIndex() + 10);
  bool lastShown = false;
  // A row can be hidden or have no entry, so both are checked before the key is read. The key
  // "1_19" is the last of the 20 entries, whose ids start at 0.
  for (const auto& r : view->rows())
    lastShown |= r->visible() && r->gl && r->gl->entryKey() == "1_19";
  EXPECT_TRUE(lastShown);
  for (int i = 0; i < 6; ++i) drag(100, 700, 25);
  EXPECT_EQ(y(), 384);
  EXPECT_EQ(view->topIndex(), 0);
  EXPECT_EQ(view->rows().front()->txtTitle->text(), "Game 0");
}

TEST_F(ViewScroll, TapOpensTheRowButADragDoesNot) {
  make(3);
  const auto& row = view->rows()[1];
  // The bounds are taken relative to the stage because the pointer calls work in stage
  // coordinates.
  auto b = row->getBounds(&runtime->stage());
  double x = b.x + 100, yy = b.y + b.height / 2;
  runtime->pointerDown(x, yy);
  runtime->advanceTicks(1);
  runtime->pointerUp(x, yy);
  runtime->advanceTicks(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"1_1"}));
  // Down, a move of more than 3 units while pressed, up on the row: not a tap.
  runtime->pointerDown(x, yy);
  runtime->advanceTicks(1);
  // The pointer returns to where it was pressed, so comparing only the press and release points
  // would take this for a tap; the distance covered in between has to count.
  runtime->pointerMove(x, yy - 10);
  runtime->advanceTicks(1);
  runtime->pointerMove(x, yy);
  runtime->advanceTicks(1);
  runtime->pointerUp(x, yy);
  runtime->advanceTicks(1);
  EXPECT_EQ(clicks.size(), 1u);
  // The close button closes the open panel and reports it.
  auto close = view->skin().find("mcHead.btnClose");
  ASSERT_NE(close, nullptr);
  tap(*close);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(view->visible());
  // Closing also moves the skin to x = 5000, besides making the view invisible.
  EXPECT_EQ(view->skin().x(), 5000);
}

TEST_F(PanelScenario, RowTapSendsMoreAppsClickedOpensTheStoreAndReportsTheClick) {
  int clicked = 0;
  // The listener is in place before the panel exists, so it sees the event of the very first tap.
  ZenLark::DISPACHER()
      .on(ZenLark::MOREAPPS_CLICKED, [&](engine::events::Event&) { ++clicked; }, {.priority = 10})
      .detach();
  startAndRegister();
  ZenLark::showMoreGamesApp(&runtime->stage());
  ASSERT_TRUE(t::panelOpen());
  runtime->advanceTicks(1);
  // Rows count from 0 and follow the list, so row 2 is the third entry, 9_19. That is why game_id
  // 19 is expected in the report below.
  tap(*model().view().rows()[2]);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/store/fruit-salad"}));
  ASSERT_TRUE(waitUntil([&] { return !server->requests("sendData/moreappsClick").empty(); }));
  auto r = server->requests("sendData/moreappsClick").at(0);
  EXPECT_EQ(r.param("id_campaign"), "9");
  EXPECT_EQ(r.param("game_id"), "19");
  EXPECT_TRUE(t::panelOpen());  // the panel stays open
}

}  // namespace
}  // namespace game::promotion
