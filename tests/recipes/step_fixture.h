// The shell's headless fixture with the helpers every recipe's step tests share: clips and
// sounds for the packages under test, the way into a step, and a child's taps, drags, tilts and
// station moves (drop in the bowl, tilt to pour, hold to mix).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "../shell/shell_fixture.h"
#include "engine/display/container.h"
#include "engine/display/stage.h"
#include "game/shell/step_rules.h"

namespace recipe_test {

/// The smallest box holding both, a box of no size counting as the point where it stands.
inline engine::display::Rect hull(const engine::display::Rect& a, const engine::display::Rect& b) {
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const double x1 = std::max(a.x + a.width, b.x + b.width);
  const double y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

class StepFixture : public shell_test::ShellFixture {
 protected:
  using Clip = engine::display::Clip;
  using DisplayObject = engine::display::DisplayObject;
  using Rect = engine::display::Rect;
  using ShellFixture::tapOn;

  /// Loads the clip data of each package folder (a failure for every error).
  void loadClips(std::initializer_list<std::string_view> packages) {
    const std::string assets = COOKING_ASSET_DIR;
    for (auto p : packages) {
      for (const auto& e : rt.clips().loadDirectory(assets + "/clips/" + std::string(p)))
        ADD_FAILURE() << e;
    }
  }
  /// Adds these sounds and makes the sound system again, so that each play is recorded (the
  /// library lists its folder when made).
  void useSounds(std::initializer_list<const char*> ids) {
    for (const char* id : ids) std::ofstream(dir / "sounds" / (std::string(id) + ".ogg")) << "x";
    auto backend = std::make_unique<engine::media::RecordingSoundBackend>();
    recorder = backend.get();
    sound = std::make_unique<engine::media::SoundSystem>(
        engine::media::SoundLibrary(dir / "sounds"), std::move(backend));
  }

  /// From the title to step `n` of `mode`, built by the shell's own change of step.
  void enterStep(int mode, int n) {
    start();
    toTitle();
    root->playGameEvt();
    root->modefun(mode);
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

  /// From the title to step `lev` of `mode`, built by the shell's own change of step, and
  /// `settleMs` more (by default, until the curtain has risen). A step after the Next button
  /// comes once it is tapped; a recipe whose first step is not built yet is entered through a
  /// stand-in first step.
  void toStepOf(int mode, int lev, bool supportedAds = false, double settleMs = 1600) {
    const std::string first = game::shell::stepClassName(mode, 1);
    if (!rt.classes().contains(first))
      rt.classes().add<Clip>(first,
                             [first] { return std::make_shared<shell_test::StubStep>(first); });
    start(supportedAds);
    toTitle();
    root->playGameEvt();
    root->modefun(mode);
    advance(1);
    ASSERT_TRUE(root->bgClip()) << "step 1 of mode " << mode << " is not built";
    if (lev > 1) {
      auto firstScreen = root->bgClip();
      root->lev = lev - 1;
      root->removefun4();
      ASSERT_TRUE(until(
          [&] {
            if (auto next = root->pageButton("next_bt");
                next && next->handCursor() && next->x() == game::shell::kNextX)
              tapCentre(*next);
            return root->bgClip() && root->bgClip() != firstScreen;
          },
          20000))
          << "step " << lev << " of mode " << mode << " is not built";
      advance(settleMs);
    }
    ASSERT_TRUE(root->bgClip()) << "step " << lev << " of mode " << mode << " is not built";
    ASSERT_EQ(root->lev, lev);
    handOversBefore = handOvers();
  }

  /// A finger's press, move and release, each followed by a turn of the loop.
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
  /// Sound events of effect `id` in the log.
  int sounds(std::string_view id) const {
    int n = 0;
    for (const auto& line : log.events)
      if (line.find("\"ev\":\"sound\"") != std::string::npos &&
          line.find("\"id\":\"" + std::string(id) + "\"") != std::string::npos)
        ++n;
    return n;
  }

  template <class T>
  std::shared_ptr<T> stepAs() const {
    return std::dynamic_pointer_cast<T>(root->bgClip());
  }
  /// A clip of the step screen by name (null when there is none).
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
      all = all ? hull(*all, *b) : *b;
    }
    return all;
  }
  /// A tap on the centre of what shows of an object.
  void tapOn(const DisplayObject& o) {
    const Rect b = pressable(o).value_or(o.getBounds(nullptr));
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  /// A tap on the centre of an object's whole bounds.
  void tapCentre(const DisplayObject& o) {
    auto [x, y] = centre(o);
    tapAt(x, y);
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
  /// An accelerometer reading, delivered.
  void reading(double x, double y = 0, double z = 1) {
    rt.accel(x, y, z);
    rt.turn();
  }

  // --- a station: a bowl, items offered one by one, a hit area in the bowl
  std::shared_ptr<Clip> bowl(const char* name = "bowl") const { return child(name); }
  std::shared_ptr<Clip> item(int n) const { return child("item" + std::to_string(n)); }
  int frame(const char* name = "bowl") const { return bowl(name)->currentFrame().number(); }
  bool offered(const DisplayObject& o) const {
    return o.hasEventListener(engine::events::MOUSE_DOWN) && o.handCursor();
  }
  bool waitOffer(int n, double maxMs = 15000) {
    return until([&] { return offered(*item(n)); }, maxMs);
  }
  std::pair<double, double> hitCentre(const char* bowlName = "bowl") const {
    return centre(*bowl(bowlName)->getChildByName("bowlhit"));
  }
  void dropItem(int n, const char* bowlName = "bowl") {
    dragTo(centre(*item(n)), hitCentre(bowlName));
  }
  /// The bowl has stopped (a stop frame reached).
  bool waitStopped(const char* name = "bowl") {
    advance(40);
    return until([&] { return !bowl(name)->isPlaying(); });
  }
  /// Offer, drop and tilt item `n`, up to its segment's stop frame.
  void tiltPour(int n, const char* bowlName = "bowl") {
    ASSERT_TRUE(waitOffer(n)) << "item " << n << " never offered" << tail();
    dropItem(n, bowlName);
    reading(0.5);
    advance(1100);
    ASSERT_TRUE(waitStopped(bowlName));
  }
  /// Where a finger holds to mix: an empty spot of the stage.
  std::pair<double, double> mixSpot{900, 150};
  /// Holds a finger on the mix spot until the bowl reaches `endFrame`.
  void holdToMix(int endFrame) {
    advance(150);
    rt.pointerDown(mixSpot.first, mixSpot.second);
    rt.turn();
    ASSERT_TRUE(until([&] { return frame() >= endFrame; }, 5000)) << "frame " << frame();
    rt.pointerUp(mixSpot.first, mixSpot.second);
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

}  // namespace recipe_test
