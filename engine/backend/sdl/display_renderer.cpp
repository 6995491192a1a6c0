/*
 * Walks the display tree once per build and turns it into a list of quads that paint sends to the
 * canvas. Masks are collected first; then add descends with the accumulated matrix and alpha, and
 * addSelf picks the method for each kind. Bitmap and text pictures are cached per object, art by
 * file and scale; what the walk uses is marked, and prune ends the build by dropping the rest.
 * Output size, stage matrix and mask set are members that build sets for the walk, so add relies
 * on build having run first.
 */
#include "engine/backend/sdl/display_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/symbol_library.h"
#include "engine/display/bitmap.h"
#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"

namespace engine::backend::sdl {

using display::DisplayObject;
using display::Kind;
using display::Matrix;

namespace {

// Output pixels per local unit along the larger axis of a transform.
float axisScale(const Matrix& m) {
  // The lengths of the transformed axes leave rotation out: a turn at scale 2 still gives 2.
  return float(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)));
}

}  // namespace

DisplayRenderer::DisplayRenderer(SdlCanvas& canvas, media::TextEngine& text,
                                 media::SvgRasterCache& art, const assets::SymbolLibrary& symbols)
    : canvas_(canvas), text_(text), art_(art), symbols_(symbols) {}

// Rounds up to the next half power of two, so pictures are reused while a scale changes a little
// and are seldom enlarged: 0.6 gives 0.707, 1.1 gives 1.414. The small offset keeps rounding noise
// such as 1.00001 at 1. Zero, negative and NaN scales take the lowest bucket, and above 8 art is
// stretched.
float DisplayRenderer::bucketScale(float scale) {
  if (!(scale > 0)) return 1.0f / 16;
  const float steps = std::ceil(std::log2(scale) * 2 - 1e-4f);
  return std::clamp(std::exp2(steps / 2), 1.0f / 16, 8.0f);
}

// Needs a pass of its own before drawing: a mask may stand earlier in the tree than the object
// using it, and add must already know to skip it there.
void DisplayRenderer::collectMasks(const DisplayObject& object) {
  if (object.mask()) masks_.insert(object.mask().get());
  if (object.isContainer())
    for (const auto& child : static_cast<const display::Container&>(object).children())
      collectMasks(*child);
}

DrawList DisplayRenderer::build(const DisplayObject& root, const Matrix& stageToOutput,
                                int outputWidth, int outputHeight) {
  stageToOutput_ = stageToOutput;
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  outputScale_ = axisScale(stageToOutput);
  masks_.clear();
  // Counts shapes left out of this list because their raster is still being made; above zero, the
  // list is incomplete.
  artPending_ = 0;
  collectMasks(root);
  DrawList list;
  list.quads.reserve(512);
  add(root, stageToOutput, 1.0, list, false);
  prune();
  return list;
}

void DisplayRenderer::render(const DisplayObject& root, const Matrix& stageToOutput,
                             int outputWidth, int outputHeight, uint32_t clearArgb) {
  paint(build(root, stageToOutput, outputWidth, outputHeight), clearArgb);
}

void DisplayRenderer::paint(const DrawList& list, uint32_t clearArgb) {
  SDL_Renderer* r = canvas_.renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  // Unpacks 0xAARRGGBB into SDL's order of red, green, blue, alpha: 0xFF5A3418 becomes 0x5A, 0x34,
  // 0x18, 0xFF.
  SDL_SetRenderDrawColor(r, Uint8(clearArgb >> 16), Uint8(clearArgb >> 8), Uint8(clearArgb),
                         Uint8(clearArgb >> 24));
  SDL_RenderClear(r);
  canvas_.draw(list);
}

void DisplayRenderer::add(const DisplayObject& object, const Matrix& parentToOutput, double alpha,
                          DrawList& out, bool asMask) {
  // A mask is drawn only into the mask layer of the object it masks, visible or not.
  if (!asMask && masks_.count(&object)) return;
  if (!asMask && !object.visible()) {
    prepareHidden(object, parentToOutput);
    return;
  }
  // For a mask the caller passes the complete matrix, so applying the object's own again would
  // move it twice.
  const Matrix m = asMask ? parentToOutput : parentToOutput * object.matrix();
  // Alpha multiplies down the tree: a child at 0.5 in a parent at 0.5 is drawn at 0.25. An object
  // that reaches zero is treated like a hidden one, unless it serves as a mask.
  const double a = alpha * std::clamp(object.alpha(), 0.0, 1.0);
  if (a <= 0 && !asMask) {
    prepareHidden(object, parentToOutput);
    return;
  }
  const bool glow = !object.filters().empty();
  const auto& mask = object.mask();
  if (!glow && !mask) {
    addSelf(object, m, a, out);
    return;
  }
  // Glow and mask act on the object and its children as a whole, so these are gathered in a list
  // of their own. The glow is added first, so the mask cuts the glow too.
  DrawList content;
  addSelf(object, m, a, content);
  if (glow) {
    DrawList glowing;
    for (const display::GlowFilter& f : object.filters()) {
      canvas_.addGlowing(glowing, content, f, outputScale_, &object);
      break;  // one glow per object, as the game uses it
    }
    content = std::move(glowing);
  }
  if (mask) {
    DrawList maskList;
    // The mask is placed from the stage, not from the parent of the object it masks. It starts at
    // alpha 1 because the content already carries the inherited alpha.
    add(*mask, stageToOutput_ * object.maskWorldMatrix(), 1.0, maskList, true);
    canvas_.addMasked(out, content, maskList, SDL_Rect{0, 0, outputWidth_, outputHeight_}, &object);
  } else {
    out.quads.insert(out.quads.end(), content.quads.begin(), content.quads.end());
  }
}

// Draws the object's own picture first and its children over it. Children are added with asMask
// false, so a mask's own visibility is ignored but a hidden child of it stays hidden.
void DisplayRenderer::addSelf(const DisplayObject& object, const Matrix& m, double alpha,
                              DrawList& out) {
  switch (object.kind()) {
    case Kind::Shape:
      addShape(object, m, alpha, out);
      break;
    case Kind::Bitmap:
      addBitmap(object, m, alpha, out);
      break;
    case Kind::TextField:
      addText(object, m, alpha, out);
      break;
    default:
      break;
  }
  if (object.isContainer())
    for (const auto& child : static_cast<const display::Container&>(object).children())
      add(*child, m, alpha, out, false);
}

void DisplayRenderer::addShape(const DisplayObject& object, const Matrix& m, double alpha,
                               DrawList& out) {
  const auto& shape = static_cast<const display::Shape&>(object);
  for (const display::ShapeFill& fill : shape.fills()) {
    if (fill.form == display::ShapeFill::Form::Rect)
      canvas_.addRect(out, fill.rect, m, fill.color, alpha);
    else
      canvas_.addEllipse(out, fill.rect, m, fill.color, alpha);
  }
  if (shape.symbol().empty()) return;
  const assets::Symbol* symbol = symbols_.find(shape.symbol());
  if (!symbol) {
    // insert reports true only for a new name, so the message appears once per symbol rather than
    // once per frame. The catch below shares the set.
    if (missingSymbols_.insert(shape.symbol()).second)
      log::debug("[Render] unknown symbol " + shape.symbol());
    return;
  }
  try {
    const float scale = bucketScale(axisScale(m));
    // Comes before the early return below, so a picture still being made is also kept through this
    // build's sweep.
    art_.keep(symbol->file, scale);
    std::shared_ptr<const media::Image> image = art_.find(symbol->file, scale);
    if (!image && artAhead_) {
      // Made on the worker; the frame waits for it rather than the loop's thread.
      art_.request(symbol->file, scale, true);
      ++artPending_;
      return;
    }
    // Without artAhead_ a missing raster is made right here, and the caller waits for it.
    if (!image) image = art_.get(symbol->file, scale);
    canvas_.addImage(out, image, m, alpha);
    if (artAhead_) art_.dropPixels(symbol->file, scale);  // the texture holds the picture now
  } catch (const std::exception& e) {
    // A broken file is reported once and then drawn as nothing.
    if (missingSymbols_.insert(shape.symbol()).second)
      log::debug(std::string("[Render] ") + e.what());
  }
}

// Looks after shape art only. The text and bitmap entries of hidden objects go unmarked, so prune
// drops them and they are made anew when the object shows again.
void DisplayRenderer::prepareHidden(const DisplayObject& object, const Matrix& parentToOutput) {
  // Hidden art (a step's items waiting to show, a screen behind the curtain) keeps its rasters
  // and has the missing ones made ahead, so showing it costs no frame.
  const Matrix m = parentToOutput * object.matrix();
  if (object.kind() == Kind::Shape) {
    const auto& shape = static_cast<const display::Shape&>(object);
    if (const assets::Symbol* symbol =
            shape.symbol().empty() ? nullptr : symbols_.find(shape.symbol())) {
      const float scale = bucketScale(axisScale(m));
      art_.keep(symbol->file, scale);
      if (artAhead_) art_.request(symbol->file, scale);
    }
  }
  if (object.isContainer())
    for (const auto& child : static_cast<const display::Container&>(object).children())
      prepareHidden(*child, m);
}

void DisplayRenderer::addBitmap(const DisplayObject& object, const Matrix& m, double alpha,
                                DrawList& out) {
  const auto& bitmap = static_cast<const display::Bitmap&>(object);
  if (bitmap.pixelWidth() <= 0 || bitmap.pixelHeight() <= 0) return;
  BitmapCache& cache = bitmaps_[&object];
  cache.used = true;
  // The cache is keyed by address, and a new object can get the address of a destroyed one. The
  // weak owner tells them apart: for a dead owner lock() gives null, which never equals &object.
  if (cache.owner.lock().get() != &object || !cache.image ||
      cache.image->width != bitmap.pixelWidth() || cache.image->height != bitmap.pixelHeight()) {
    cache.owner = object.weak_from_this();
    cache.image = std::make_shared<media::Image>(bitmap.pixelWidth(), bitmap.pixelHeight());
    // All bits set differs from an ordinary version count, so the new image gets its pixels copied
    // just below.
    cache.version = ~uint64_t(0);
  }
  if (cache.version != bitmap.version()) {
    if (bitmap.pixels().size() == cache.image->pixels.size())
      std::memcpy(cache.image->pixels.data(), bitmap.pixels().data(), bitmap.pixels().size());
    cache.version = bitmap.version();
    // The image pointer stays the same when pixels change, so this count goes to the canvas along
    // with it.
    ++cache.uploads;
  }
  canvas_.addImage(out, cache.image, m, alpha, cache.uploads);
}

void DisplayRenderer::addText(const DisplayObject& object, const Matrix& m, double alpha,
                              DrawList& out) {
  const auto& field = static_cast<const display::TextField&>(object);
  if (field.text().empty() && field.htmlText().empty()) return;
  const float scale = bucketScale(axisScale(m));
  // The band of the box that lies on the output, in box units, in steps of 512 so that scrolling
  // a tall field renders again only when it crosses a step.
  const Matrix inverse = m.inverted();
  const display::Rect onOutput =
      inverse.applyBounds({0, 0, double(outputWidth_), double(outputHeight_)});
  const float boxH = float(field.fieldHeight());
  float top = 0, bottom = boxH;
  // Lower fields are rendered whole. For a field 15000 units high at y = -2500, with an unscaled
  // output 768 high, units 2500 to 3268 are on the output, and the band becomes 2048 to 3584.
  if (boxH > 1024) {
    top = std::clamp(float(std::floor(onOutput.y / 512) * 512), 0.0f, boxH);
    bottom = std::clamp(float(std::ceil(onOutput.bottom() / 512) * 512), top, boxH);
  }
  // A tall field far enough off the output has both ends clamped to the same value, and a field
  // without height stops here too.
  if (bottom <= top) return;
  const display::TextFormat& f = field.format();
  // Whatever changes the rendered picture must be part of this key, or an outdated picture stays
  // in use. Alpha is left out because it is applied when drawing; position counts only through the
  // band, and scale only through its bucket.
  std::string signature =
      field.isHtml() ? "H" + field.styleSheet() + '|' + field.htmlText() : "T" + field.text();
  signature += '|' + f.font + '|' + std::to_string(f.size) + '|' + std::to_string(f.bold) + '|' +
               std::to_string(f.color) + '|' + std::to_string(int(f.align)) + '|' +
               std::to_string(f.leading) + '|' + std::to_string(field.fieldWidth()) + '|' +
               std::to_string(boxH) + '|' + std::to_string(field.multiline()) +
               std::to_string(field.wordWrap()) + '|' + std::to_string(scale) + '|' +
               std::to_string(top) + '|' + std::to_string(bottom);
  TextCache& cache = texts_[&object];
  cache.used = true;
  // A failed render leaves no image, so it is tried again in the next build.
  if (cache.owner.lock().get() != &object || cache.signature != signature || !cache.image) {
    cache.owner = object.weak_from_this();
    cache.signature = std::move(signature);
    // Plain text is drawn on the lines the field measured, so what shows and what textWidth,
    // textHeight and numLines report always agree.
    media::RichLayout laid;
    if (field.isHtml()) {
      laid = text_.layoutHtmlRich(field.htmlText(), f, field.wrapWidth(), field.styleSheet());
    } else {
      std::string lines;
      const auto& measured = field.metrics().lines;
      for (size_t i = 0; i < measured.size(); ++i) lines += (i ? "\n" : "") + measured[i].text;
      laid = text_.layoutPlain(lines, f, 0);
    }
    media::TextRenderOptions options;
    options.boxWidth = float(field.fieldWidth());
    options.boxHeight = boxH;
    options.visibleTop = top;
    options.visibleBottom = bottom;
    if (f.font == "caption" && !field.isHtml()) {
      // Captions read on any art: a soft outline in the opposite tone of the text.
      const uint32_t rgb = f.color & 0xFFFFFF;
      // The weights add up to 10, so the sum runs from 0 to 2550 and 1275 is the middle. Text
      // colour 0x5A3418 gives 270 + 312 + 24 = 606 and gets the white outline.
      const int luma = int((rgb >> 16) & 0xFF) * 3 + int((rgb >> 8) & 0xFF) * 6 + int(rgb & 0xFF);
      options.outlineColor = luma > 1275 ? 0xB0402010 : 0xB0FFFFFF;
      // One unit at least: size 13 gives 1, size 48 about 3.4.
      options.outlineWidth = std::max(1.0f, f.size / 14);
    }
    try {
      cache.image = std::make_shared<media::Image>(text_.render(laid, scale, options));
    } catch (const std::exception& e) {
      log::debug(std::string("[Render] text: ") + e.what());
      cache.image.reset();
    }
  }
  if (cache.image && !cache.image->empty()) {
    // Changed text gets a new image object, so no upload count is needed here, unlike in
    // addBitmap.
    canvas_.addImage(out, cache.image, m, alpha);
    // In the window the texture holds the picture now: one copy of it.
    if (artAhead_ && !cache.image->pixels.empty()) std::vector<uint8_t>().swap(cache.image->pixels);
  }
}

// Erases entries the walk did not mark and clears the mark on the others for the next build. It
// must run exactly once after each walk: a second run would find no marks and empty both maps.
void DisplayRenderer::prune() {
  art_.sweep();
  for (auto it = bitmaps_.begin(); it != bitmaps_.end();)
    if (!it->second.used)
      it = bitmaps_.erase(it);
    else
      it++->second.used = false;
  for (auto it = texts_.begin(); it != texts_.end();)
    if (!it->second.used)
      it = texts_.erase(it);
    else
      it++->second.used = false;
}

}  // namespace engine::backend::sdl
