// The cookie steps in the real shell on the virtual clock: the shared step fixture with the
// cookie clips, classes and sounds.
#pragma once

#include <gtest/gtest.h>

#include "../recipes/step_fixture.h"
#include "game/cookie/cookie.h"
#include "game/kit/Station.h"

namespace cookie_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Rect;
using game::kit::Station;

class CookieFixture : public recipe_test::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    loadClips({"cookie"});
    // The cookie recipe has no steps beyond these yet: the shell finds none.
    registerStubs({"cookie.level1", "cookie.level2", "cookie.level3", "cookie.level4",
                   "cookie.level5", "cookie.level6", "cookie.level7"});
    game::cookie::registerClasses(rt.classes());
    // Every sound the cookie steps play, so that each play is recorded (not only a first miss).
    useSounds({"powder", "powder2", "eggt", "eggc", "Milk", "mixer", "click", "noobj", "beep",
               "objectPut", "cut"});
    rt.accelerometer().setSupported(true);  // as on a phone; tests turn it off where they need
    mixSpot = {900, 250};
  }

  /// From the title to cookie step `n`, built by the shell's own change of step.
  void toLevel(int n) { enterStep(1, n); }

  std::shared_ptr<Station> step() const { return stepAs<Station>(); }
  static Rect boxOf(const DisplayObject& o) { return o.getBounds(nullptr); }
  std::pair<double, double> bowlTarget() const { return hitCentre(); }
};

}  // namespace cookie_test
