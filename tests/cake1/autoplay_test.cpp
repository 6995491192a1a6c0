// Mode 4 played by the autoplayer from the title: seven accepted hand-overs, the iris swap into
// step 3, the advertisement break into step 6, every other change a curtain, and back to the
// title from the end screen.
#include "tools/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include "cake1_fixture.h"

namespace cake1_test {
namespace {

class CupcakeAutoplay : public Cake1Fixture {};

TEST_F(CupcakeAutoplay, TitleToTheEndScreenAndBack) {
  start();
  toTitle();
  const auto r = tools::autoplay::play(rt, 4);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(r.handOvers, 7);
  EXPECT_EQ(handOvers(), 7);
  EXPECT_EQ(root->currentLabel(), "startpage");
  EXPECT_EQ(root->lev, 1);
  const char* kinds[] = {"",        "",      "curtain", "iris",   "curtain",
                         "curtain", "break", "curtain", "curtain"};
  for (int lev = 2; lev <= 8; ++lev) {
    const std::string kind = std::string("\"kind\":\"") + kinds[lev] + "\"";
    EXPECT_EQ(log.find({"\"ev\":\"change\"", kind, "\"lev\":" + std::to_string(lev) + ","}).size(),
              1u)
        << "into step " << lev;
  }
}

}  // namespace
}  // namespace cake1_test
