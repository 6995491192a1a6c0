// The cupcake steps in the real shell on the virtual clock: the shared step fixture with the
// cupcake's clips, classes (stubs for the steps not built yet) and sounds, and the press, move
// and release the cupcake tests play apart.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../recipes/step_fixture.h"
#include "game/cake1/cake1.h"
#include "game/kit/step_bits.h"
#include "game/promotion/construct/zenlark_placeholder.h"

namespace cake1_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Rect;

class Cake1Fixture : public recipe_test::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    loadClips({"cookie", "cake1"});
    registerStubs();
    game::kit::registerStepBits(rt.classes());
    game::cake1::registerClasses(rt.classes());
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
    useSounds({"click", "yesobj", "noobj", "buttonSnd", "oilPouring", "mixx", "egg", "objsound",
               "OvenOpen", "OvenClose", "Milk", "powder2"});
    rt.accelerometer().setSupported(true);
  }

  /// From the title to cupcake step `n`.
  void toLevel(int n, bool supportedAds = false, double settleMs = 1600) {
    toStepOf(4, n, supportedAds, settleMs);
  }
  /// The cupcake taps an object at the centre of its whole bounds.
  void tapOn(const DisplayObject& o) { tapCentre(o); }
};

}  // namespace cake1_test
