// The window and its renderer: the 1280 x 768 stage stretched to the whole window in both axes
// (exact fit), on SDL's accelerated OpenGL renderer with the software renderer as a fallback.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/display/geometry.h"
#include "engine/media/image.h"

namespace engine::backend::sdl {

inline constexpr int kStageWidth = 1280;
inline constexpr int kStageHeight = 768;

struct VideoOptions {
  std::string title = "Cooking";
  int width = kStageWidth;  ///< window size in screen points
  int height = kStageHeight;
  bool fullscreen = false;
  bool hidden = false;    ///< headless runs and tests
  bool software = false;  ///< force the software renderer
};

class SdlVideo {
 public:
  /// Opens the window and a renderer (OpenGL first, then software). Throws std::runtime_error
  /// with SDL's message when neither can be made.
  explicit SdlVideo(const VideoOptions& options);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }
  /// The renderer's name ("opengl", "software", ...).
  const std::string& rendererName() const { return rendererName_; }

  /// Output size in pixels (larger than the window's size in points on high-density screens).
  int outputWidth() const;
  int outputHeight() const;
  /// Stage units to output pixels: exact fit, each axis scaled on its own.
  display::Matrix stageToOutput() const;
  /// Output pixels per stage unit, the larger of the two axes (art is rasterized at this scale).
  float pixelsPerStageUnit() const;
  /// A position in window points (mouse events) in stage units.
  display::Point windowToStage(double x, double y) const;
  /// A normalized touch position (0..1 of the window) in stage units.
  display::Point touchToStage(double nx, double ny) const;

  void setFullscreen(bool on);
  bool fullscreen() const;

  /// Writes the current frame as a PNG file. Throws naming the file when it cannot be written.
  void savePng(const std::string& path);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  std::string rendererName_;
};

/// Writes an image as a PNG file (straight RGBA). Throws naming the file on failure.
void writePng(const media::Image& image, const std::string& path);

}  // namespace engine::backend::sdl
