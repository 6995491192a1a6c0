// SDL input mapped to the runtime: pointer (mouse and primary touch) in stage units, releases on
// focus loss, game keys, life cycle, and the virtual accelerometer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/stage.h"
#include "engine/events/accelerometer.h"
#include "engine/events/event.h"
#include "engine/runtime/runtime.h"

namespace engine::backend::sdl {
namespace {

using events::Key;

// Feeds hand-made SDL events to the backend and looks at what reaches the stage. The first two
// tests need no window: they call the key mapping and the virtual accelerometer directly. The
// others use BackendTest, whose send() passes an event to the backend and then runs one turn of
// the runtime, after which the stage's pointer state and the recorded events are checked. The
// window is half the stage's size, so a mapping that forgot to scale would show.
TEST(GameKeys, BackMenuSearchOthersAndPlatformKeys) {
  struct Case {
    SDL_Keycode sdl;
    // Empty for keys left to the platform, which the game does not hear of.
    std::optional<Key> key;
  };
  for (const Case& c :
       {Case{SDLK_ESCAPE, Key::Back}, Case{SDLK_AC_BACK, Key::Back}, Case{SDLK_MENU, Key::Menu},
        Case{SDLK_AC_SEARCH, Key::Search}, Case{SDLK_a, Key::Other}, Case{SDLK_RETURN, Key::Other},
        Case{SDLK_VOLUMEUP, std::nullopt}, Case{SDLK_VOLUMEDOWN, std::nullopt},
        Case{SDLK_AUDIOPLAY, std::nullopt}, Case{SDLK_MUTE, std::nullopt}})
    EXPECT_EQ(gameKeyOf(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(VirtualAccelerometer, RestsFlatTiltsWithKeysAndDragsAndShakes) {
  VirtualAccelerometer acc;
  acc.update(100);
  EXPECT_DOUBLE_EQ(acc.x(), 0);
  EXPECT_DOUBLE_EQ(acc.z(), 1);
  acc.press(VirtualAccelerometer::Control::Right);
  acc.update(1000);  // long enough to reach the full tilt
  // A whole second in one update must stop at the largest tilt and not run past it. Tilting right
  // makes x negative.
  EXPECT_NEAR(acc.x(), -std::sin(VirtualAccelerometer::kMaxTiltDeg * M_PI / 180), 1e-9);
  acc.release(VirtualAccelerometer::Control::Right);
  acc.update(1000);
  EXPECT_NEAR(acc.x(), 0, 1e-9);
  acc.dragStart(600, 400);
  // A drag over the full range passes 0.8 within one 33 ms step, while the key above was given a
  // second.
  acc.dragMove(600 - VirtualAccelerometer::kDragRange, 400);
  acc.update(33);
  EXPECT_GT(acc.x(), 0.8);  // dragged left: the left edge goes down
  acc.dragEnd();
  acc.press(VirtualAccelerometer::Control::Shake);
  // Shaking swings both ways, so the extremes are gathered over 30 steps, about one second. Both
  // must pass 1, which tilting alone cannot reach, as it gives a sine.
  double low = 0, high = 0;
  for (int i = 0; i < 30; ++i) {
    acc.update(33);
    low = std::min(low, acc.x()), high = std::max(high, acc.x());
  }
  EXPECT_LT(low, -1);
  EXPECT_GT(high, 1);
}

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() : backend(rt, options()) {}
  // Static because it is called while the fixture is still being constructed.
  static BackendOptions options() {
    BackendOptions o;
    o.assetDir = COOKING_ASSET_DIR;
    o.video.hidden = true;
    o.video.width = 640;  // half the stage: positions are mapped back to stage units
    o.video.height = 384;
    return o;
  }
  // The clock moves by 1 ms, so that the turn is a new moment and the checks see the event's
  // result.
  void send(SDL_Event e) {
    backend.handle(e);
    rt.turn(rt.now() + 1);
  }
  // Motion and button events are different members of SDL's union, so the position goes into the
  // one that belongs to the type.
  SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = 0;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = 0;
    }
    return e;
  }
  // SDL gives touch positions as fractions of the window, from 0 to 1, not in pixels.
  SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  }
  SDL_Event key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
  }
  // Declared before the backend, which is built with a reference to it and must be destroyed
  // first.
  Runtime rt;
  SdlBackend backend;
};

TEST_F(BackendTest, MousePositionsMapToStageUnits) {
  SDL_SetWindowSize(backend.video().window(), 640, 384);
  // Both axes double: (320, 96) in the window is (640, 192) on the stage.
  send(mouse(SDL_MOUSEBUTTONDOWN, 320, 96));
  EXPECT_TRUE(rt.stage().pointerDown());
  EXPECT_DOUBLE_EQ(rt.stage().mouseX(), 640);
  EXPECT_DOUBLE_EQ(rt.stage().mouseY(), 192);
  send(mouse(SDL_MOUSEBUTTONUP, 320, 96));
  EXPECT_FALSE(rt.stage().pointerDown());
}

TEST_F(BackendTest, PrimaryTouchIsThePointerAndOtherFingersAreIgnored) {
  send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  EXPECT_TRUE(rt.stage().pointerDown());
  EXPECT_DOUBLE_EQ(rt.stage().mouseX(), 640);
  // Finger 7 is still down and stays the pointer; the second finger may neither move it nor, when
  // lifted, release it.
  send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
  send(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  EXPECT_DOUBLE_EQ(rt.stage().mouseX(), 640);
  send(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  EXPECT_TRUE(rt.stage().pointerDown());
  // A quarter of the 1280 units of width: 320.
  send(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  EXPECT_DOUBLE_EQ(rt.stage().mouseX(), 320);
  send(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  EXPECT_FALSE(rt.stage().pointerDown());
}

TEST_F(BackendTest, FocusLossReleasesThePointerAndDeactivates) {
  std::vector<std::string> seen;
  auto a = rt.stage().on(events::ACTIVATE, [&](events::Event&) { seen.push_back("activate"); });
  auto d = rt.stage().on(events::DEACTIVATE, [&](events::Event&) { seen.push_back("deactivate"); });
  auto up = rt.stage().on(events::MOUSE_UP, [&](events::Event&) { seen.push_back("up"); });
  send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  // No button release was sent, so the "up" comes from the loss of focus, and it has to come
  // before "deactivate".
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(rt.stage().pointerDown());
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));  // a second loss changes nothing
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(seen, (std::vector<std::string>{"up", "deactivate", "activate"}));
}

TEST_F(BackendTest, KeysReachTheStageExceptPlatformAndTiltKeys) {
  std::vector<Key> keys;
  auto c = rt.stage().on(events::KEY_DOWN, [&](events::Event& e) {
    keys.push_back(static_cast<events::KeyEvent&>(e).key);
  });
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_VOLUMEUP, SDLK_MENU, SDLK_LEFT, SDLK_SPACE, SDLK_b})
    send(key(k));
  // Six keys go in and three arrive: volume up is the platform's, the left arrow and space belong
  // to the virtual accelerometer.
  EXPECT_EQ(keys, (std::vector<Key>{Key::Back, Key::Menu, Key::Other}));
}

TEST_F(BackendTest, VirtualAccelerometerFeedsListeningSteps) {
  EXPECT_TRUE(events::Accelerometer::isSupported());
  auto acc = events::Accelerometer::create();
  std::vector<double> xs;
  auto c = acc->on(events::UPDATE, [&](events::Event& e) {
    xs.push_back(static_cast<events::AccelerometerEvent&>(e).accelerationX);
  });
  send(key(SDLK_RIGHT));
  // No key release was sent, so the tilt is held for all 40 frames. The last reading is checked
  // because the first ones may still be on their way to the full tilt.
  for (int i = 0; i < 40; ++i) rt.advance(Runtime::kFrameMs);
  ASSERT_FALSE(xs.empty());
  EXPECT_LT(xs.back(), -0.8);
}

TEST_F(BackendTest, QuitEndsTheLoopAfterExiting) {
  bool exiting = false;
  auto c = rt.stage().on(events::EXITING, [&](events::Event&) { exiting = true; });
  SDL_Event e{};
  e.type = SDL_QUIT;
  // Calls handle() directly, since send() would discard the result; false tells the loop to stop.
  // The turn that follows lets listeners hear of the exit.
  EXPECT_FALSE(backend.handle(e));
  rt.turn(rt.now() + 1);
  EXPECT_TRUE(exiting);
}

}  // namespace
}  // namespace engine::backend::sdl
