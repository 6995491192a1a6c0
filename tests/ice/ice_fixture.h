// The ice steps in the real shell on the virtual clock: the shared step fixture with the ice
// clips, classes and sounds.
#pragma once

#include <gtest/gtest.h>

#include "../recipes/step_fixture.h"
#include "game/ice/ice.h"

namespace ice_test {

using engine::display::Clip;
using engine::display::DisplayObject;

class IceFixture : public recipe_test::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    loadClips({"cookie", "ice"});
    registerStubs();
    game::ice::registerClasses(rt.classes());
    useSounds({"powder", "powder2", "Milk", "mixer", "click", "noobj", "yesobj", "beep", "cut",
               "cut1", "fireworks", "OvenOpen", "OvenClose"});
    rt.accelerometer().setSupported(true);
  }

  /// From the title to ice step `n`, built by the shell's own change of step.
  void toLevel(int n) { enterStep(2, n); }

  template <class T>
  std::shared_ptr<T> step() const {
    return stepAs<T>();
  }
  /// A press at (x, y) during which exactly `ticks` frame ticks pass.
  void pressFor(double x, double y, int ticks) {
    rt.pointerDown(x, y);
    rt.turn();
    rt.advanceTicks(ticks);
    rt.pointerUp(x, y);
    rt.turn();
  }
  /// How often the effect `id` was played.
  size_t plays(const std::string& id) const {
    size_t n = 0;
    for (const auto& c : recorder->calls())
      if (c.op == "play" && c.id == id) ++n;
    return n;
  }
};

}  // namespace ice_test
