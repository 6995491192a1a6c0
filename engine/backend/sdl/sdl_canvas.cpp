/*
 * Gathers textured quads in draw lists and draws them with an SDL renderer, keeping textures from
 * frame to frame. The add functions append quads in paint order; glows and masks first flatten
 * whole lists into one texture, then append a single quad for it. New or changed texture content
 * gets a fresh serial, which the quads carry, so a list's fingerprint tells whether a cached layer
 * or a whole picture is still current. Quads hold bare pointers to textures the canvas owns, so a
 * list must be drawn before endFrame() or reset() destroys them. The software renderer takes
 * separate paths for drawing and masking.
 */
#include "engine/backend/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::backend::sdl {

namespace {

// FNV-1a over raw bytes.
uint64_t mix(uint64_t hash, const void* data, size_t size) {
  // Each step depends on the hash so far, so the order of the bytes matters. The product wraps
  // modulo 2^64, as unsigned arithmetic does.
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}

// Hashes the value's own bytes, so T must have no padding, whose content could differ between
// equal values.
template <class T>
uint64_t mixValue(uint64_t hash, const T& value) {
  // A pointer (a texture) is hashed by its value, which is its identity.
  // NOLINTNEXTLINE(bugprone-sizeof-expression)
  return mix(hash, &value, sizeof value);
}

// Rectangles that do not overlap give a zero-sized result, which addMasked() tests for.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{};
  if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
  return r;
}

}  // namespace

// Rounds outwards to whole pixels, so no part of a quad is cut off: corners from 10.2 to 20.5 give
// x 10 and width 11.
SDL_Rect DrawList::bounds() const {
  if (quads.empty()) return {0, 0, 0, 0};
  float l = quads[0].v[0].position.x, t = quads[0].v[0].position.y, r = l, b = t;
  for (const Quad& q : quads)
    for (const SDL_Vertex& v : q.v) {
      l = std::min(l, v.position.x), t = std::min(t, v.position.y);
      r = std::max(r, v.position.x), b = std::max(b, v.position.y);
    }
  const int x0 = int(std::floor(l)), y0 = int(std::floor(t));
  return {x0, y0, int(std::ceil(r)) - x0, int(std::ceil(b)) - y0};
}

// The serial is hashed along with the pointer because pixels can change in place, and a new
// texture can get the address of a destroyed one.
uint64_t DrawList::fingerprint() const {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const Quad& q : quads) {
    hash = mixValue(hash, q.content);
    hash = mixValue(hash, q.texture);
    hash = mixValue(hash, int(q.blend));
    hash = mixValue(hash, q.exact);
    for (const SDL_Vertex& v : q.v) {
      hash = mixValue(hash, v.position);
      hash = mixValue(hash, v.color);
      hash = mixValue(hash, v.tex_coord);
    }
  }
  return mixValue(hash, quads.size());
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = info.name && std::string(info.name) == "software";
  // The source colour is added without another multiplication by its alpha, because a layer drawn
  // on a transparent target already holds multiplied colour.
  premultiplied_ = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Ignores the source's colour and scales the target's colour and alpha by the source's alpha:
  // 200 under a mask alpha of 128 becomes about 100.
  multiplyAlpha_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlCanvas::~SdlCanvas() {
  reset();
}

// The white pixel and the disc are plain images, so they survive and are uploaded again when next
// used. The serial counter is not set back, so content made later cannot repeat an earlier serial.
void SdlCanvas::reset() {
  for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, g] : glows_) SDL_DestroyTexture(g.texture);
  for (auto& [key, m] : masks_) SDL_DestroyTexture(m.texture);
  for (SDL_Texture* t : frameTextures_) SDL_DestroyTexture(t);
  textures_.clear();
  glows_.clear();
  masks_.clear();
  frameTextures_.clear();
}

// The caller owns the texture. Rows must be tightly packed, four bytes per pixel; a texture that
// cannot be created throws.
SDL_Texture* SdlCanvas::upload(const media::Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture)
    throw std::runtime_error(std::string("SDL_CreateTexture failed: ") + SDL_GetError());
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Smooth sampling on the GPU; the software fallback rotates with nearest sampling, which is
  // several times faster there.
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* SdlCanvas::texture(const std::shared_ptr<const media::Image>& image,
                                uint64_t version) {
  if (!image || image->empty()) return nullptr;
  auto it = textures_.find(image.get());
  if (it != textures_.end()) {
    CachedTexture& cached = it->second;
    // The map is keyed by address alone, and an address can be reused. The weak pointer gives null
    // for a dead image, so a match proves it is the same one.
    if (cached.image.lock() == image) {
      if (cached.version != version) {
        // New pixels go into the existing texture, so an image must keep its dimensions when its
        // version changes. The new serial makes lists that use it differ from before.
        SDL_UpdateTexture(cached.texture, nullptr, image->pixels.data(), image->width * 4);
        cached.version = version;
        cached.serial = ++serial_;
      }
      return cached.texture;
    }
    // Another image now lives at this address: the old texture is stale.
    SDL_DestroyTexture(cached.texture);
    textures_.erase(it);
  }
  SDL_Texture* made = upload(*image);
  textures_[image.get()] = {image, version, made, ++serial_, image->pixels.size()};
  return made;
}

void SdlCanvas::addImage(DrawList& list, const std::shared_ptr<const media::Image>& image,
                         const display::Matrix& m, double alpha, uint64_t version,
                         uint32_t tintRgb) {
  if (alpha <= 0) return;
  SDL_Texture* tex = texture(image, version);
  if (!tex) return;
  // texture() has just found or made this entry, so the lookup does not insert an empty one.
  const uint64_t content = textures_[image.get()].serial;
  const double x0 = image->originX, y0 = image->originY;
  // An image covers its pixel size divided by its scale: 200 pixels at scale 2 span 100 units from
  // the origin.
  const double x1 = x0 + image->width / image->scale, y1 = y0 + image->height / image->scale;
  // Adding 0.5 rounds to nearest, so an alpha of 0.5 becomes 128.
  const Uint8 a = Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  Quad q;
  q.texture = tex;
  q.content = content;
  const double texel = 1.0 / image->scale;
  // True when one texel covers one output pixel without rotation, skew or mirroring, as with an
  // image of scale 2 under a matrix that scales by 2. On the GPU draw() then samples nearest,
  // which keeps it sharp.
  q.exact =
      m.b == 0 && m.c == 0 && std::abs(m.a * texel - 1) < 1e-3 && std::abs(m.d * texel - 1) < 1e-3;
  // Top left, top right, bottom right, bottom left: copyEx() and the triangle indices in draw()
  // rely on this order.
  const double corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    const display::Point p = m.apply(corners[i][0], corners[i][1]);
    q.v[i].position = {float(p.x), float(p.y)};
    q.v[i].color = {Uint8(tintRgb >> 16), Uint8(tintRgb >> 8), Uint8(tintRgb), a};
    q.v[i].tex_coord = {float(corners[i][2]), float(corners[i][3])};
  }
  list.quads.push_back(q);
}

bool SdlCanvas::copyEx(const Quad& q) {
  // A quad without skew is a rotated (possibly mirrored) rectangle: SDL_RenderCopyEx draws it far
  // faster than triangles on the software renderer.
  const float ux = q.v[1].position.x - q.v[0].position.x,
              uy = q.v[1].position.y - q.v[0].position.y;
  const float vx = q.v[3].position.x - q.v[0].position.x,
              vy = q.v[3].position.y - q.v[0].position.y;
  const float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
  // Refuses collapsed and skewed quads, which draw() then renders as triangles. The dot product
  // divided by w * h is the cosine between the edges, so the limit allows about 0.06 degrees off
  // square.
  if (w <= 0 || h <= 0 || std::abs(ux * vx + uy * vy) > 1e-3f * w * h) return false;
  // SDL rotates around the rectangle's centre, so the unrotated rectangle is placed on the middle
  // of the quad's diagonal.
  const float cx = (q.v[0].position.x + q.v[2].position.x) / 2;
  const float cy = (q.v[0].position.y + q.v[2].position.y) / 2;
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  const double angle = std::atan2(uy, ux) * 180 / M_PI;
  // A negative cross product means the quad is mirrored. The angle follows the top edge, so a
  // left-to-right mirror comes out as a half turn plus a vertical flip.
  const SDL_RendererFlip flip = ux * vy - uy * vx < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  // Changing a texture's modulation makes the software renderer rebuild its blitter: only when
  // it differs.
  const SDL_Color c = q.v[0].color;
  // The quads made in this class have one colour on all four corners, so the first corner's serves
  // for the whole texture.
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(q.texture, &r, &g, &b);
  if (r != c.r || g != c.g || b != c.b) SDL_SetTextureColorMod(q.texture, c.r, c.g, c.b);
  SDL_GetTextureAlphaMod(q.texture, &a);
  if (a != c.a) SDL_SetTextureAlphaMod(q.texture, c.a);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(q.texture, &mode);
  if (mode != q.blend) SDL_SetTextureBlendMode(q.texture, q.blend);
  if (std::abs(angle) < 1e-3 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, q.texture, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, q.texture, nullptr, &dst, angle, nullptr, flip);
  return true;
}

void SdlCanvas::draw(const DrawList& list) {
  // Two triangles per quad that share the diagonal from corner 0 to corner 2.
  static constexpr int kCorner[6] = {0, 1, 2, 0, 2, 3};
  if (software_) {
    for (const Quad& q : list.quads) {
      if (copyEx(q)) continue;
      SDL_SetTextureBlendMode(q.texture, q.blend);
      SDL_RenderGeometry(renderer_, q.texture, q.v, 4, kCorner, 6);
    }
    return;
  }
  size_t i = 0;
  // Neighbouring quads with the same texture, blend mode and sampling go out in one call. Only
  // neighbours are joined, since reordering would change what covers what. The inner loop takes at
  // least the first quad, so the outer one always moves on.
  while (i < list.quads.size()) {
    const Quad& first = list.quads[i];
    vertices_.clear();
    indices_.clear();
    for (; i < list.quads.size() && list.quads[i].texture == first.texture &&
           list.quads[i].blend == first.blend && list.quads[i].exact == first.exact;
         ++i) {
      // Indices count from the batch's start: the second quad has base 4 and adds 4, 5, 6, 4, 6,
      // 7.
      const int base = int(vertices_.size());
      vertices_.insert(vertices_.end(), list.quads[i].v, list.quads[i].v + 4);
      for (int k : kCorner) indices_.push_back(base + k);
    }
    SDL_SetTextureBlendMode(first.texture, first.blend);
    // The scale mode stays with the texture, and the same texture can be drawn exact in one batch
    // and scaled in another, so each batch checks it.
    const SDL_ScaleMode wanted = first.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(first.texture, &mode);
    if (mode != wanted) SDL_SetTextureScaleMode(first.texture, wanted);
    SDL_RenderGeometry(renderer_, first.texture, vertices_.data(), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
  }
}

// Draws the part of the list inside rect on a transparent texture of that size, which the caller
// then owns. The previous render target is put back afterwards.
SDL_Texture* SdlCanvas::renderToLayer(const DrawList& list, const SDL_Rect& rect) {
  SDL_Texture* layer = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
  if (!layer) throw std::runtime_error(std::string("SDL render target failed: ") + SDL_GetError());
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, layer);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The shift is made on a copy, as the caller's list keeps its output positions. With rect.x at
  // 100, a vertex at 110 lands on 10.
  DrawList shifted = list;
  for (Quad& q : shifted.quads)
    for (SDL_Vertex& v : q.v) v.position.x -= float(rect.x), v.position.y -= float(rect.y);
  draw(shifted);
  SDL_SetRenderTarget(renderer_, previous);
  return layer;
}

// Returns the layer's pixels with straight alpha; the layer itself stays alive and is the caller's
// to destroy.
media::Image SdlCanvas::readLayer(SDL_Texture* layer, const SDL_Rect& rect) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, layer);
  media::Image image(rect.w, rect.h);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), rect.w * 4);
  SDL_SetRenderTarget(renderer_, previous);
  // Drawing straight-alpha quads on a transparent target leaves premultiplied colour.
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    const int a = image.pixels[i + 3];
    // Alpha 0 cannot be divided by, and at 255 the colour is already right.
    if (a == 0 || a == 255) continue;
    // Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap
    // keeps the result within a byte.
    for (int c = 0; c < 3; ++c)
      image.pixels[i + c] = uint8_t(std::min(255, (image.pixels[i + c] * 255 + a / 2) / a));
  }
  return image;
}

Quad SdlCanvas::quadAt(SDL_Texture* texture, const SDL_Rect& r, SDL_BlendMode blend,
                       uint64_t content) {
  Quad q;
  q.texture = texture;
  q.content = content;
  q.blend = blend;
  q.exact = true;  // layers are made at the size they are drawn
  const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.w), y1 = float(r.y + r.h);
  const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    q.v[i].position = {corners[i][0], corners[i][1]};
    q.v[i].color = {255, 255, 255, 255};
    q.v[i].tex_coord = {corners[i][2], corners[i][3]};
  }
  return q;
}

void SdlCanvas::addRect(DrawList& list, const display::Rect& rect, const display::Matrix& m,
                        uint32_t argb, double alpha) {
  if (!white_) {
    auto white = std::make_shared<media::Image>(1, 1);
    white->fill(0xFFFFFFFF);
    white_ = white;
  }
  // Stretches the unit square to the rectangle before m applies. The colour's alpha byte
  // multiplies alpha: 0x80 with an alpha of 0.5 gives about 0.25.
  const display::Matrix place = m * display::Matrix{rect.width, 0, 0, rect.height, rect.x, rect.y};
  addImage(list, white_, place, alpha * double(argb >> 24) / 255.0, 0, argb & 0xFFFFFF);
}

void SdlCanvas::addEllipse(DrawList& list, const display::Rect& rect, const display::Matrix& m,
                           uint32_t argb, double alpha) {
  if (!disc_) {
    // One white disc, stretched and tinted for every ellipse (the iris mask among them).
    constexpr int kSize = 512;
    auto disc = std::make_shared<media::Image>(kSize, kSize);
    // The radius is one pixel short of the edge, which leaves a margin around the disc inside its
    // image.
    media::fillCircle(*disc, kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 1, 0xFFFFFFFF);
    // A scale equal to the pixel size makes the disc one unit wide, so the matrix used for
    // rectangles fits it too.
    disc->scale = kSize;
    disc_ = disc;
  }
  const display::Matrix place = m * display::Matrix{rect.width, 0, 0, rect.height, rect.x, rect.y};
  addImage(list, disc_, place, alpha * double(argb >> 24) / 255.0, 0, argb & 0xFFFFFF);
}

void SdlCanvas::addGlowing(DrawList& out, const DrawList& list, const display::GlowFilter& glow,
                           float pixelsPerUnit, const void* key) {
  if (list.empty()) return;
  uint64_t print = list.fingerprint();
  for (const double v : {double(glow.color), glow.alpha, glow.blurX, glow.blurY, glow.strength,
                         double(glow.quality), double(glow.inner), double(glow.knockout)})
    print = mixValue(print, v);
  print = mixValue(print, pixelsPerUnit);
  // A key must stand for one object within a frame. A different list under the same key would
  // destroy the texture that the earlier quad points to.
  CachedLayer& cached = glows_[key];
  cached.used = true;
  if (!cached.texture || cached.print != print) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    // Cleared before the work below, which can throw, so that the entry never keeps a destroyed
    // texture.
    cached.texture = nullptr;
    cached.print = print;
    cached.serial = ++serial_;
    const SDL_Rect rect = list.bounds();
    // An empty or oversized layer adds nothing. Its entry stays without a texture, so the next
    // call tries again.
    if (rect.w <= 0 || rect.h <= 0 || rect.w > 8192 || rect.h > 8192) return;
    SDL_Texture* layer = renderToLayer(list, rect);
    media::Image drawn = readLayer(layer, rect);
    SDL_DestroyTexture(layer);
    drawn.scale = pixelsPerUnit;
    const media::Image glowing = media::applyGlow(drawn, glow);
    // The glow adds a margin around the drawing, taken as equal on all sides. Growing from 100 to
    // 120 pixels gives a pad of 10, and moving the rectangle back by it keeps the content in
    // place.
    const int pad = (glowing.width - drawn.width) / 2;
    cached.rect = {rect.x - pad, rect.y - pad, glowing.width, glowing.height};
    cached.texture = upload(glowing);
  }
  if (cached.texture)
    out.quads.push_back(quadAt(cached.texture, cached.rect, SDL_BLENDMODE_BLEND, cached.serial));
}

void SdlCanvas::addMasked(DrawList& out, const DrawList& content, const DrawList& mask,
                          const SDL_Rect& clip, const void* key) {
  // Only the area shared by content, mask and clip can show, so the layers are made no larger than
  // that.
  const SDL_Rect rect = intersect(intersect(content.bounds(), mask.bounds()), clip);
  if (rect.w <= 0 || rect.h <= 0) return;
  uint64_t print = mixValue(content.fingerprint(), mask.fingerprint());
  for (const int v : {rect.x, rect.y, rect.w, rect.h}) print = mixValue(print, v);
  CachedLayer* cached = nullptr;
  // With a key the result is kept between frames and reused while the print matches. Without one
  // it lives until endFrame().
  if (key) {
    cached = &masks_[key];
    cached->used = true;
    if (cached->texture && cached->print == print) {
      out.quads.push_back(quadAt(cached->texture, cached->rect, cached->blend, cached->serial));
      return;
    }
    if (cached->texture) SDL_DestroyTexture(cached->texture);
    cached->texture = nullptr;
  }
  SDL_Texture* layer = renderToLayer(content, rect);
  // Both layers cover the same rect, so their pixels line up one to one.
  SDL_Texture* maskLayer = renderToLayer(mask, rect);
  SDL_Texture* made = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (!software_) {
    // On the GPU: multiply the layer by the mask's alpha, then draw the premultiplied layer.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, layer);
    SDL_SetTextureBlendMode(maskLayer, multiplyAlpha_);
    SDL_RenderCopy(renderer_, maskLayer, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(maskLayer);
    // The content layer itself becomes the result, so only the mask's layer is destroyed.
    made = layer;
    blend = premultiplied_;
  } else {
    // The software renderer has no custom blend modes: combine on the CPU.
    media::Image pixels = readLayer(layer, rect);
    const media::Image maskPixels = readLayer(maskLayer, rect);
    SDL_DestroyTexture(layer);
    SDL_DestroyTexture(maskLayer);
    media::applyAlphaMask(pixels, maskPixels, 0, 0);
    // readLayer() returned straight alpha, so the ordinary blend mode chosen above is the right
    // one here.
    made = upload(pixels);
  }
  // A result without a key gets a new serial each time, so a picture that contains one is not
  // taken for unchanged.
  const uint64_t serial = ++serial_;
  if (cached) {
    *cached = {print, rect, made, blend, serial, true};
  } else {
    frameTextures_.push_back(made);
  }
  out.quads.push_back(quadAt(made, rect, blend, serial));
}

// Keeps the entries used since the last call and clears their mark; the others go, together with
// their textures. A layer therefore has to be asked for in each frame to survive.
void SdlCanvas::dropUnused(std::map<const void*, CachedLayer>& layers) {
  for (auto it = layers.begin(); it != layers.end();) {
    if (!it->second.used) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = layers.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

size_t SdlCanvas::textureCount() const {
  size_t n = textures_.size() + frameTextures_.size();
  // An entry can exist without a texture, for instance after an oversized glow, so each is
  // checked.
  for (const auto& [key, g] : glows_) n += g.texture != nullptr;
  for (const auto& [key, m] : masks_) n += m.texture != nullptr;
  return n;
}

// Counts four bytes per pixel for cached images and layers; textures that live for one frame are
// left out.
size_t SdlCanvas::textureBytes() const {
  size_t bytes = 0;
  for (const auto& [key, t] : textures_) bytes += t.bytes;
  auto layerBytes = [](const std::map<const void*, CachedLayer>& layers) {
    size_t sum = 0;
    for (const auto& [key, l] : layers)
      if (l.texture) sum += size_t(l.rect.w) * size_t(l.rect.h) * 4;
    return sum;
  };
  return bytes + layerBytes(glows_) + layerBytes(masks_);
}

// To be called once the frame's list has been painted or given up. Image textures go when their
// image has no owner left, glow and mask layers when this frame did not use them.
void SdlCanvas::endFrame() {
  for (SDL_Texture* t : frameTextures_) SDL_DestroyTexture(t);
  frameTextures_.clear();
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.image.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  dropUnused(glows_);
  dropUnused(masks_);
}

// Reads from the current render target, all of it when rect is null. Unlike readLayer(), it does
// not divide the colour by alpha.
media::Image SdlCanvas::readPixels(const SDL_Rect* rect) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (rect) w = rect->w, h = rect->h;
  media::Image image(w, h);
  SDL_RenderReadPixels(renderer_, rect, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4);
  return image;
}

}  // namespace engine::backend::sdl
