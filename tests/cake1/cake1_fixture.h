// The cupcake steps in the real shell on the virtual clock: the shell's headless fixture with the
// cupcake's clips and classes (stubs for the steps not built yet), and helpers that play a step
// the way a child would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "../shell/shell_fixture.h"
#include "engine/display/stage.h"
#include "game/cake1/cake1.h"
#include "game/kit/step_bits.h"
#include "game/promotion/construct/zenlark_placeholder.h"

namespace cake1_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::Rect;

class Cake1Fixture : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    const std::string assets = COOKING_ASSET_DIR;
    for (const char* folder : {"/clips/cookie", "/clips/cake1"}) {
      for (const auto& e : rt.clips().loadDirectory(assets + folder)) ADD_FAILURE() << e;
    }
    registerStubs();
    game::kit::registerStepBits(rt.classes());
    game::cake1::registerClasses(rt.classes());
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
    for (const char* id : {"click", "yesobj", "noobj", "buttonSnd", "oilPouring", "mixx", "egg",
                           "objsound", "OvenOpen", "OvenClose", "Milk", "powder2"})
      std::ofstream(dir / "sounds" / (std::string(id) + ".ogg")) << "x";
    auto backend = std::make_unique<engine::media::RecordingSoundBackend>();
    recorder = backend.get();
    sound = std::make_unique<engine::media::SoundSystem>(
        engine::media::SoundLibrary(dir / "sounds"), std::move(backend));
    rt.accelerometer().setSupported(true);
  }

  /// From the title to cupcake step `n`, built by the shell's own change of step.
  /// `settleMs` after the build (by default, until the curtain has risen).
  void toLevel(int n, bool supportedAds = false, double settleMs = 1600) {
    start(supportedAds);
    toTitle();
    root->playGameEvt();
    root->modefun(4);
    advance(1);
    ASSERT_TRUE(root->bgClip()) << "step 1 is not built";
    if (n > 1) {
      root->lev = n - 1;
      root->removefun4();
      const std::string lev = "\"lev\":" + std::to_string(n);
      ASSERT_TRUE(until([&] { return !log.find({"\"op\":\"built\"", lev}).empty(); }, 8000));
      advance(settleMs);
    }
    ASSERT_TRUE(root->bgClip()) << "step " << n << " is not built";
    ASSERT_EQ(root->lev, n);
    handOversBefore = handOvers();
  }

  template <typename T>
  std::shared_ptr<T> stepAs() const {
    return std::dynamic_pointer_cast<T>(root->bgClip());
  }
  static std::pair<double, double> centre(const DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  bool until(const std::function<bool()>& done, double maxMs = 15000) {
    for (double t = 0; t < maxMs; t += 10) {
      if (done()) return true;
      advance(10);
    }
    return done();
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
  void tapOn(const DisplayObject& o) {
    auto at = centre(o);
    press(at);
    release(at);
  }
  void dragTo(std::pair<double, double> from, std::pair<double, double> to, int steps = 5) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
      rt.pointerMove(from.first + (to.first - from.first) * i / steps,
                     from.second + (to.second - from.second) * i / steps);
      advance(34);
    }
    release(to);
  }
  int handOvers() const {
    return int(log.find({"\"ev\":\"handover\"", "\"accepted\":true"}).size()) - handOversBefore;
  }
  int sounds(std::string_view id) const {
    int n = 0;
    for (const auto& line : log.events)
      if (line.find("\"ev\":\"sound\"") != std::string::npos &&
          line.find("\"id\":\"" + std::string(id) + "\"") != std::string::npos)
        ++n;
    return n;
  }
  int handOversBefore = 0;
};

}  // namespace cake1_test
