// Ice step 9: decorate the plate, Done, three bites, the end screen.
#include "game/ice/level9.h"

#include "ice_fixture.h"

namespace ice_test {
namespace {

using game::ice::level9;

// Plays the last step from decorating to the end screen by tapping fixed stage points and reading
// the plate's layers, the bite count and the log. The order matters: choose() opens a category and
// takes an option, done() ends decorating, and only then do the tests bite. Three bites lead to
// the end screen, where Again returns to the title.
class Serve : public IceFixture {
 protected:
  void SetUp() override {
    IceFixture::SetUp();
    toLevel(9);
    serve = step<level9>();
    ASSERT_TRUE(serve);
    advance(1600);  // the category panel is in
  }
  // The first row is at y 187 and each further one 130 lower, so category 4 is at y 577.
  static std::pair<double, double> category(int k) { return {90, 382 - 325 + 130.0 * k}; }
  // Same spacing as the categories: option 1 is at y 123, option 5 at y 643.
  static std::pair<double, double> option(int j) { return {1196, 383 - 390 + 130.0 * j}; }
  // The wait between the two taps gives the options time to come in before one is tapped.
  void choose(int k, int j) {
    tapAt(category(k).first, category(k).second);
    advance(1100);
    tapAt(option(j).first, option(j).second);
  }
  // A layer may sit directly on the plate or inside its "mc" child, so both are searched. The name
  // must exist in one of them, since the second result is used without a check.
  int layerFrame(const char* name) const {
    auto plate = child("plate");
    auto l = plate->childAs<Clip>(name);
    if (!l) l = plate->childAs<Clip>("mc")->childAs<Clip>(name);
    return l->currentFrame().number();
  }
  void done() {
    advance(1100);  // Done slides into view after the first option
    tapOn(*child("done_bt"));
  }
  std::shared_ptr<level9> serve;
};

TEST_F(Serve, OptionsPutTheirLayerOnTheirFrameAndCategoryTwoMovesBothSauces) {
  choose(2, 4);
  EXPECT_EQ(layerFrame("c2"), 4);
  EXPECT_EQ(layerFrame("c22"), 4);
  choose(4, 1);
  EXPECT_EQ(layerFrame("c4"), 1);
  choose(3, 5);
  EXPECT_EQ(layerFrame("c3"), 5);
  // Choices in categories 4 and 3 have left the earlier sauce on its frame.
  EXPECT_EQ(layerFrame("c2"), 4);
}

struct BiteCase {
  const char* name;
  double x, y;
  bool bites;
};

class BiteArea : public Serve, public ::testing::WithParamInterface<BiteCase> {};

// An accepted press raises the count and plays the cut sound; a rejected one must do neither.
TEST_P(BiteArea, OnlyPressesStrictlyInsideTheAreaBite) {
  choose(1, 2);
  done();
  ASSERT_TRUE(serve->mask());
  const auto& c = GetParam();
  tapAt(c.x, c.y);
  EXPECT_EQ(serve->cout(), c.bites ? 1 : 0);
  EXPECT_EQ(plays("cut"), c.bites ? 1u : 0u);
}

// The edge rows lie exactly on a bound with the other coordinate well inside, so each tests one
// bound. The last row is one unit inside the left and top bounds together.
INSTANTIATE_TEST_SUITE_P(
    Presses, BiteArea,
    ::testing::Values(BiteCase{"leftEdge", 450, 475, false}, BiteCase{"rightEdge", 750, 475, false},
                      BiteCase{"topEdge", 600, 400, false}, BiteCase{"bottomEdge", 600, 550, false},
                      BiteCase{"middle", 600, 475, true}, BiteCase{"justInside", 451, 401, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Serve, DoneIsFinalThreeBitesEmptyThePlateAndTheEndScreenShowsItWhole) {
  choose(1, 3);
  done();
  tapOn(*child("done_bt"));  // a second tap while it slides out
  EXPECT_EQ(plays("fireworks"), 1u);
  EXPECT_TRUE(serve->decoratingOver());
  // Category and option taps during the exit do nothing.
  tapAt(category(1).first, category(1).second);
  EXPECT_EQ(layerFrame("c1"), 3);
  // Presses at x 560, 600 and 640, all inside the bite area.
  for (int i = 0; i < 3; ++i) tapAt(560 + 40 * i, 470);
  EXPECT_EQ(serve->cout(), 3);
  EXPECT_DOUBLE_EQ(child("plate")->alpha(), 0);
  advance(900);
  EXPECT_FALSE(serve->mask());
  // The emptied plate had alpha 0; with the mask gone it is shown whole again.
  EXPECT_DOUBLE_EQ(child("plate")->alpha(), 1);
  advance(2100);
  EXPECT_DOUBLE_EQ(child("again_btn")->x(), 1065);
  EXPECT_DOUBLE_EQ(child("more_btn")->x(), 1070);
  EXPECT_FALSE(log.find({"\"ev\":\"endscreen\""}).empty());
  // The last step ends on its own screen and never hands over to a next one.
  EXPECT_EQ(handOvers(), 0);
}

TEST_F(Serve, AgainTakesTheGameBackToTheTitleOnceWithStepNumberOne) {
  choose(1, 1);
  done();
  for (int i = 0; i < 3; ++i) tapAt(600, 470);
  advance(3000);
  auto again = child("again_btn");
  tapOn(*again);
  EXPECT_EQ(root->lev, 1);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_EQ(int(log.find({"\"ev\":\"again\""}).size()), 1);
  EXPECT_EQ(plays("click"), 2u);  // the category and the option; Again plays nothing
  // The pointer taken earlier keeps the button alive, so it can be tapped again after the game has
  // gone back to the title.
  tapOn(*again);
  EXPECT_EQ(int(log.find({"\"ev\":\"again\""}).size()), 1);
}

}  // namespace
}  // namespace ice_test
