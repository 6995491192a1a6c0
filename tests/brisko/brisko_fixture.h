// The brisko steps in the real shell on the virtual clock: the shared step fixture with the
// brisko's clips, classes (stubs for the steps not built yet) and sounds, and the press, move
// and release the brisko tests play apart.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../recipes/step_fixture.h"
#include "game/brisko/brisko.h"
#include "game/kit/step_bits.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "game/shell/step_rules.h"

namespace brisko_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Rect;

class BriskoFixture : public recipe_test::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    loadClips({"cookie", "cake1", "brisko"});
    registerStubs();
    game::kit::registerStepBits(rt.classes());
    game::brisko::registerClasses(rt.classes());
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
    useSounds({"click", "yesobj", "noobj", "buttonSnd", "oilPouring", "mixx", "egg", "objsound",
               "OvenOpen", "OvenClose", "Milk", "powder2", "powder", "objectPut", "bottleopen",
               "Mixer"});
    rt.accelerometer().setSupported(true);
  }

  /// From the title to brisko step `n`, built by the shell's own change of step.
  /// `settleMs` after the build (by default, until the curtain has risen).
  void toLevel(int n, bool supportedAds = false, double settleMs = 1600) {
    start(supportedAds);
    toTitle();
    root->playGameEvt();
    root->modefun(5);
    advance(1);
    ASSERT_TRUE(root->bgClip()) << "step 1 is not built";
    if (n > 1) {
      root->lev = n - 1;
      root->removefun4();
      const std::string lev = "\"lev\":" + std::to_string(n);
      // The last step comes after the Next button: it is tapped once it has slid in.
      ASSERT_TRUE(until(
          [&] {
            if (auto next = root->pageButton("next_bt");
                next && next->handCursor() && next->x() == game::shell::kNextX)
              tapCentre(*next);
            return !log.find({"\"op\":\"built\"", lev}).empty();
          },
          8000));
      advance(settleMs);
    }
    ASSERT_TRUE(root->bgClip()) << "step " << n << " is not built";
    ASSERT_EQ(root->lev, n);
    handOversBefore = handOvers();
  }

  void press(std::pair<double, double> at) {
    rt.pointerDown(at.first, at.second);
    rt.turn();
  }
  void moveTo(std::pair<double, double> to) {
    rt.pointerMove(to.first, to.second);
    rt.turn();
  }
  void release(std::pair<double, double> at) {
    rt.pointerUp(at.first, at.second);
    rt.turn();
  }
  /// The brisko taps an object at the centre of its whole bounds.
  void tapOn(const DisplayObject& o) { tapCentre(o); }
  /// Sound events of effect `id` in the log.
  int sounds(std::string_view id) const {
    int n = 0;
    for (const auto& line : log.events)
      if (line.find("\"ev\":\"sound\"") != std::string::npos &&
          line.find("\"id\":\"" + std::string(id) + "\"") != std::string::npos)
        ++n;
    return n;
  }
};

}  // namespace brisko_test
