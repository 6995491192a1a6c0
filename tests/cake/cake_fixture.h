// The cake steps in the real shell on the virtual clock: the shared step fixture with the cake
// clips, classes and sounds.
#pragma once

#include <gtest/gtest.h>

#include "../recipes/step_fixture.h"
#include "game/cake/cake.h"

namespace cake_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Rect;

class CakeFixture : public recipe_test::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    loadClips({"cookie", "cake"});
    registerStubs();
    game::cake::registerClasses(rt.classes());
    useSounds({"click", "yesobj", "noobj", "buttonSnd", "oilPouring", "mixx"});
    rt.accelerometer().setSupported(true);
  }

  /// From the title to cake step `n`, built by the shell's own change of step.
  void toLevel(int n) { enterStep(3, n); }
  /// The cake taps an object at the centre of its whole bounds.
  void tapOn(const DisplayObject& o) { tapCentre(o); }
};

}  // namespace cake_test
