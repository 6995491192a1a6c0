// Draws the display tree on an SdlCanvas: vector symbols rasterized once per scale bucket, shapes'
// fills, bitmaps (uploaded again only when their pixels change), text fields through the text
// engine (only their visible band), glow filters and masks.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/backend/sdl/sdl_canvas.h"
#include "engine/display/display_object.h"
#include "engine/media/svg_raster_cache.h"
#include "engine/media/text_engine.h"

namespace engine::assets {
class SymbolLibrary;
}

namespace engine::backend::sdl {

class DisplayRenderer {
 public:
  DisplayRenderer(SdlCanvas& canvas, media::TextEngine& text, media::SvgRasterCache& art,
                  const assets::SymbolLibrary& symbols);

  /// Clears the current target to `clearArgb` and draws `root` (the stage) with `stageToOutput`
  /// mapping stage units to the target's pixels. `outputWidth/Height` bound what is drawn.
  void render(const display::DisplayObject& root, const display::Matrix& stageToOutput,
              int outputWidth, int outputHeight, uint32_t clearArgb = 0xFFFFFFFF);

  /// Clears the current target to `clearArgb` and draws a list made by build().
  void paint(const DrawList& list, uint32_t clearArgb = 0xFFFFFFFF);

  /// Builds the draw list of a frame without drawing it.
  DrawList build(const display::DisplayObject& root, const display::Matrix& stageToOutput,
                 int outputWidth, int outputHeight);

  /// Raster scale (pixels per unit) used for a symbol drawn at `scale` output pixels per unit:
  /// steps of a half octave, so a tween of the scale rasterizes a handful of times, not per frame.
  static float bucketScale(float scale);

  /// Art made ahead on a worker thread: a frame whose art is not ready leaves it out and counts
  /// it in artPending() (the window then keeps its last picture). Off: art is made when drawn.
  void setArtAhead(bool on) { artAhead_ = on; }
  /// Symbols the last build() left out because their rasters were not ready.
  int artPending() const { return artPending_; }

 private:
  struct BitmapCache {
    std::weak_ptr<const display::DisplayObject> owner;
    uint64_t version = ~uint64_t(0);
    std::shared_ptr<media::Image> image;
    uint64_t uploads = 0;
    bool used = false;
  };
  struct TextCache {
    std::weak_ptr<const display::DisplayObject> owner;
    std::string signature;
    std::shared_ptr<media::Image> image;
    bool used = false;
  };

  void collectMasks(const display::DisplayObject& object);
  void add(const display::DisplayObject& object, const display::Matrix& toOutput, double alpha,
           DrawList& out, bool asMask);
  void addSelf(const display::DisplayObject& object, const display::Matrix& toOutput, double alpha,
               DrawList& out);
  void addShape(const display::DisplayObject& object, const display::Matrix& m, double alpha,
                DrawList& out);
  void addBitmap(const display::DisplayObject& object, const display::Matrix& m, double alpha,
                 DrawList& out);
  void addText(const display::DisplayObject& object, const display::Matrix& m, double alpha,
               DrawList& out);
  void prepareHidden(const display::DisplayObject& object, const display::Matrix& parentToOutput);
  void prune();

  SdlCanvas& canvas_;
  media::TextEngine& text_;
  media::SvgRasterCache& art_;
  const assets::SymbolLibrary& symbols_;
  display::Matrix stageToOutput_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  float outputScale_ = 1;
  std::unordered_set<const display::DisplayObject*> masks_;
  std::map<const display::DisplayObject*, BitmapCache> bitmaps_;
  std::map<const display::DisplayObject*, TextCache> texts_;
  std::unordered_set<std::string> missingSymbols_;
  bool artAhead_ = false;
  int artPending_ = 0;
};

}  // namespace engine::backend::sdl
