// The carry-out of cookie step 6 on the virtual clock, in the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cookie2_fixture.h"

namespace cookie2_test {
namespace {

using engine::display::Clip;
using engine::display::Frame;
using game::cookie::level6;

class CarryOutStep : public Cookie2Fixture {
 protected:
  void SetUp() override {
    Cookie2Fixture::SetUp();
    toLateStep(6);
    s = step<level6>();
    ASSERT_TRUE(s);
    bowl = s->childAs<Clip>("bowl");
    ASSERT_TRUE(bowl);
    advance(1000);  // the first offer
  }
  std::shared_ptr<Clip> piece(int k) { return s->childAs<Clip>("item" + std::to_string(k)); }
  engine::display::Point bowlAt() { return centre(*bowl->getChildByName("bowlhit")); }
  engine::display::Point plateAt() { return centre(*s->getChildByName("plate")); }
  /// Drags piece k over the bowl and releases it there.
  void intoBowl(int k) {
    auto at = bowlAt();
    dragTo(*piece(k), at.x, at.y);
  }
  void waitBowlStops() {
    for (int i = 0; i < 100 && bowl->isPlaying(); ++i) rt.advanceTicks(1);
    ASSERT_FALSE(bowl->isPlaying());
  }
  /// Taps the bowl and carries the result to the plate.
  void toPlate() {
    auto at = bowlAt();
    tapAt(at.x, at.y);
    auto p = plateAt();
    for (int i = 1; i <= 4; ++i) {
      rt.pointerMove(at.x + (p.x - at.x) * i / 4, at.y + (p.y - at.y) * i / 4);
      rt.advanceTicks(1);
    }
    rt.pointerUp(p.x, p.y);
    rt.turn();
  }
  std::vector<std::string> bowlStarts() const {
    std::vector<std::string> out;
    for (const auto& line : log.events) {
      auto at = line.find("\"bowlFrom\":");
      if (at != std::string::npos)
        out.push_back(line.substr(at + 11, line.find('}', at) - at - 11));
    }
    return out;
  }
  std::shared_ptr<level6> s;
  std::shared_ptr<Clip> bowl;
};

TEST_F(CarryOutStep, PiecesInTheOrder312PlayTheirOwnSegmentsThenHandOver) {
  const double homeX = piece(3)->x(), homeY = piece(3)->y();
  size_t puts = 0;
  for (int k : {3, 1, 2}) {
    // Every fresh piece is pressable; the hint hand points at the lowest-numbered one.
    auto hand = s->getChildByName("hand_mc");
    int lowest = 0;
    for (int n = 3; n >= 1; --n)
      if (piece(n)->currentFrame() == Frame(1)) lowest = n;
    EXPECT_DOUBLE_EQ(hand->x(), piece(lowest)->x()) << "before piece " << k;
    EXPECT_TRUE(piece(k)->handCursor()) << k;
    intoBowl(k);
    waitBowlStops();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bowl->currentFrame(), Frame(k == 1 ? 10 : k == 2 ? 20 : 30));
    toPlate();
    EXPECT_EQ(piece(k)->currentFrame(), Frame(2)) << k;
    EXPECT_TRUE(piece(k)->visible()) << k;
    EXPECT_EQ(bowl->currentFrame(), Frame(1));
    ++puts;
  }
  EXPECT_EQ(bowlStarts(), (std::vector<std::string>{"21", "2", "11"}));
  size_t objectPuts = 0;
  for (const auto& call : recorder->calls())
    objectPuts += call.op == "play" && call.id == "objectPut";
  EXPECT_EQ(objectPuts, puts);
  // The finished piece stands at its own place, not where it was released.
  EXPECT_DOUBLE_EQ(piece(3)->x(), homeX);
  EXPECT_DOUBLE_EQ(piece(3)->y(), homeY);
  const double landed = rt.now();
  const size_t before = count("handover");
  advanceTo(landed + 999);
  EXPECT_EQ(count("handover"), before);
  advanceTo(landed + 1001);
  EXPECT_EQ(count("handover", {"\"accepted\":true"}), before + 1);
  advance(3000);
  EXPECT_EQ(count("handover"), before + 1);
  EXPECT_EQ(root->lev, 7);
}

TEST_F(CarryOutStep, APieceReleasedBesideTheBowlStaysOnTheFingerUntilAReleaseOverIt) {
  dragTo(*piece(2), 700, 150);
  auto carried = s->childAs<Clip>("it2");
  EXPECT_TRUE(carried->dragging());
  EXPECT_EQ(bowl->currentFrame(), Frame(1));
  // A press on another piece changes nothing while one is carried.
  tapObj(*piece(1));
  EXPECT_TRUE(piece(1)->visible());
  EXPECT_EQ(s->str(), 2);
  // The next touch moves it; the release over the bowl drops it.
  auto at = bowlAt();
  rt.pointerDown(650, 200);
  rt.turn();
  rt.pointerMove(at.x, at.y);
  rt.advanceTicks(1);
  rt.pointerUp(at.x, at.y);
  rt.turn();
  EXPECT_FALSE(carried->visible());
  EXPECT_EQ(bowl->currentFrame(), Frame(11));
}

TEST_F(CarryOutStep, TheBowlTakesNoTapBeforeItsStopAndTheResultWaitsForThePlate) {
  intoBowl(1);
  rt.advanceTicks(3);
  ASSERT_TRUE(bowl->isPlaying());
  auto at = bowlAt();
  tapAt(at.x, at.y);
  auto carried = s->childAs<Clip>("it1");
  EXPECT_FALSE(carried->visible());
  waitBowlStops();
  EXPECT_EQ(bowl->currentFrame(), Frame(10));
  tapAt(at.x, at.y);
  EXPECT_TRUE(carried->visible());
  EXPECT_EQ(carried->currentFrame(), Frame(2));
  // Released beside the plate: it stays on the finger.
  rt.pointerDown(300, 120);
  rt.pointerUp(300, 120);
  rt.turn();
  EXPECT_TRUE(carried->dragging());
  EXPECT_EQ(piece(1)->currentFrame(), Frame(1));
  // A second bowl tap does nothing more.
  EXPECT_FALSE(bowl->handCursor());
}

}  // namespace
}  // namespace cookie2_test
