// A station is its table: drop advances, ordered drop areas (also a hidden one), parking places,
// the look of an item in hand, sequencer rows (also waiting for their slides), a tilt window on
// the other side and the end of a mixing pass, each on the cookie step 4 layout with a table of
// the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "../cookie/cookie_fixture.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using game::kit::DropAdvance;
using game::kit::ItemKind;
using game::kit::ItemSpec;
using game::kit::Place;
using game::kit::SequencerRow;
using game::kit::Station;
using game::kit::StationParams;
using game::kit::Target;

StationParams& table() {
  static StationParams p;
  return p;
}

class TableStation : public Station {
 public:
  TableStation() : Station("cookie.level4", table()) {}
};

class StationTable : public cookie_test::CookieFixture {
 protected:
  void SetUp() override {
    CookieFixture::SetUp();
    table() = StationParams{};
    rt.classes().add<TableStation>("cookie.level4");
  }
  /// Builds step 4 on the table made by `fill`, with item 1 on offer.
  void build(const std::function<void(StationParams&)>& fill) {
    fill(table());
    toLevel(4);
    ASSERT_TRUE(waitOffer(1));
  }
  static ItemSpec pour(double x = 700, double y = 520) {
    return ItemSpec::of(ItemKind::TiltPour, {x, y});
  }
};

struct AdvanceCase {
  const char* name;
  DropAdvance advance;
  int advanceFrame;
  int frame;  ///< the bowl's frame right after the drop
  bool playing;
  friend void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }
};

class DropAdvances : public StationTable, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(DropAdvances, ResumeTheTimelineAsTheTableSays) {
  const AdvanceCase c = GetParam();
  build([&](StationParams& p) {
    ItemSpec drop = ItemSpec::of(ItemKind::DropIn, {700, 520}, c.advance);
    drop.advanceFrame = c.advanceFrame;
    p.mixEndFrame = 30;
    p.items = {drop};
  });
  dropItem(1);
  EXPECT_EQ(frame(), c.frame);
  EXPECT_EQ(bowl()->isPlaying(), c.playing);
  EXPECT_FALSE(item(1)->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DropAdvances,
    ::testing::Values(AdvanceCase{"play on", DropAdvance::PlayOn, 0, 1, true},
                      AdvanceCase{"mixing item", DropAdvance::MixingItem, 0, 3, false},
                      AdvanceCase{"next frame and hold", DropAdvance::NextFrameHold, 0, 2, false},
                      AdvanceCase{"play from a frame", DropAdvance::PlayFrom, 41, 41, true},
                      AdvanceCase{"skip then play", DropAdvance::SkipThenPlay, 3, 4, true}),
    cooking::test::CaseName{});

struct TargetCase {
  const char* name;
  Target target;
  bool bowlHidden;
  bool taken;
  double parkX, parkY;  ///< where a taken item is parked (from the bowl unless `parks`)
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class DropAreas : public StationTable, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(DropAreas, TakeTheDropInTheirOrder) {
  const TargetCase c = GetParam();
  build([&](StationParams& p) {
    ItemSpec first = pour();
    first.missStaysOnFinger = true;
    first.targets = {Target{"item4", false, false, {}}, c.target};  // item 4 waits off the stage
    p.items = {first};
  });
  const auto at = bowlTarget();
  if (c.bowlHidden) bowl()->setVisible(false);
  dragTo(centre(*item(1)), at);
  EXPECT_EQ(!item(1)->dragging(), c.taken);
  if (!c.taken) return;
  const double dx = c.target.parks ? 0 : bowl()->x(), dy = c.target.parks ? 0 : bowl()->y();
  EXPECT_NEAR(item(1)->x(), dx + c.parkX, 0.01);
  EXPECT_NEAR(item(1)->y(), dy + c.parkY, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DropAreas,
    ::testing::Values(
        TargetCase{"shown area", Target{"bowl.bowlhit", false, false, {}}, false, true, 50, -150},
        TargetCase{"hidden area", Target{"bowl.bowlhit", false, false, {}}, true, false, 0, 0},
        TargetCase{"hidden area that counts", Target{"bowl.bowlhit", true, false, {}}, true, true,
                   50, -150},
        TargetCase{"whole clip with its own park",
                   Target{"bowl", false, true, Place::stage({200, 250})}, false, true, 200, 250}),
    cooking::test::CaseName{});

// A drop that ends its segment at once on a timeline without a script there: the bowl steps one
// frame and holds, the used-up item is offered again by the row, until the row for the last
// frame hands over.
TEST_F(StationTable, DropEndsTheSegment) {
  build([](StationParams& p) {
    ItemSpec piece = ItemSpec::of(ItemKind::DropIn, {700, 520}, DropAdvance::NextFrameHold);
    piece.dropEnds = true;
    piece.usedUp = true;
    piece.dropSound = "objectPut";
    p.items = {piece};
    p.sequence = {{.after = 1, .atFrame = 3, .block = false, .handOver = true},
                  {.after = 1, .block = false, .offer = 1}};
  });
  const double homeX = item(1)->x();
  dropItem(1);
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(bowl()->isPlaying());
  EXPECT_EQ(log.find({"\"ev\":\"sound\"", "\"id\":\"objectPut\""}).size(), 1u);
  ASSERT_TRUE(waitOffer(1, 700)) << "back to its place and offered again";
  EXPECT_TRUE(item(1)->visible());
  EXPECT_EQ(item(1)->x(), homeX);
  dropItem(1);
  EXPECT_EQ(frame(), 3);
  advance(1100);
  EXPECT_EQ(handOvers(), 1);
}

// An item with a look of its own in hand shows it from the press until it is home again.
TEST_F(StationTable, InHandFrameUntilHome) {
  build([](StationParams& p) {
    ItemSpec first = pour();
    first.inHandFrame = 2;
    first.homeFrame = 1;
    p.items = {first};
  });
  dragTo(centre(*item(1)), {1100, 150});  // a miss
  EXPECT_EQ(item(1)->currentFrame().number(), 2);
  advance(1100);
  EXPECT_EQ(item(1)->currentFrame().number(), 1) << "home again after the miss";
  ASSERT_TRUE(waitOffer(1));
  dropItem(1);
  EXPECT_EQ(item(1)->currentFrame().number(), 2);
  reading(0.5);
  advance(1100);
  ASSERT_TRUE(waitStopped());
  EXPECT_EQ(frame(), 40);
  advance(1100);
  EXPECT_EQ(item(1)->currentFrame().number(), 1) << "home after its pour";
}

struct RowCase {
  const char* name;
  bool withRow;
  bool blocked;       ///< the blocker shows right after item 1 is home
  double alphaAfter;  ///< item 1's alpha 600 ms later
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class SequencerRows : public StationTable, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SequencerRows, BringTheNextItemAsTheRowSays) {
  const RowCase c = GetParam();
  build([&](StationParams& p) {
    ItemSpec second = pour(711, 584);
    p.items = {pour(), second};
    if (c.withRow) {
      p.items[1].enters = false;
      SequencerRow row;
      row.after = 1;
      row.block = false;
      row.offer = 2;
      p.sequence = {row};
    }
  });
  tiltPour(1);
  advance(1050);  // the flight home
  EXPECT_EQ(step()->getChildByName("stop_mc")->visible(), c.blocked);
  advance(600);
  EXPECT_NEAR(item(1)->alpha(), c.alphaAfter, 0.01);
  EXPECT_TRUE(waitOffer(2));
}

INSTANTIATE_TEST_SUITE_P(Table, SequencerRows,
                         ::testing::Values(RowCase{"standard", false, true, 0},
                                           RowCase{"offered at once", true, false, 1}),
                         cooking::test::CaseName{});

// A window on the other side (-0.6 < x < 0) turns on a reading inside it, and a reading above
// the undo bound cancels the turn.
TEST_F(StationTable, TiltWindowOnTheOtherSide) {
  build([](StationParams& p) {
    p.tiltLow = -0.6;
    p.tiltHigh = 0;
    p.undoBelow = -1e9;
    p.undoAbove = 0.3;
    p.pourAngle = 60;
    p.items = {pour()};
  });
  dropItem(1);
  for (double x : {0.5, -0.6, 0.0, -0.7}) {
    reading(x);
    EXPECT_FALSE(step()->accVar) << x;
  }
  reading(-0.3);
  EXPECT_TRUE(step()->accVar);
  reading(0.5);
  EXPECT_FALSE(step()->accVar) << "cancelled";
}

// The end of a mixing pass runs the table's hook once, with the pass's own overlay frame shown
// while it mixes.
TEST_F(StationTable, MixEndHookAndPassOverlay) {
  static int ends = 0;
  ends = 0;
  build([](StationParams& p) {
    p.mixEndFrames = {20};
    p.mixOverlayFrames = {3};
    p.onMixEnd = [](Station& s) {
      ++ends;
      if (auto* h = s.host()) h->setStepNumber(9);
    };
    p.items = {ItemSpec::of(ItemKind::DropIn, {700, 520}, DropAdvance::MixingItem)};
  });
  dropItem(1);
  auto overlay = root->findAs<engine::display::Clip>("dis_screen");
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(overlay->currentFrame().number(), 3);
  holdToMix(20);
  advance(500);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(root->lev, 9);
  EXPECT_FALSE(overlay->visible());
}

// A stir tool: the press puts it on the finger with the stir hint and no release (a release off
// the bowl keeps it in hand); moves over the whole bowl step it (here without a meter clip, the
// meter by three from 1 to 100 in 33 moves), then the bowl lands on 40, whose script sends the
// tool home as a used item, and the step hands over at its end frame.
TEST_F(StationTable, StirToolWorksTheBowl) {
  build([](StationParams& p) {
    ItemSpec tool = ItemSpec::of(ItemKind::Stir, {700, 520});
    tool.stir = {38, 3, 100, 40, "", false};
    p.stirFrame = 6;
    p.items = {tool};
    p.endFrame = 40;
  });
  const engine::display::Point home{item(1)->x(), item(1)->y()};
  dragTo(centre(*item(1)), {1100, 150});  // released off the bowl: still in hand
  auto overlay = root->findAs<engine::display::Clip>("dis_screen");
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(overlay->currentFrame().number(), 6);
  EXPECT_FALSE(step()->getChildByName("hand_mc")->visible());
  advance(1100);
  EXPECT_EQ(item(1)->x(), 1100) << "no flight home";
  const auto [bx, by] = centre(*bowl());
  for (int i = 0; i < 32; ++i) {
    rt.pointerMove(bx + (i % 2 ? 30 : -30), by);
    rt.turn();
  }
  EXPECT_EQ(frame(), 33);
  rt.pointerMove(bx, by);
  rt.turn();
  EXPECT_EQ(frame(), 40);
  EXPECT_FALSE(overlay->visible());
  EXPECT_EQ(item(1)->currentFrame().number(), 2) << "shown used";
  advance(1100);
  EXPECT_EQ(item(1)->x(), home.x) << "home again";
  EXPECT_EQ(item(1)->y(), home.y);
  advance(1100);
  EXPECT_EQ(handOvers(), 1);
}

// A row that sends parts to frames, fades one in, and offers the next once its slide has
// arrived; an item with a used place of its own shows there before it flies home.
TEST_F(StationTable, RowFramesFadeInAndOfferAfterSlides) {
  build([](StationParams& p) {
    ItemSpec first = pour();
    first.usedAt = Place::stage({300, 200});
    p.items = {first, pour(711, 584)};
    SequencerRow row;
    row.after = 1;
    row.block = false;
    row.frames = {{"item2", 2}, {"item4", 0}};
    row.fadeIn = {"item3"};
    row.slides = {{"item2", {711, 584}, 1.0}};
    row.offerAfterSlides = true;
    row.offer = 2;
    p.sequence = {row};
  });
  item(3)->setAlpha(0);
  item(3)->setVisible(false);
  dropItem(1);
  reading(0.5);
  advance(1100);
  ASSERT_TRUE(waitStopped());
  EXPECT_LT(std::hypot(item(1)->x() - 300, item(1)->y() - 200), 60) << "from its own used place";
  advance(1050);  // home
  EXPECT_EQ(item(2)->currentFrame().number(), 2);
  EXPECT_EQ(item(4)->currentFrame().number(), 2);
  EXPECT_TRUE(item(3)->visible());
  advance(600);
  EXPECT_NEAR(item(3)->alpha(), 1, 0.01);
  EXPECT_FALSE(offered(*item(2))) << "its slide is still under way";
  advance(500);
  EXPECT_TRUE(offered(*item(2)));
  EXPECT_EQ(item(2)->x(), 711);
}

// A row in turn: the fade, then both slides together; its fade-in and log line wait for the
// last slide, and the next item shows at its offer place at once instead of flying there.
TEST_F(StationTable, RowWaitsForItsSlidesAndTheNextItemAppears) {
  build([](StationParams& p) {
    p.items = {pour(), pour(711, 584)};
    p.items[1].appears = true;
    SequencerRow row;
    row.after = 1;
    row.inTurn = true;
    row.slidesTogether = true;
    row.waitForSlides = true;
    row.fade = {"item1"};
    row.slides = {{"item3", {300, 300}, 1.0}, {"item4", {400, 300}, 1.0}};
    row.fadeIn = {"item3"};
    row.log = "row done";
    row.offer = 2;
    p.sequence = {row};
  });
  item(2)->setPosition(900, 300);
  item(3)->setAlpha(0);
  item(3)->setVisible(false);
  const double x3 = item(3)->x(), x4 = item(4)->x();
  tiltPour(1);
  advance(1050);  // home: the row runs
  advance(800);   // the fade is done and both slides are under way
  for (int n : {3, 4}) {
    EXPECT_NE(item(n)->x(), n == 3 ? x3 : x4) << n;
    EXPECT_NE(item(n)->x(), n == 3 ? 300 : 400) << n;
  }
  EXPECT_FALSE(item(3)->visible());
  EXPECT_TRUE(log.find({"row done"}).empty());
  EXPECT_FALSE(offered(*item(2)));
  advance(800);  // both have arrived
  EXPECT_TRUE(item(3)->visible());
  EXPECT_FALSE(log.find({"row done"}).empty());
  EXPECT_TRUE(offered(*item(2))) << "no entry flight";
  EXPECT_EQ(item(2)->x(), 711);
  EXPECT_EQ(item(2)->y(), 584);
  advance(600);
  EXPECT_NEAR(item(3)->alpha(), 1, 0.01);
}

}  // namespace
}  // namespace kit_test
