// Ice step 2, the cutting board, in the real shell.
#include "game/ice/level2.h"

#include <vector>

#include "ice_fixture.h"

namespace ice_test {
namespace {

using game::ice::level2;

constexpr double kBoardX = 628, kBoardY = 520;  // on the board, below the piece

class CuttingBoard : public IceFixture {
 protected:
  void SetUp() override {
    IceFixture::SetUp();
    toLevel(2);
    board = step<level2>();
    ASSERT_TRUE(board);
  }
  int frame() const { return child("cheese_mc")->currentFrame().number(); }
  bool popupShown() const {
    auto t = board->getChildByName("try_mc");
    return t && t->visible() && t->alpha() > 0.5;
  }
  /// Takes the knife and waits until the board is armed.
  void takeKnife() {
    ASSERT_TRUE(
        until([&] { return child("knife_mc")->hasEventListener(engine::events::MOUSE_DOWN); }));
    tapOn(*child("knife_mc"));
    ASSERT_TRUE(until([&] { return board->cutting(); }, 500));
  }
  /// A cut, then the piece's own moves settle.
  void cut() {
    pressFor(kBoardX, kBoardY, level2::kCutTicks);
    advance(250);
  }
  int cuts() const { return int(log.find({"\"ev\":\"board\"", "\"op\":\"cut\""}).size()); }
  std::shared_ptr<level2> board;
};

struct PressCase {
  const char* name;
  int ticks;
  bool cuts;
};

class PressLength : public CuttingBoard, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressLength, ShortPressesShowThePopupLongOnesCut) {
  takeKnife();
  const auto& c = GetParam();
  pressFor(kBoardX, kBoardY, c.ticks);
  EXPECT_EQ(frame(), c.cuts ? 2 : 1);
  EXPECT_EQ(popupShown(), !c.cuts);
  EXPECT_EQ(plays("cut1"), c.cuts ? 1u : 0u);
  EXPECT_FALSE(board->cutVar);
  EXPECT_EQ(board->cutCnt, 0);
}

INSTANTIATE_TEST_SUITE_P(Ticks, PressLength,
                         ::testing::Values(PressCase{"one", 1, false}, PressCase{"three", 3, false},
                                           PressCase{"four", 4, true}, PressCase{"ten", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CuttingBoard, FivePiecesTakeNineteenCutsInTheKindsOrderThenOneHandOver) {
  takeKnife();
  std::vector<int> reached;
  for (int piece = 0; piece < 5; ++piece) {
    ASSERT_TRUE(until([&] { return board->cutting(); })) << "piece " << piece << tail();
    while (board->cutting()) {
      cut();
      reached.push_back(frame() == 3 || frame() == 5 ? frame() - 1 : frame());
      ASSERT_LT(reached.size(), 40u) << tail();
    }
  }
  EXPECT_EQ(cuts(), 19);
  EXPECT_EQ(board->count, 3);
  EXPECT_EQ(board->mycount, 3);
  // The knife stays until the last piece has slid off, then goes with the hand-over.
  EXPECT_TRUE(child("knife_mc")->visible());
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000)) << tail();
  EXPECT_FALSE(child("knife_mc")->visible());
  advance(3000);
  EXPECT_EQ(handOvers(), 1);
}

TEST_F(CuttingBoard, TheKindsComeInOrderStrawberryThriceThenBananaThenApple) {
  takeKnife();
  std::vector<int> firstFrames;
  for (int piece = 0; piece < 5; ++piece) {
    ASSERT_TRUE(until([&] { return board->cutting(); })) << tail();
    firstFrames.push_back(frame());
    while (board->cutting()) cut();
  }
  EXPECT_EQ(firstFrames, (std::vector<int>{1, 1, 1, 6, 21}));
}

// Cuts quicker than the piece's own 200 ms moves: the move lands on the done frame after the
// release, and the piece must still end.
TEST_F(CuttingBoard, APieceCarriedOntoItsDoneFrameByItsOwnMoveStillEnds) {
  takeKnife();
  pressFor(kBoardX, kBoardY, level2::kCutTicks);
  ASSERT_EQ(frame(), 2);
  pressFor(kBoardX, kBoardY, level2::kCutTicks);  // within 200 ms of reaching frame 2
  ASSERT_EQ(frame(), 3);
  ASSERT_TRUE(until([&] { return frame() >= 4; }, 400));
  EXPECT_TRUE(until([&] { return !board->cutting(); }, 200)) << "frame " << frame();
  EXPECT_EQ(board->mycount, 1);
  ASSERT_TRUE(until([&] { return board->cutting(); }, 4000)) << tail();
  EXPECT_EQ(frame(), 1);
}

TEST_F(CuttingBoard, ThePickUpPressCountsForNothingEvenWhenHeldLong) {
  ASSERT_TRUE(
      until([&] { return child("knife_mc")->hasEventListener(engine::events::MOUSE_DOWN); }));
  auto [x, y] = centre(*child("knife_mc"));
  rt.pointerDown(x, y);
  rt.turn();
  advance(500);
  rt.pointerUp(x, y);
  rt.turn();
  EXPECT_TRUE(board->cutting());
  EXPECT_FALSE(board->cutVar);
  EXPECT_EQ(frame(), 1);
  EXPECT_FALSE(popupShown());
}

TEST_F(CuttingBoard, AReleaseOffTheBoardKeepsCountingUntilTheNextReleaseOnIt) {
  takeKnife();
  rt.pointerDown(kBoardX, kBoardY);
  rt.turn();
  rt.advanceTicks(2);
  rt.pointerUp(5, 5);  // nothing of the step there
  rt.turn();
  EXPECT_TRUE(board->cutVar);
  pressFor(kBoardX, kBoardY, 2);  // 2 + 2 ticks since the first press
  EXPECT_EQ(frame(), 2);
}

TEST_F(CuttingBoard, TheKnifeFollowsThePointer) {
  takeKnife();
  rt.pointerMove(300, 600);
  rt.turn();
  auto k = child("knife_mc");
  EXPECT_DOUBLE_EQ(k->x(), 300);
  EXPECT_DOUBLE_EQ(k->y(), 600);
}

}  // namespace
}  // namespace ice_test
