// The ice steps in the real shell on the virtual clock: the shell's headless fixture with the ice
// clips and classes, and helpers that play a step the way a child would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "../shell/shell_fixture.h"
#include "engine/display/stage.h"
#include "game/ice/ice.h"

namespace ice_test {

using engine::display::Clip;
using engine::display::DisplayObject;

class IceFixture : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    const std::string assets = COOKING_ASSET_DIR;
    for (const char* dir : {"/clips/cookie", "/clips/ice"})
      for (const auto& e : rt.clips().loadDirectory(assets + dir)) ADD_FAILURE() << e;
    registerStubs();
    game::ice::registerClasses(rt.classes());
    for (const char* id : {"powder", "powder2", "Milk", "mixer", "click", "noobj", "yesobj",
                           "beep", "cut", "cut1", "fireworks", "OvenOpen", "OvenClose"})
      std::ofstream(dir / "sounds" / (std::string(id) + ".ogg")) << "x";
    auto backend = std::make_unique<engine::media::RecordingSoundBackend>();
    recorder = backend.get();
    sound = std::make_unique<engine::media::SoundSystem>(
        engine::media::SoundLibrary(dir / "sounds"), std::move(backend));
    rt.accelerometer().setSupported(true);
  }

  /// From the title to ice step `n`, built by the shell's own change of step.
  void toLevel(int n) {
    start();
    toTitle();
    root->playGameEvt();
    root->modefun(2);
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

  template <class T>
  std::shared_ptr<T> step() const {
    return std::dynamic_pointer_cast<T>(root->bgClip());
  }
  std::shared_ptr<Clip> child(const std::string& name) const {
    auto s = std::dynamic_pointer_cast<Clip>(root->bgClip());
    return s ? s->childAs<Clip>(name) : nullptr;
  }
  static std::pair<double, double> centre(const DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  /// Runs the clock in 10 ms steps until `done` holds; false after `maxMs`.
  bool until(const std::function<bool()>& done, double maxMs = 15000) {
    for (double t = 0; t < maxMs; t += 10) {
      if (done()) return true;
      advance(10);
    }
    return done();
  }
  void tapAt(double x, double y) {
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  void tapOn(const DisplayObject& o) {
    auto [x, y] = centre(o);
    tapAt(x, y);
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
  /// Hand-overs accepted by the shell since the step was built.
  int handOvers() const {
    return int(log.find({"\"ev\":\"handover\"", "\"accepted\":true"}).size()) - handOversBefore;
  }
  int handOversBefore = 0;
  std::string tail(size_t n = 30) const {
    std::string out = "\nlast events:\n";
    for (size_t i = log.events.size() > n ? log.events.size() - n : 0; i < log.events.size(); ++i)
      out += log.events[i] + "\n";
    return out;
  }
};

}  // namespace ice_test
