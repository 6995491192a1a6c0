/*
 * Turns SDL events into runtime input, runs the real-time loop, and shows the stage when its
 * picture has changed. Input passes through handle(), called from pump() or after the loop's timed
 * wait, and pointer positions are converted to stage units there. Pictures go the other way: the
 * runtime's render hook calls present(), which builds a draw list through StageView and passes it
 * to show(), where a fingerprint decides whether it is painted. Headless captures use the same
 * StageView but draw directly, without waiting for art. Present, screenshot and capture each
 * finish with the canvas's endFrame(), which releases temporary textures and ages the caches.
 */
#include "engine/backend/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace engine::backend::sdl {

namespace {

// Keys that steer the virtual accelerometer. A nullopt lets onKey() go on to treat the key as a
// shortcut or a game key.
std::optional<VirtualAccelerometer::Control> accelControlOf(SDL_Keycode key) {
  using C = VirtualAccelerometer::Control;
  switch (key) {
    case SDLK_LEFT:
      return C::Left;
    case SDLK_RIGHT:
      return C::Right;
    case SDLK_UP:
      return C::Up;
    case SDLK_DOWN:
      return C::Down;
    case SDLK_SPACE:
      return C::Shake;
    default:
      return std::nullopt;
  }
}

// Keys that gameKeyOf() keeps from the game. Modifiers and locks are among them, so pressing Shift
// alone does not reach the game as an Other key.
bool isPlatformKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_VOLUMEUP:
    case SDLK_VOLUMEDOWN:
    case SDLK_MUTE:
    case SDLK_AUDIONEXT:
    case SDLK_AUDIOPREV:
    case SDLK_AUDIOSTOP:
    case SDLK_AUDIOPLAY:
    case SDLK_AUDIOMUTE:
    case SDLK_MEDIASELECT:
    case SDLK_AUDIOREWIND:
    case SDLK_AUDIOFASTFORWARD:
    case SDLK_BRIGHTNESSUP:
    case SDLK_BRIGHTNESSDOWN:
    case SDLK_POWER:
    case SDLK_SLEEP:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Named keys are matched first and the rest become Other, so a key the game should not see has to
// be added to isPlatformKey(). Arrows and space also map to Other, but onKey() gets that far with
// them only when a device sensor is open.
std::optional<events::Key> gameKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return events::Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return events::Key::Menu;
    case SDLK_AC_SEARCH:
    case SDLK_FIND:
      return events::Key::Search;
    default:
      return isPlatformKey(key) ? std::nullopt : std::optional(events::Key::Other);
  }
}

// --- StageView

StageView::StageView(SDL_Renderer* renderer, const std::string& assetDir)
    : canvas_(renderer),
      text_(std::make_unique<media::TextEngine>(assetDir + "/fonts")),
      art_(assetDir) {}

DrawList StageView::build(Runtime& runtime, int width, int height) {
  // The renderer holds a reference to the symbol library, so another library needs a new renderer.
  // A new one starts with art-ahead off, hence the remembered flag is passed on.
  if (!renderer_ || symbols_ != &runtime.symbols()) {
    symbols_ = &runtime.symbols();
    renderer_ = std::make_unique<DisplayRenderer>(canvas_, *text_, art_, *symbols_);
    renderer_->setArtAhead(artAhead_);
  }
  // Each axis has its own scale, so the stage fills the target whatever its proportions. For a
  // 1280 x 768 stage, a 640 x 768 target gives 0.5 across and 1 down.
  const display::Matrix toOutput{double(width) / kStageWidth,   0, 0,
                                 double(height) / kStageHeight, 0, 0};
  return renderer_->build(runtime.stage(), toOutput, width, height);
}

// The flag is kept here too, because the renderer may not exist yet and can be replaced by
// build().
void StageView::setArtAhead(bool on) {
  artAhead_ = on;
  if (renderer_) renderer_->setArtAhead(on);
}

// Describes the latest build(); it is 0 while no renderer exists.
int StageView::artPending() const {
  return renderer_ ? renderer_->artPending() : 0;
}

// The next build() makes a new renderer. Lists built before this call point to destroyed textures
// and must not be painted.
void StageView::reset() {
  renderer_.reset();
  canvas_.reset();
  art_.clearImages();
}

void StageView::paint(const DrawList& list) {
  if (renderer_) renderer_->paint(list);
}

// Leaves the frame open, so the caller can read the pixels before it calls endFrame().
void StageView::draw(Runtime& runtime, int width, int height) {
  paint(build(runtime, width, height));
}

// --- SdlBackend

SdlBackend::SdlBackend(Runtime& runtime, BackendOptions options)
    : runtime_(runtime), options_(std::move(options)) {
  // Touches arrive as finger events only; the mouse is the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The other direction is closed too: a mouse click must not come back as a finger event and
  // press twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back button then arrives as a key event, which gameKeyOf() turns into Back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The view needs the video's renderer, so the video comes first. The members are declared in the
  // same order, so the view and its textures are destroyed before the video.
  video_ = std::make_unique<SdlVideo>(options_.video);
  view_ = std::make_unique<StageView>(video_->renderer(), options_.assetDir);
  view_->setArtAhead(true);
  display::setTextLayout(&view_->text());

  // Takes the first accelerometer that opens. If opening one fails, sensor_ stays null and the
  // loop tries the next.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
  }
  // Without a sensor the virtual accelerometer stands in, so it is always supported.
  runtime_.accelerometer().setSupported(true);
  log::debug(sensor_ ? "[Accelerometer] device sensor"
                     : "[Accelerometer] virtual (arrows, space, drag)");
  if (options_.virtualAccelerometer)
    turnHook_ = runtime_.addTurnHook([this] { feedAccelerometer(); });
  runtime_.setRenderHook([this] { present(); });
  // requestQuit() only sets a flag, so the key's handling finishes before the loop ends.
  runtime_.setKeyDefault([this](events::Key key) {
    if (key == events::Key::Back) requestQuit();
  });
}

SdlBackend::~SdlBackend() {
  // Both hooks capture this object, so they are taken out before the things they use are
  // destroyed.
  runtime_.setRenderHook(nullptr);
  runtime_.setKeyDefault(nullptr);
  // Cleared only if it is still this view's engine; a layout installed later by someone else
  // stays.
  if (&display::textLayout() == &view_->text()) display::setTextLayout(nullptr);
  if (sensor_) SDL_SensorClose(sensor_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  if (handCursor_) SDL_FreeCursor(handCursor_);
}

void SdlBackend::pointerDown(double x, double y) {
  pointerIsDown_ = true;
  lastX_ = x, lastY_ = y;
  runtime_.pointerDown(x, y);
  // A drag tilts the virtual device only when there is no real sensor and something is listening
  // at the moment of the press.
  if (!sensor_ && runtime_.accelerometer().listening() > 0) virtual_.dragStart(x, y);
}

void SdlBackend::pointerMove(double x, double y) {
  lastX_ = x, lastY_ = y;
  runtime_.pointerMove(x, y);
  virtual_.dragMove(x, y);
}

void SdlBackend::pointerUp(double x, double y) {
  // Drops a release without a press, such as the button-up that arrives after setActive(false) has
  // already ended the press.
  if (!pointerIsDown_) return;
  pointerIsDown_ = false;
  primaryFinger_.reset();
  runtime_.pointerUp(x, y);
  virtual_.dragEnd();
}

// Focus and life-cycle events can report the same change twice; the first test lets only a real
// change through. The press is released before deactivate(), so the runtime gets the release
// first.
void SdlBackend::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (!active) {
    // Losing the window (or going to the background) ends a press and any held tilt.
    pointerUp(lastX_, lastY_);
    virtual_.releaseAll();
    runtime_.deactivate();
  } else {
    runtime_.activate();
  }
}

void SdlBackend::onKey(const SDL_KeyboardEvent& key, bool down) {
  const SDL_Keycode code = key.keysym.sym;
  if (!sensor_) {
    if (auto control = accelControlOf(code)) {
      down ? virtual_.press(*control) : virtual_.release(*control);
      return;
    }
  }
  // Key repeats and releases stop here, so holding F12 saves one picture and the game gets one key
  // per press.
  if (!down || key.repeat) return;
  if (code == SDLK_F11) {
    video_->setFullscreen(!video_->fullscreen());
    return;
  }
  if (code == SDLK_F12) {
    saveScreenshot();
    return;
  }
  // The SDL keycode goes along, so two keys that both map to Other can still be told apart.
  if (auto game = gameKeyOf(code)) runtime_.key(*game, int(code));
}

bool SdlBackend::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      // The runtime is told at once, because run() leaves its loop without another turn.
      runtime_.exiting();
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
      // Anything that may have spoilt or resized the window's picture draws the next frame.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        repaint_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      repaint_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone: the art is made again from the files.
      view_->reset();
      repaint_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL derives from touches carry this id. They are skipped because the
      // touch itself arrives as a finger event.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const auto p = video_->windowToStage(e.button.x, e.button.y);
        pointerDown(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const auto p = video_->windowToStage(e.button.x, e.button.y);
        pointerUp(p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        const auto p = video_->windowToStage(e.motion.x, e.motion.y);
        pointerMove(p.x, p.y);
      }
      break;
    case SDL_FINGERDOWN:
      // The first finger down is the pointer; others are ignored until it lifts.
      if (!primaryFinger_ && !pointerIsDown_) {
        primaryFinger_ = e.tfinger.fingerId;
        const auto p = video_->touchToStage(e.tfinger.x, e.tfinger.y);
        pointerDown(p.x, p.y);
      }
      break;
    case SDL_FINGERMOTION:
      // An empty primaryFinger_ equals no id, so ignored fingers, and a finger whose press was
      // already ended, do nothing here.
      if (primaryFinger_ == e.tfinger.fingerId) {
        const auto p = video_->touchToStage(e.tfinger.x, e.tfinger.y);
        pointerMove(p.x, p.y);
      }
      break;
    case SDL_FINGERUP:
      if (primaryFinger_ == e.tfinger.fingerId) {
        const auto p = video_->touchToStage(e.tfinger.x, e.tfinger.y);
        pointerUp(p.x, p.y);
      }
      break;
    case SDL_KEYDOWN:
      onKey(e.key, true);
      break;
    case SDL_KEYUP:
      onKey(e.key, false);
      break;
    case SDL_SENSORUPDATE:
      if (sensor_ && e.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
        // m/s^2 to g. SDL reports the device's natural frame; the game is landscape, so a
        // portrait-first device's axes are turned.
        double gx = e.sensor.data[0] / SDL_STANDARD_GRAVITY;
        double gy = e.sensor.data[1] / SDL_STANDARD_GRAVITY;
        const double gz = e.sensor.data[2] / SDL_STANDARD_GRAVITY;
        const SDL_DisplayOrientation o = SDL_GetDisplayOrientation(0);
        // In landscape a reading of (0.2, 0.9) is swapped to (0.9, 0.2) and becomes (-0.9, 0.2);
        // flipped landscape gives (0.9, -0.2). The comma keeps the swap and the sign change under
        // the same condition.
        if (o == SDL_ORIENTATION_LANDSCAPE) std::swap(gx, gy), gx = -gx;
        if (o == SDL_ORIENTATION_LANDSCAPE_FLIPPED) std::swap(gx, gy), gy = -gy;
        runtime_.accel(gx, gy, gz);
      }
      break;
    default:
      break;
  }
  return !quit_;
}

// The queue is emptied even after a quit event. The result is quit_, which requestQuit() may have
// set as well.
bool SdlBackend::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  return !quit_;
}

void SdlBackend::feedAccelerometer() {
  if (sensor_) return;
  const double now = runtime_.now();
  // Limits readings to about one per frame however often the hook runs. The half millisecond of
  // slack accepts a turn that comes slightly early: with 33.3 ms frames, 32.9 ms is enough and 32
  // ms is not.
  if (lastAccelAt_ >= 0 && now - lastAccelAt_ < Runtime::kFrameMs - 0.5) return;
  const double dt = lastAccelAt_ < 0 ? 0 : now - lastAccelAt_;
  lastAccelAt_ = now;
  // The virtual device moves on even when nobody listens, so its tilt is current once a listener
  // appears.
  virtual_.update(dt);
  if (runtime_.accelerometer().listening() > 0)
    runtime_.accel(virtual_.x(), virtual_.y(), virtual_.z());
}

void SdlBackend::updateCursor() {
  // The hand cursor shows while the pointer is over an object (or inside a container) whose hand
  // cursor flag is set; the root's flag therefore covers the whole app.
  display::Stage& stage = runtime_.stage();
  bool hand = false;
  for (const auto& child : stage.children()) hand = hand || child->handCursor();
  const auto target = stage.hitTarget(stage.mouseX(), stage.mouseY());
  // Climbs from the hit object through its parents until one has the flag. With no target only the
  // flags of the stage's children count.
  for (const display::DisplayObject* o = target.get(); o && !hand; o = o->parent())
    hand = o->handCursor();
  // SDL is called only when the answer changes, not on each frame.
  if (hand == showingHand_) return;
  showingHand_ = hand;
  if (hand && !handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_SetCursor(hand && handCursor_ ? handCursor_ : SDL_GetDefaultCursor());
}

void SdlBackend::present() {
  lastTickAt_ = runtime_.now();  // the render hook runs on frame ticks
  updateCursor();
  const int width = video_->outputWidth(), height = video_->outputHeight();
  const auto buildStart = std::chrono::steady_clock::now();
  const DrawList list = view_->build(runtime_, width, height);
  lastBuildMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - buildStart)
          .count();
  // A frame whose art is still being made is not shown: the window keeps the last picture (the
  // curtain, as a screen is built behind it) for up to a second, then the art is made now.
  if (view_->artPending() > 0) {
    const double now = double(SDL_GetTicks64());  // real time, also under a virtual clock
    // The wait counts from the first incomplete frame and later ones do not restart it. If it
    // began at 5000, a frame at 5999 is skipped and one at 6000 is made in full.
    if (artWaitSince_ < 0) artWaitSince_ = now;
    // The first frame has no picture to keep: it waits for nothing.
    if (presented_ > 0 && now - artWaitSince_ < kArtWaitMs) {
      ++skipped_;
      // The skipped build may still have made temporary textures and marked cache entries, so the
      // frame must be closed.
      view_->canvas().endFrame();
      return;
    }
    if (presented_ > 0) ++artFallbacks_;
    view_->setArtAhead(false);
    // The same frame is built again with its art made on the spot; lastBuildMs_ then covers both
    // builds.
    const DrawList complete = view_->build(runtime_, width, height);
    view_->setArtAhead(true);
    lastBuildMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - buildStart)
            .count();
    artWaitSince_ = -1;
    show(complete, width, height);
    return;
  }
  artWaitSince_ = -1;
  show(list, width, height);
}

void SdlBackend::show(const DrawList& list, int width, int height) {
  // An unchanged picture is not drawn again: the window still shows it.
  uint64_t print = list.fingerprint();
  // The target's size is part of the print, so a resize is drawn even when the quads came out
  // equal.
  print = print * 31 + uint64_t(width) * 65537 + uint64_t(height);
  if (!repaint_ && print == lastPrint_) {
    ++skipped_;
    view_->canvas().endFrame();
    return;
  }
  // The list points to textures that endFrame() may destroy, so painting comes first.
  view_->paint(list);
  SDL_RenderPresent(video_->renderer());
  view_->canvas().endFrame();
  lastPrint_ = print;
  repaint_ = false;
  if (++presented_ == 1) log::debug("[Render] first frame shown");
}

// Draws the stage again rather than reading the window, since a back buffer cannot be relied on
// after a present. A failed write is logged and returns an empty path.
std::string SdlBackend::saveScreenshot(const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    const std::string dir = options_.screenshotDir.empty() ? "." : options_.screenshotDir;
    file = dir + "/screenshot-" + std::to_string(++screenshots_) + ".png";
  }
  view_->setArtAhead(false);  // a screenshot holds all of its art
  view_->draw(runtime_, video_->outputWidth(), video_->outputHeight());
  view_->setArtAhead(true);
  repaint_ = true;  // the back buffer now holds the screenshot's frame, not the one presented
  try {
    video_->savePng(file);
    log::debug("[Screenshot] " + file);
  } catch (const std::exception& e) {
    log::debug(std::string("[Screenshot] ") + e.what());
    file.clear();
  }
  view_->canvas().endFrame();
  return file;
}

int SdlBackend::run() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // Real time is added to the runtime's own time, so the first turn does not jump: a runtime at
  // 5000 ms gets 5020 after 20 ms.
  const double offset = runtime_.now();
  auto elapsed = [&] {
    return offset + std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  while (pump()) {
    runtime_.turn(elapsed());
    // The turn itself may have asked to quit; sleeping now would only delay the exit.
    if (quit_) break;
    // Sleep until the next frame tick or timer, or until an event arrives: an idle game wakes
    // 30 times a second, not hundreds.
    const double due = std::min(lastTickAt_ + Runtime::kFrameMs, runtime_.timers().nextDue());
    // An overdue tick gives 0. With the last tick at 1000, 33.3 ms frames, no earlier timer and
    // the time at 1010, the wait is 23.3 ms, passed to SDL as 23.
    const double wait = std::clamp(due - elapsed(), 0.0, Runtime::kFrameMs);
    if (wait >= 1) {
      SDL_Event e;
      // The wait has already taken this event off the queue, so it is handled here; pump() gets
      // the others.
      if (SDL_WaitEventTimeout(&e, int(wait))) handle(e);
    }
  }
  return 0;
}

// --- ScreenshotWriter

ScreenshotWriter::ScreenshotWriter(std::string dir, const std::string& assetDir, bool software)
    : dir_(std::move(dir)) {
  // Headless: the offscreen driver unless SDL_VIDEODRIVER says otherwise.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  VideoOptions options;
  options.hidden = true;
  options.software = software;
  video_ = std::make_unique<SdlVideo>(options);
  // Art-ahead stays off in this view, so one build makes all the art it draws.
  view_ = std::make_unique<StageView>(video_->renderer(), assetDir);
  if (!dir_.empty()) std::filesystem::create_directories(dir_);
}

ScreenshotWriter::~ScreenshotWriter() = default;

media::Image ScreenshotWriter::capture(Runtime& runtime) {
  view_->draw(runtime, kStageWidth, kStageHeight);
  media::Image frame = view_->canvas().readPixels();
  // Bytes are in R, G, B, A order, so alpha sits at 3, 7, 11 and so on.
  for (size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
  view_->canvas().endFrame();
  return frame;
}

std::string ScreenshotWriter::write(Runtime& runtime, const std::string& name) {
  std::string path = dir_ + "/" + name + ".png";
  writePng(capture(runtime), path);
  return path;
}

}  // namespace engine::backend::sdl
