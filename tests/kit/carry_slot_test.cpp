// The carry slot's accept rules in their order, its miss policies and the re-grab, with item 4
// of cookie step 4 as the thing carried and the bowl's hit area and the bowl itself as targets
// (they overlap, as two free mould slots can).
#include "game/kit/gestures/carry_slot.h"

#include <gtest/gtest.h>

#include <ostream>

#include "../cookie/cookie_fixture.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using engine::display::DisplayObject;
using game::kit::AcceptRule;
using game::kit::CarryMiss;
using game::kit::CarryParams;
using game::kit::CarrySlot;

// Tests a carry slot built by hand on a cookie step, with rules whose answers come from a table.
// An item is taken, moved with the pointer and released over two overlapping areas; the first rule
// that accepts runs its action, and if none does the miss policy decides where the item goes. A
// second test releases the item and then grabs it again. Both read the result from the item's
// state and the slot's.
struct CarryCase {
  const char* name;
  bool firstTakes, secondTakes;
  CarryMiss miss;
  const char* takenBy;  ///< the area whose action ran ("" none)
  bool onFinger;
  friend void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }
};

class CarryRules : public cookie_test::CookieFixture,
                   public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryRules, FirstRuleThatTakesTheItemActs) {
  const CarryCase c = GetParam();
  toLevel(4);
  std::string takenBy;
  // Builds a rule with a fixed answer, so the order of the rules and not the item decides the
  // outcome. The action writes to takenBy by reference; takenBy is declared before the slot and so
  // outlives it.
  auto rule = [&](const char* area, bool takes) {
    AcceptRule r;
    r.area = area;
    r.accepts = [takes](DisplayObject&, DisplayObject&) { return takes; };
    r.action = [&takenBy, area](DisplayObject&, DisplayObject&) { takenBy = area; };
    return r;
  };
  CarryParams p;
  p.rules = {rule("bowl.bowlhit", c.firstTakes), rule("bowl", c.secondTakes)};
  p.miss = c.miss;
  CarrySlot slot(*step(), p);
  auto thing = item(4);
  // A known starting place, which the check for the way home compares with.
  thing->setPosition(1000, 600);
  const auto [hx, hy] = centre(*thing);
  rt.pointerDown(hx, hy);
  rt.turn();
  ASSERT_TRUE(slot.take(thing));
  EXPECT_FALSE(slot.take(item(3))) << "one thing at a time";
  const auto [tx, ty] = bowlTarget();
  rt.pointerMove(tx, ty);
  // One tick lets the item follow the pointer to the bowl before it is released.
  rt.advanceTicks(1);
  rt.pointerUp(tx, ty);
  rt.turn();
  EXPECT_EQ(takenBy, c.takenBy);
  EXPECT_EQ(thing->dragging(), c.onFinger);
  // The slot is free as soon as the finger lets go, even while a missed item is still on its way
  // home.
  EXPECT_EQ(slot.empty(), !c.onFinger);
  // Only a miss under ReturnHome has a flight to wait for, and 1100 ms is enough for it.
  if (c.miss == CarryMiss::ReturnHome && !*c.takenBy) {
    advance(1100);
    EXPECT_NEAR(thing->x(), 1000, 0.01) << "home again";
    EXPECT_NEAR(thing->y(), 600, 0.01);
  }
}

// The pointer is over both areas in every row. In the second row the bowl's hit area refuses, so
// the bowl itself, next in the list, takes the item.
INSTANTIATE_TEST_SUITE_P(Table, CarryRules,
                         ::testing::Values(CarryCase{"both take: the first", true, true,
                                                     CarryMiss::ReturnHome, "bowl.bowlhit", false},
                                           CarryCase{"the first refuses", false, true,
                                                     CarryMiss::ReturnHome, "bowl", false},
                                           CarryCase{"none takes, stays on the finger", false,
                                                     false, CarryMiss::StayOnFinger, "", true},
                                           CarryCase{"none takes, back home", false, false,
                                                     CarryMiss::ReturnHome, "", false}),
                         cooking::test::CaseName{});

// A timeline that hands the item back puts it on the finger again, at the pointer.
TEST_F(CarryRules, RegrabPutsTheItemOnTheFingerAgain) {
  toLevel(4);
  CarryParams p;
  AcceptRule r;
  r.area = "bowl";
  // No accepts function is set, and the rule takes the item all the same. Hiding it here lets the
  // test see that regrab() shows it again.
  r.action = [](DisplayObject& item, DisplayObject&) { item.setVisible(false); };
  p.rules = {r};
  CarrySlot slot(*step(), p);
  auto thing = item(4);
  ASSERT_TRUE(slot.take(thing));
  const auto [tx, ty] = bowlTarget();
  rt.pointerMove(tx, ty);
  rt.advanceTicks(1);
  // Released by a direct call, without a pointer release.
  slot.release();
  ASSERT_TRUE(slot.empty());
  EXPECT_FALSE(thing->visible());
  // Moves the pointer while nothing is held, so the item has to be picked up away from where it
  // was dropped.
  rt.pointerMove(300, 300);
  rt.advanceTicks(1);
  ASSERT_TRUE(slot.regrab(thing));
  EXPECT_TRUE(thing->visible());
  EXPECT_TRUE(thing->dragging());
  EXPECT_EQ(slot.held(), thing);
  rt.pointerMove(320, 310);
  rt.advanceTicks(1);
  // Following a further move proves that the item is really carried again and not just marked as
  // dragging.
  EXPECT_NEAR(thing->x(), 320, 0.5);
}

}  // namespace
}  // namespace kit_test
