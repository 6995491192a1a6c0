// The desktop (and later mobile) backend: one SDL window showing the runtime's stage, SDL input
// turned into the runtime's pointer, key, life-cycle and accelerometer input, and the real-time
// loop. The same renderer draws headless screenshots (ScreenshotWriter).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/display_renderer.h"
#include "engine/backend/sdl/sdl_canvas.h"
#include "engine/backend/sdl/sdl_video.h"
#include "engine/backend/sdl/virtual_accelerometer.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "engine/media/svg_raster_cache.h"
#include "engine/media/text_engine.h"
#include "engine/runtime/runtime.h"

namespace engine::backend::sdl {

/// What a key does on this backend.
enum class KeyRole { Game, Ignored, Accelerometer, Fullscreen, Screenshot };

/// The game key of an SDL key: back (Escape, Android's back), menu, search, or another key.
/// Volume and media keys are the platform's: they return nullopt.
std::optional<events::Key> gameKeyOf(SDL_Keycode key);

/// Draws a runtime's stage with the renderer: shared by the window and by headless screenshots.
class StageView {
 public:
  StageView(SDL_Renderer* renderer, const std::string& assetDir);
  /// Draws the stage into the renderer's current target of `width` x `height` pixels.
  void draw(Runtime& runtime, int width, int height);
  /// The stage's draw list for a target of `width` x `height` pixels, not yet drawn.
  DrawList build(Runtime& runtime, int width, int height);
  /// Draws a list made by build() into the current target.
  void paint(const DrawList& list);
  SdlCanvas& canvas() { return canvas_; }
  media::TextEngine& text() { return *text_; }
  media::SvgRasterCache& art() { return art_; }
  /// Art made ahead on a worker thread (the window); off, art is made when first drawn
  /// (screenshots, which must be complete).
  void setArtAhead(bool on);
  /// Symbols the last build left out because their art was not ready.
  int artPending() const;
  /// Forgets every texture and raster (the renderer lost them).
  void reset();

 private:
  SdlCanvas canvas_;
  std::unique_ptr<media::TextEngine> text_;
  media::SvgRasterCache art_;
  std::unique_ptr<DisplayRenderer> renderer_;
  const assets::SymbolLibrary* symbols_ = nullptr;
  bool artAhead_ = false;
};

struct BackendOptions {
  VideoOptions video;
  std::string assetDir;       ///< the build's asset folder (fonts, art, symbols.json)
  std::string screenshotDir;  ///< where the screenshot key saves PNGs ("." by default)
  /// Without a sensor, the arrow keys and drags feed the accelerometer; off when something else
  /// (the autoplayer of the bench) feeds it.
  bool virtualAccelerometer = true;
};

class SdlBackend {
 public:
  /// Opens the window for `runtime`, installs the text engine as the runtime's text layout and
  /// the render hook, and feeds the accelerometer (a sensor, or the virtual one).
  SdlBackend(Runtime& runtime, BackendOptions options);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// Maps one SDL event to runtime input. Returns false when the app is to quit.
  bool handle(const SDL_Event& event);
  /// Handles every pending event; false when the app is to quit.
  bool pump();
  /// Draws the stage and presents it when the picture differs from the one presented last (or a
  /// window event asked for a redraw); otherwise the window keeps showing the last picture.
  void present();
  /// Frames presented and frames skipped because nothing changed.
  uint64_t framesPresented() const { return presented_; }
  uint64_t framesSkipped() const { return skipped_; }
  /// Time the last frame spent making its draw list (art, texts, glows, masks), in ms.
  double lastBuildMs() const { return lastBuildMs_; }
  /// Frames that waited for art made ahead until the wait ran out and made the rest at once.
  uint64_t artFallbacks() const { return artFallbacks_; }
  /// Runs until quit: events, one runtime turn at real time, present. Returns the exit code.
  int run();
  /// Asks the loop to end after the current turn (the game's quit).
  void requestQuit() { quit_ = true; }

  /// Saves the current frame as a PNG; returns the path written.
  std::string saveScreenshot(const std::string& path = {});

  SdlVideo& video() { return *video_; }
  StageView& view() { return *view_; }
  bool hasSensor() const { return sensor_ != nullptr; }
  VirtualAccelerometer& virtualAccelerometer() { return virtual_; }

 private:
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void setActive(bool active);
  void feedAccelerometer();
  void onKey(const SDL_KeyboardEvent& key, bool down);
  void updateCursor();
  void show(const DrawList& list, int width, int height);
  /// Longest a frame waits for art made ahead before it is made at once.
  static constexpr double kArtWaitMs = 1000;

  Runtime& runtime_;
  BackendOptions options_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<StageView> view_;
  SDL_Sensor* sensor_ = nullptr;
  VirtualAccelerometer virtual_;
  events::Connection turnHook_;
  double lastAccelAt_ = -1;
  bool active_ = true;
  bool quit_ = false;
  bool pointerIsDown_ = false;
  double lastX_ = 0, lastY_ = 0;
  std::optional<SDL_FingerID> primaryFinger_;
  int screenshots_ = 0;
  uint64_t lastPrint_ = 0;
  double lastTickAt_ = 0;
  bool repaint_ = true;  ///< the window's picture is lost or stale: draw the next frame
  uint64_t presented_ = 0;
  uint64_t skipped_ = 0;
  double lastBuildMs_ = 0;
  uint64_t artFallbacks_ = 0;
  double artWaitSince_ = -1;  ///< when frames began to wait for art made ahead (SDL ticks)
  SDL_Cursor* handCursor_ = nullptr;
  bool showingHand_ = false;
};

/// Headless screenshots: an offscreen window (SDL's offscreen video driver gives a real OpenGL
/// renderer without a display) that draws the stage at 1280 x 768 and writes PNGs.
class ScreenshotWriter {
 public:
  ScreenshotWriter(std::string dir, const std::string& assetDir, bool software = false);
  ~ScreenshotWriter();
  /// Draws the runtime's stage and writes `<dir>/<name>.png`; returns the path. Throws naming
  /// the file when it cannot be written.
  std::string write(Runtime& runtime, const std::string& name);
  /// Draws the stage and returns the frame's pixels (alpha forced opaque).
  media::Image capture(Runtime& runtime);
  StageView& view() { return *view_; }
  const SdlVideo& video() const { return *video_; }

 private:
  std::string dir_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<StageView> view_;
};

}  // namespace engine::backend::sdl
