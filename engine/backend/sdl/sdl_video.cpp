/*
 * Opens the SDL window with its renderer, converts between window, touch, stage and output
 * coordinates, and saves frames as PNG files. The constructor settles on one renderer, and the
 * size queries ask that renderer afresh on each call, so scales follow a resize without any stored
 * state. Mouse conversion depends on the window size in points, while drawing scales depend on the
 * output size in pixels.
 */
#include "engine/backend/sdl/sdl_video.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log/log.h"

namespace engine::backend::sdl {

// A destructor does not run for an object whose constructor throws, so each failure path below
// releases by hand what was already made.
SdlVideo::SdlVideo(const VideoOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("SDL video failed: ") + SDL_GetError());
  // Keep video and the GL driver loaded for the whole run: windows come and go (screenshots,
  // tests), and unloading the driver with the last window costs a reload and leaves its caches
  // unattributable to the leak checker.
  static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glLoaded;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    // The message is copied before the cleanup, because further SDL calls may replace the text
    // that SDL_GetError returns.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + error);
  }
  if (!options.software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
      renderer_ =
          SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) log::debug(std::string("[Render] no accelerated renderer: ") + SDL_GetError());
  }
  // Reached with no renderer either because software was requested or because both accelerated
  // attempts failed.
  if (!renderer_) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  // Hints are process-wide, so the driver chosen above would otherwise still be set when the next
  // renderer is created.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  if (!renderer_) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make a renderer: " + error);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  rendererName_ = info.name ? info.name : "";
  // Taken from the renderer actually obtained, not from the option, so it is also true after a
  // fallback.
  software_ = rendererName_ == "software";
  log::debug("[Render] " + rendererName_);
}

SdlVideo::~SdlVideo() {
  // The renderer goes first because it draws into the window.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // The video subsystem and the GL driver stay up until the process ends (see the constructor).
}

int SdlVideo::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // A failed query leaves 0 here; the floor of 1 keeps the scales derived from it above zero.
  return std::max(1, w);
}

int SdlVideo::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return std::max(1, h);
}

// An output of 1920 x 1080 gives scales of 1.5 across and 1.40625 down, so shapes stretch
// slightly.
display::Matrix SdlVideo::stageToOutput() const {
  return {double(outputWidth()) / kStageWidth, 0, 0, double(outputHeight()) / kStageHeight, 0, 0};
}

// For 1920 x 1080 this is 1.5; taking the smaller axis would leave art too coarse for the other
// one.
float SdlVideo::pixelsPerStageUnit() const {
  return std::max(float(outputWidth()) / kStageWidth, float(outputHeight()) / kStageHeight);
}

// In a window 1600 points wide, x = 400 becomes stage 320. Positions outside the window are not
// clamped and land outside the stage.
display::Point SdlVideo::windowToStage(double x, double y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {x * kStageWidth / std::max(1, w), y * kStageHeight / std::max(1, h)};
}

display::Point SdlVideo::touchToStage(double nx, double ny) const {
  return {nx * kStageWidth, ny * kStageHeight};
}

void SdlVideo::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlVideo::fullscreen() const {
  // The desktop flag contains the bit of SDL_WINDOW_FULLSCREEN, so testing for any overlap matches
  // both fullscreen modes.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlVideo::savePng(const std::string& path) {
  media::Image frame(outputWidth(), outputHeight());
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                       frame.width * 4);
  // Every fourth byte from index 3 is alpha. Blending can leave it below 255 in the target, which
  // would make the saved picture partly see-through.
  for (size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
  writePng(frame, path);
}

void writePng(const media::Image& image, const std::string& path) {
  // The surface borrows the image's pixels without copying, so the image must outlive it. The cast
  // is needed because SDL takes a non-const pointer; saving only reads.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
  const int result = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is checked, so a failed save does not leak the surface.
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace engine::backend::sdl
