// The cake steps in the real shell on the virtual clock: the shell's headless fixture with the
// cake clips and classes, and helpers that play a step the way a child would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "../shell/shell_fixture.h"
#include "engine/display/stage.h"
#include "game/cake/cake.h"

namespace cake_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Rect;

class CakeFixture : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    const std::string assets = COOKING_ASSET_DIR;
    for (const char* folder : {"/clips/cookie", "/clips/cake"}) {
      for (const auto& e : rt.clips().loadDirectory(assets + folder)) ADD_FAILURE() << e;
    }
    registerStubs();
    game::cake::registerClasses(rt.classes());
    for (const char* id : {"click", "yesobj", "noobj", "buttonSnd", "oilPouring", "mixx"})
      std::ofstream(dir / "sounds" / (std::string(id) + ".ogg")) << "x";
    auto backend = std::make_unique<engine::media::RecordingSoundBackend>();
    recorder = backend.get();
    sound = std::make_unique<engine::media::SoundSystem>(
        engine::media::SoundLibrary(dir / "sounds"), std::move(backend));
    rt.accelerometer().setSupported(true);
  }

  /// From the title to cake step `n`, built by the shell's own change of step.
  void toLevel(int n) {
    start();
    toTitle();
    root->playGameEvt();
    root->modefun(3);
    advance(1);
    ASSERT_TRUE(root->bgClip()) << "step 1 is not built";
    if (n > 1) {
      root->lev = n - 1;
      root->removefun4();
      advance(2000);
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
  void tapOn(const DisplayObject& o) {
    auto [x, y] = centre(o);
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  void dragTo(std::pair<double, double> from, std::pair<double, double> to, int steps = 5) {
    rt.pointerDown(from.first, from.second);
    rt.turn();
    for (int i = 1; i <= steps; ++i) {
      rt.pointerMove(from.first + (to.first - from.first) * i / steps,
                     from.second + (to.second - from.second) * i / steps);
      advance(34);
    }
    rt.pointerUp(to.first, to.second);
    rt.turn();
  }
  void reading(double x, double y = 0, double z = 1) {
    rt.accel(x, y, z);
    rt.turn();
  }
  int handOvers() const {
    return int(log.find({"\"ev\":\"handover\"", "\"accepted\":true"}).size()) - handOversBefore;
  }
  int handOversBefore = 0;
};

}  // namespace cake_test
