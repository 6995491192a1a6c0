// The shell on the virtual clock with the real late cookie steps (5 to 7) and stubs for the
// others, plus helpers that tap and drag what a step screen shows.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/display/container.h"
#include "game/cookie/level5.h"
#include "game/cookie/level6.h"
#include "game/cookie/level7.h"
#include "game/kit/Station.h"
#include "game/promotion/construct/zenlark_placeholder.h"
#include "tests/recipes/step_fixture.h"

namespace cookie2_test {

using engine::display::Container;
using engine::display::DisplayObject;

class Cookie2Fixture : public recipe_test::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    useSounds({"OvenOpen", "OvenClose", "objectPut", "cut", "Zen"});
    const std::string clips = std::string(COOKING_ASSET_DIR) + "/clips/cookie/";
    for (const char* file : {"level5.clip.json", "level6.clip.json", "level7.clip.json"}) {
      for (const auto& e : rt.clips().loadFile(clips + file)) ADD_FAILURE() << e;
    }
    registerStubs({"cookie.level5", "cookie.level6", "cookie.level7"});
    game::kit::registerKitClasses(rt.classes());
    game::cookie::registerLevel5(rt.classes());
    game::cookie::registerLevel6(rt.classes());
    game::cookie::registerLevel7(rt.classes());
    rt.classes().add<game::promotion::Zenlark>("Zenlark");
  }

  /// Plays mode 1 with stubs up to the build of step `lev` (5 to 7).
  void toLateStep(int lev, bool supportedAds = false) {
    start(supportedAds);
    toStep(1);
    if (HasFatalFailure()) return;
    root->lev = lev - 1;
    screen()->handOver(0);
    // The change of step (a break or a curtain) ends with the new screen built.
    for (int i = 0; i < 60 && (!root->bgClip() || screen()); ++i) advance(50);
    ASSERT_TRUE(root->bgClip()) << "step " << lev << " not built";
  }

  template <class T>
  std::shared_ptr<T> step() const {
    return stepAs<T>();
  }

  /// The stage centre of an object's bounds.
  static engine::display::Point centre(const DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapObj(const DisplayObject& o) {
    auto p = centre(o);
    tapAt(p.x, p.y);
  }
  /// Presses on `from`, moves in steps to (x, y) and releases there.
  void dragTo(const DisplayObject& from, double x, double y) {
    auto p = centre(from);
    rt.pointerDown(p.x, p.y);
    rt.turn();
    for (int i = 1; i <= 5; ++i) {
      rt.pointerMove(p.x + (x - p.x) * i / 5, p.y + (y - p.y) * i / 5);
      rt.advanceTicks(1);
    }
    rt.pointerUp(x, y);
    rt.turn();
  }
  /// Event lines of kind `ev` holding every one of `parts`.
  size_t count(std::string_view ev, std::initializer_list<std::string_view> parts = {}) const {
    size_t n = 0;
    const std::string tag = "\"ev\":\"" + std::string(ev) + "\"";
    for (const auto& line : log.events) {
      bool all = line.find(tag) != std::string::npos;
      for (auto p : parts) all = all && line.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }
  /// The virtual time of the last event line holding every one of `parts` (-1: none).
  double lastTime(std::initializer_list<std::string_view> parts) const {
    for (auto it = log.events.rbegin(); it != log.events.rend(); ++it) {
      bool all = true;
      for (auto p : parts) all = all && it->find(p) != std::string::npos;
      if (all) return std::stod(it->substr(it->find("\"t\":") + 4));
    }
    return -1;
  }
};

}  // namespace cookie2_test
