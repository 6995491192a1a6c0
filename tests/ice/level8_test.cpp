// Ice step 8, the mould station with the fridge.
#include "game/ice/level8.h"

#include <vector>

#include "ice_fixture.h"

namespace ice_test {
namespace {

using game::ice::level8;

// Plays the mould step with simulated drags, tilts and taps, then checks slot frames, logged layer
// events and the hand-over. The helpers build on each other: pour() drags one liquid to the tray
// and tilts, pourAll() repeats that for the whole set and ends when the first stick is offered,
// and stickTo() carries sticks to slots. Tests that use sticks must therefore call pourAll()
// first, and the fridge is tested only after six sticks are in. Game time moves only when a test
// advances it or waits with until(), so the limits are in game milliseconds.
class MouldStation : public IceFixture {
 protected:
  void SetUp() override {
    IceFixture::SetUp();
    toLevel(8);
    mould = step<level8>();
    ASSERT_TRUE(mould);
  }
  // Counts over the whole log, so the number only grows; callers compare it with an earlier
  // reading.
  int layers() const { return int(log.find({"\"ev\":\"mould\"", "\"op\":\"layer\""}).size()); }
  int slotFrame(int k) const { return mould->slot(k)->currentFrame().number(); }
  std::pair<double, double> trayCentre() const { return centre(*child("bowl")); }
  // The count is read before the drag, so exactly one new layer event has to follow this pour. The
  // tilt of 0.5 is set after the drop and stays set when the method returns.
  void pour(int n) {
    ASSERT_TRUE(waitOffer(n, 5000)) << "liquid " << n << tail();
    const int before = layers();
    dragTo(centre(*item(n)), trayCentre());
    reading(0.5);
    ASSERT_TRUE(until([&] { return layers() == before + 1; }, 4000)) << "liquid " << n << tail();
  }
  void pourAll() {
    for (int n = 1; n <= level8::kLiquids; ++n) pour(n);
    ASSERT_TRUE(until([&] { return stickOffered(12); }, 4000)) << tail();
  }
  // Sticks are children of item 11 and their numbers continue from it: the six used here are
  // item12 to item17.
  std::shared_ptr<Clip> stick(int n) const {
    return item(11)->childAs<Clip>("item" + std::to_string(n));
  }
  bool stickOffered(int n) const { return offered(*stick(n)); }
  /// The point over the drop area of slot k.
  static std::pair<double, double> slotAt(double k) { return {350 + 100 * k, 340}; }
  /// Takes stick n and releases it at `at`.
  void stickTo(int n, std::pair<double, double> at) { dragTo(centre(*stick(n)), at); }
  std::shared_ptr<level8> mould;
};

TEST_F(MouldStation, SevenPoursFillTwoSlotsAndTheOthersFillThemselvesSilently) {
  pourAll();
  advance(1500);  // the self-filling slots come to their stops
  EXPECT_EQ((std::vector<int>{slotFrame(1), slotFrame(2), slotFrame(3), slotFrame(4), slotFrame(5),
                              slotFrame(6)}),
            (std::vector<int>{120, 210, 300, 119, 209, 300}));
  // Still seven after the extra 1500 ms, so the slots that fill themselves log no layer event.
  EXPECT_EQ(layers(), 7);
  // No eighth liquid comes: liquid 8 waits above the stage.
  EXPECT_LT(item(8)->y(), 0);
  EXPECT_FALSE(offered(*item(8)));
}

// The first tilt lasts 400 ms and is taken back before a layer is logged. The second tilt
// completes the pour without a new drag, which shows that the liquid stayed parked over the tray.
TEST_F(MouldStation, ACancelledTurnLeavesTheSlotUntouched) {
  ASSERT_TRUE(waitOffer(1));
  dragTo(centre(*item(1)), trayCentre());
  reading(0.5);
  advance(400);
  reading(0.1);  // tilted back
  advance(1200);
  EXPECT_EQ(slotFrame(1), 1);
  EXPECT_DOUBLE_EQ(item(1)->rotation(), 0);
  reading(0.5);
  ASSERT_TRUE(until([&] { return layers() == 1; }, 4000));
  EXPECT_EQ(slotFrame(1), 30);
}

// The two lists run in parallel, one entry per stick, beginning with stick 12. A 0 has to be the
// last entry of its row, because that stick is not used up in the normal way.
struct StickCase {
  const char* name;
  std::vector<double> releases;  ///< where each stick is released, in slots (1.5: between 1 and 2)
  std::vector<int> filled;       ///< the slot each stick went into (0: still on the finger)
};

class StickRelease : public MouldStation, public ::testing::WithParamInterface<StickCase> {};

// Every row starts with six free slots and uses a new stick for each release. After a miss the
// same stick is carried on to slot 6, which no row fills beforehand.
TEST_P(StickRelease, AStickGoesIntoTheLowestFreeSlotItMeets) {
  pourAll();
  const auto& c = GetParam();
  int n = 12;
  for (size_t i = 0; i < c.releases.size(); ++i) {
    ASSERT_TRUE(until([&] { return stickOffered(n); }, 2000)) << i;
    const int before = mould->itemcnt;
    stickTo(n, slotAt(c.releases[i]));
    if (c.filled[i] == 0) {
      EXPECT_EQ(mould->itemcnt, before) << i;
      EXPECT_TRUE(stick(n)->dragging()) << "the stick stays on the finger";
      EXPECT_TRUE(stick(n)->visible());
      // Moved on and released over a free slot, it goes in there.
      const auto free = slotAt(6);
      // No new press is needed: the stick is still being dragged, so a move and a release finish
      // the carry.
      rt.pointerMove(free.first, free.second);
      rt.pointerUp(free.first, free.second);
      rt.turn();
      EXPECT_EQ(slotFrame(6), level8::kStickInFrame);
    } else {
      EXPECT_EQ(slotFrame(c.filled[i]), level8::kStickInFrame) << i;
      EXPECT_FALSE(stick(n)->visible());
    }
    ++n;
  }
}

// Slot 1 is aimed at x 450 and slot 2 at x 550, so 1.5 gives x 500, where both can be met. The
// first stick goes into slot 1; a second one released at the same point finds that slot full and
// goes into slot 2.
INSTANTIATE_TEST_SUITE_P(Sticks, StickRelease,
                         ::testing::Values(StickCase{"overTwoFreeSlots", {1.5}, {1}},
                                           StickCase{"overAFullAndAFreeSlot", {1.5, 1.5}, {1, 2}},
                                           StickCase{"overAFullSlotOnly", {1, 1}, {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouldStation, SixSticksInAnyOrderThenTheFridgeTakesItsThreeTapsAndHandsOverOnce) {
  pourAll();
  int n = 12;
  // The sticks come in number order whatever slot they go to: stick 12 goes into slot 6, stick 13
  // into slot 3.
  for (int k : {6, 3, 1, 5, 2, 4}) {
    ASSERT_TRUE(until([&] { return stickOffered(n); }, 2000)) << k;
    stickTo(n++, slotAt(k));
  }
  EXPECT_EQ(mould->itemcnt, 6);
  auto fridge = child("fridge");
  ASSERT_TRUE(offered(*fridge));
  tapAt(170, 400);
  EXPECT_EQ(fridge->currentFrame().number(), 2);
  EXPECT_EQ(plays("OvenOpen"), 1u);
  // The tray, carried to the fridge's inside.
  dragTo(trayCentre(), {170, 400});
  EXPECT_EQ(fridge->currentFrame().number(), 3);
  EXPECT_FALSE(child("bowl")->visible());
  tapAt(170, 400);
  EXPECT_EQ(fridge->currentFrame().number(), 4);
  EXPECT_EQ(plays("OvenClose"), 1u);
  tapAt(170, 400);  // a second tap on the closed door does nothing
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 2000)) << tail();
  // Leaves time for a second hand-over to show up, which the extra tap could have caused.
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(MouldStation, TheTrayReleasedBesideTheFridgeStaysOnTheFinger) {
  pourAll();
  int n = 12;
  for (int k = 1; k <= 6; ++k) {
    ASSERT_TRUE(until([&] { return stickOffered(n); }, 2000));
    stickTo(n++, slotAt(k));
  }
  tapAt(170, 400);
  // The fridge is already open on frame 2, so only the release point, far from (170, 400), keeps
  // the tray out.
  dragTo(trayCentre(), {900, 300});
  EXPECT_TRUE(child("bowl")->dragging());
  EXPECT_EQ(child("fridge")->currentFrame().number(), 2);
}

}  // namespace
}  // namespace ice_test
