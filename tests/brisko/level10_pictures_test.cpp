// Pictures of the brisko's serve at its main moments, drawn by the real renderer on the
// offscreen driver. Written only when BRISKO_SHOTS names a folder (people look at them).
#include <gtest/gtest.h>

#include "../recipes/pictures.h"
#include "brisko_fixture.h"

namespace brisko_test {
namespace {

constexpr char kShots[] = "BRISKO_SHOTS";

class ServePictures : public recipe_test::PicturesOf<BriskoFixture, kShots> {
 protected:
  std::shared_ptr<DisplayObject> part(const std::string& path) const {
    return std::dynamic_pointer_cast<Clip>(root->bgClip())->find(path);
  }
};

TEST_F(ServePictures, DecorateAndServe) {
  toLevel(10);
  advance(2500);
  shot("l10_start");
  const int options[] = {1, 3, 2, 2, 1};
  for (int k = 1; k <= 5; ++k) {
    tapCentre(*part("panel.c" + std::to_string(k)));
    advance(1100);
    if (k == 1) shot("l10_options");
    press(centre(*part("panel1.c" + std::to_string(options[k - 1]))));
    moveTo({640, 300});
    shot("l10_carry" + std::to_string(k));
    const auto food = centre(*part("plate.ice1"));
    moveTo(food);
    release(food);
  }
  advance(1100);
  shot("l10_decorated");
  tapCentre(*part("done_bt"));
  advance(900);
  shot("l10_party");
  advance(800);
  shot("l10_end");
}

}  // namespace
}  // namespace brisko_test
