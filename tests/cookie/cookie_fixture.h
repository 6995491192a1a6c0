// The cookie steps in the real shell on the virtual clock: the shell's headless fixture with the
// cookie clips and classes, and helpers that play a station the way a child would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "../shell/shell_fixture.h"
#include "engine/display/container.h"
#include "engine/display/stage.h"
#include "game/cookie/cookie.h"
#include "game/kit/Station.h"

namespace cookie_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Rect;
using game::kit::Station;

class CookieFixture : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    const std::string assets = COOKING_ASSET_DIR;
    for (const auto& e : rt.clips().loadDirectory(assets + "/clips/cookie")) ADD_FAILURE() << e;
    // The cookie recipe has no steps beyond these yet: the shell finds none.
    registerStubs({"cookie.level1", "cookie.level2", "cookie.level3", "cookie.level4",
                   "cookie.level5", "cookie.level6", "cookie.level7"});
    game::cookie::registerClasses(rt.classes());
    // Every sound the cookie steps play, so that each play is recorded (not only a first miss).
    for (const char* id : {"powder", "powder2", "eggt", "eggc", "Milk", "mixer", "click", "noobj",
                           "beep", "objectPut", "cut"})
      std::ofstream(dir / "sounds" / (std::string(id) + ".ogg")) << "x";
    auto backend = std::make_unique<engine::media::RecordingSoundBackend>();
    recorder = backend.get();
    sound = std::make_unique<engine::media::SoundSystem>(
        engine::media::SoundLibrary(dir / "sounds"), std::move(backend));
    rt.accelerometer().setSupported(true);  // as on a phone; tests turn it off where they need
  }

  /// From the title to cookie step `n`, built by the shell's own change of step.
  void toLevel(int n) {
    start();
    toTitle();
    root->playGameEvt();
    root->modefun(1);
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

  std::shared_ptr<Station> step() const {
    return std::dynamic_pointer_cast<Station>(root->bgClip());
  }
  std::shared_ptr<Clip> bowl() const { return step()->childAs<Clip>("bowl"); }
  std::shared_ptr<Clip> item(int n) const {
    return step()->childAs<Clip>("item" + std::to_string(n));
  }
  int frame() const { return bowl()->currentFrame().number(); }
  static Rect boxOf(const DisplayObject& o) { return o.getBounds(nullptr); }
  static std::pair<double, double> centre(const DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  std::pair<double, double> bowlTarget() const {
    return centre(*bowl()->getChildByName("bowlhit"));
  }

  /// Runs the clock in 10 ms steps until `done` holds; false after `maxMs`.
  bool until(const std::function<bool()>& done, double maxMs = 15000) {
    for (double t = 0; t < maxMs; t += 10) {
      if (done()) return true;
      advance(10);
    }
    return done();
  }
  bool offered(const DisplayObject& o) const {
    return o.hasEventListener(engine::events::MOUSE_DOWN) && o.handCursor();
  }
  bool waitOffer(int n) {
    return until([&] { return offered(*item(n)); });
  }
  /// Stage bounds of what a finger sees of `o`: its hidden children and a hint hand inside it
  /// (the basket's) left out.
  static std::optional<Rect> pressable(const DisplayObject& o) {
    const auto* c = dynamic_cast<const engine::display::Container*>(&o);
    if (!c || c->children().empty()) return o.getBounds(nullptr);
    std::optional<Rect> all;
    for (const auto& child : c->children()) {
      if (!child->visible() || child->name() == "hand_mc") continue;
      auto b = pressable(*child);
      if (!b) continue;
      if (!all) {
        all = b;
        continue;
      }
      const double x0 = std::min(all->x, b->x), y0 = std::min(all->y, b->y);
      const double x1 = std::max(all->x + all->width, b->x + b->width);
      const double y1 = std::max(all->y + all->height, b->y + b->height);
      all = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return all;
  }
  /// A tap on the centre of what shows of an object.
  void tapOn(const DisplayObject& o) {
    const Rect b = pressable(o).value_or(o.getBounds(nullptr));
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  /// Down on `from`, a few moves, up at `to`.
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
  void dropItem(int n) { dragTo(centre(*item(n)), bowlTarget()); }
  void reading(double x, double y = 0, double z = 1) {
    rt.accel(x, y, z);
    rt.turn();
  }
  /// The bowl has stopped (a stop frame reached).
  bool waitStopped() {
    advance(40);
    return until([&] { return !bowl()->isPlaying(); });
  }
  /// Offer, drop and tilt item `n`, up to its segment's stop frame.
  void tiltPour(int n) {
    ASSERT_TRUE(waitOffer(n)) << "item " << n << " never offered";
    dropItem(n);
    reading(0.5);
    advance(1100);
    ASSERT_TRUE(waitStopped());
  }
  /// Holds a finger on an empty spot of the stage until the bowl reaches `endFrame`.
  void holdToMix(int endFrame) {
    advance(150);
    rt.pointerDown(900, 250);
    rt.turn();
    ASSERT_TRUE(until([&] { return frame() >= endFrame; }, 5000)) << "frame " << frame();
    rt.pointerUp(900, 250);
    rt.turn();
  }
  /// Hand-overs accepted by the shell since the step was built.
  int handOvers() const {
    return int(log.find({"\"ev\":\"handover\"", "\"accepted\":true"}).size()) - handOversBefore;
  }
  int handOversBefore = 0;
  /// The last event lines, for failure messages.
  std::string tail(size_t n = 30) const {
    std::string out = "\nlast events:\n";
    for (size_t i = log.events.size() > n ? log.events.size() - n : 0; i < log.events.size(); ++i)
      out += log.events[i] + "\n";
    return out;
  }
};

}  // namespace cookie_test
