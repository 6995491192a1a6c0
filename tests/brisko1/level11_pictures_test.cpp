// Pictures of the second brisko's serve at its main moments, drawn by the real renderer on the
// offscreen driver. Written only when BRISKO1_SHOTS names a folder (people look at them).
#include <gtest/gtest.h>

#include "../recipes/pictures.h"
#include "brisko1_fixture.h"

namespace brisko1_test {
namespace {

constexpr char kShots[] = "BRISKO1_SHOTS";

class ServePictures : public recipe_test::PicturesOf<Brisko1Fixture, kShots> {
 protected:
  std::shared_ptr<DisplayObject> part(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(root->bgClip())->find(path);
  }
};

TEST_F(ServePictures, DecorateAndServe) {
  toLevel(11);
  advance(2500);
  shot("l11_start");
  const int options[] = {2, 3, 1, 4, 2, 1};
  for (int k = 1; k <= 6; ++k) {
    tapCentre(*part("panel.c" + std::to_string(k)));
    advance(1100);
    if (k == 1) shot("l11_options");
    press(centre(*part("panel1.c" + std::to_string(options[k - 1]))));
    moveTo({640, 300});
    shot("l11_carry" + std::to_string(k));
    const auto food = centre(*part("plate.ice1"));
    moveTo(food);
    release(food);
  }
  advance(1100);
  shot("l11_decorated");
  tapCentre(*part("done_bt"));
  advance(900);
  shot("l11_party");
  advance(800);
  shot("l11_end");
}

}  // namespace
}  // namespace brisko1_test
