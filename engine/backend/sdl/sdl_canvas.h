// Draws on an SDL_Renderer: textured quads with full affine transforms through SDL_RenderGeometry,
// batched per texture, plus offscreen layers for glow filters and masks. Works on the accelerated
// (OpenGL) renderer and on the software renderer; where the software renderer lacks a blend mode
// (masking), the layer is combined on the CPU.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"
#include "engine/media/filters.h"
#include "engine/media/image.h"

namespace engine::backend::sdl {

/// One quad to draw: a texture's corners placed in output pixels.
struct Quad {
  SDL_Texture* texture = nullptr;
  SDL_Vertex v[4];  ///< top-left, top-right, bottom-right, bottom-left
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  /// Drawn unrotated at one texel per pixel: sampled nearest (sharp, and cheaper on a software
  /// GPU).
  bool exact = false;
  /// What the texture shows: a serial that changes whenever its pixels may have changed (a new
  /// texture at a reused address, an updated bitmap, a glow or mask layer made again).
  uint64_t content = 0;
};

/// Quads in painting order, back to front.
struct DrawList {
  std::vector<Quad> quads;
  bool empty() const { return quads.empty(); }
  /// Output-pixel bounding box of every quad (empty list: an empty rectangle).
  SDL_Rect bounds() const;
  /// A hash of everything the list draws: equal prints draw equal pictures.
  uint64_t fingerprint() const;
};

class SdlCanvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  /// True on SDL's software renderer (no custom blend modes).
  bool software() const { return software_; }

  /// The texture of an image, made once and kept while the image lives; `version` changes when the
  /// pixels of a mutable image (an erasable bitmap) have changed.
  SDL_Texture* texture(const std::shared_ptr<const media::Image>& image, uint64_t version = 0);

  /// Appends a quad that draws `image` with `toOutput` mapping the image's local units (its origin
  /// and size / scale) to output pixels, at `alpha` (0..1).
  void addImage(DrawList& list, const std::shared_ptr<const media::Image>& image,
                const display::Matrix& toOutput, double alpha, uint64_t version = 0,
                uint32_t tintRgb = 0xFFFFFF);
  /// Appends a solid rectangle (x, y, w, h in local units) in ARGB `color`.
  void addRect(DrawList& list, const display::Rect& rect, const display::Matrix& toOutput,
               uint32_t argb, double alpha);
  /// Appends a solid ellipse filling `rect`.
  void addEllipse(DrawList& list, const display::Rect& rect, const display::Matrix& toOutput,
                  uint32_t argb, double alpha);

  /// Draws a list on the current target, one SDL_RenderGeometry call per run of equal textures.
  void draw(const DrawList& list);

  /// The list with an outer glow, as one quad appended to `out` (the glow is computed on the CPU
  /// from the drawn pixels). `key` identifies the filtered object: while its list draws the same,
  /// the glow is reused. `pixelsPerUnit` turns the filter's blur (stage units) into pixels.
  void addGlowing(DrawList& out, const DrawList& list, const display::GlowFilter& glow,
                  float pixelsPerUnit, const void* key);

  /// `content` shown only where `mask` is opaque (alpha multiplied by the mask's alpha), as one
  /// quad appended to `out`. `clip` is the output area (pixels) worth drawing.
  /// `key` identifies the masked object: while its content and mask draw the same, the layer is
  /// reused.
  void addMasked(DrawList& out, const DrawList& content, const DrawList& mask, const SDL_Rect& clip,
                 const void* key = nullptr);

  /// Drops textures of images that no longer exist and glow and mask layers not used since the
  /// last call. Call after the frame is presented or read.
  void endFrame();

  /// Destroys every texture and layer (the renderer lost them).
  void reset();

  /// Textures held now, and the bytes of their pixels (4 a pixel).
  size_t textureCount() const;
  size_t textureBytes() const;

  /// Reads the current target (the window, or the offscreen frame) as an image.
  media::Image readPixels(const SDL_Rect* rect = nullptr);

 private:
  struct CachedTexture {
    std::weak_ptr<const media::Image> image;
    uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    uint64_t serial = 0;
    size_t bytes = 0;
  };
  struct CachedLayer {
    uint64_t print = 0;  ///< fingerprint of what the layer was made from
    SDL_Rect rect{};
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    uint64_t serial = 0;
    bool used = false;
  };
  void dropUnused(std::map<const void*, CachedLayer>& layers);
  /// Renders `list` into a new transparent target texture covering `rect` (output pixels).
  SDL_Texture* renderToLayer(const DrawList& list, const SDL_Rect& rect);
  /// Straight-alpha pixels of a layer made by renderToLayer.
  media::Image readLayer(SDL_Texture* layer, const SDL_Rect& rect);
  SDL_Texture* upload(const media::Image& image);
  /// Draws an unskewed quad with SDL_RenderCopyEx; false when the quad is skewed.
  bool copyEx(const Quad& quad);
  static Quad quadAt(SDL_Texture* texture, const SDL_Rect& rect, SDL_BlendMode blend,
                     uint64_t content);
  std::shared_ptr<const media::Image> disc_;
  std::shared_ptr<const media::Image> white_;
  std::vector<SDL_Texture*> frameTextures_;

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_BlendMode premultiplied_;
  SDL_BlendMode multiplyAlpha_;
  std::map<const media::Image*, CachedTexture> textures_;
  std::map<const void*, CachedLayer> glows_;
  std::map<const void*, CachedLayer> masks_;
  uint64_t serial_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::backend::sdl
