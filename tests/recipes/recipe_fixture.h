// Every recipe package of the build in the real shell on the virtual clock: the shell's headless
// fixture with every package's clips and classes (through the one recipe table), and helpers that
// reach a step and tell what the shell accepted.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/promotion/construct/zenlark_placeholder.h"
#include "game/recipes/recipes.h"
#include "game/shell/step_rules.h"
#include "step_fixture.h"

namespace recipe_test {

using engine::display::Clip;
using game::shell::Mainclass;

/// The mode that plays a recipe package (0 when none does).
inline int modeOf(std::string_view package) {
  for (int mode = 1; mode <= game::shell::kModeCount; ++mode) {
    if (game::shell::packageOf(mode) == package) return mode;
  }
  return 0;
}

/// The modes whose packages this build holds.
inline std::vector<int> builtModes() {
  std::vector<int> modes;
  for (const auto& r : game::recipes::all()) {
    if (int m = modeOf(r.package)) modes.push_back(m);
  }
  return modes;
}

/// An ad wrapper whose extension is supported and whose every request fails at once.
class FailingAdMob : public game::ads::AdMobAsV3 {
 public:
  explicit FailingAdMob(engine::display::Stage* stage) : AdMobAsV3(stage) {}
  bool isSupported() const override { return true; }
  void showInterstitialAd(bool) override { fail(); }
  void showInterstitialAd3(bool) override { fail(); }
  void setVisibility(bool) override {}

 private:
  void fail() {
    engine::events::Event e(FAILED_LOAD);
    dispatchEvent(e);
  }
};

class RecipeFixture : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    for (const auto& r : game::recipes::all()) loadClips({r.package});
    game::recipes::registerAll(rt.classes());
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
    // Every sound the steps play, so that each play is recorded (not only a first miss).
    useSounds({"powder", "powder2", "eggt", "eggc", "Milk", "mixer", "click", "noobj", "beep",
               "objectPut", "cut", "cut1", "OvenOpen", "OvenClose", "Zen"});
    rt.accelerometer().setSupported(true);  // as on a phone; tests turn it off where they need
  }

  /// The root made with an ad extension that is supported and fails every request.
  void startWithFailingAds() {
    Mainclass::Services services;
    services.sound = sound.get();
    services.startPromotion = false;
    services.makeAdMob = [](engine::display::Stage* stage) {
      return std::make_shared<FailingAdMob>(stage);
    };
    root = std::make_shared<Mainclass>(std::move(services));
    startedAt = rt.now();
    rt.stage().addChild(root);
  }

  /// The step numbers of `mode` that this build has a screen for.
  std::vector<int> builtSteps(int mode) {
    std::vector<int> steps;
    for (int lev = 1; lev <= game::shell::lastStepOf(mode); ++lev) {
      if (rt.classes().contains(game::shell::stepClassName(mode, lev))) steps.push_back(lev);
    }
    return steps;
  }
};

}  // namespace recipe_test
