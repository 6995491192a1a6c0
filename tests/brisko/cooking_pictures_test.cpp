// Pictures of brisko steps 6 to 9 as the autoplayer plays them, drawn by the real renderer on
// the offscreen driver: one at each new kind of act (an item on offer, a carry, a gesture) and
// every tenth act after. Written only when BRISKO_SHOTS names a folder (people look at them).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "../recipes/pictures.h"
#include "brisko_fixture.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "tools/autoplay/autoplay.h"

namespace brisko_test {
namespace {

constexpr char kShots[] = "BRISKO_SHOTS";

class CookingPictures : public recipe_test::PicturesOf<BriskoFixture, kShots>,
                        public ::testing::WithParamInterface<int> {};

TEST_P(CookingPictures, AsTheAutoplayerPlaysTheStep) {
  const int n = GetParam();
  toLevel(n);
  engine::backend::sdl::ScreenshotWriter writer(out, COOKING_ASSET_DIR);
  std::map<std::string, int> seen;
  int count = 0;
  tools::autoplay::Options options;
  options.atRest = [&](const std::string& act) {
    const int times = seen[act]++;
    if (times != 0 && times % 10 != 0) return;
    std::string name = "l" + std::to_string(n) + "_" + std::to_string(++count) + "_" + act;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    writer.write(rt, name);
  };
  const auto r = tools::autoplay::finishStep(rt, options);
  EXPECT_TRUE(r.ok) << r.reason << tail();
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, CookingPictures, ::testing::Values(6, 7, 8, 9));

}  // namespace
}  // namespace brisko_test
