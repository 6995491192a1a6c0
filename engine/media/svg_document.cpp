/*
 * Turns SVG text into a measured document and then into straight-alpha pixels. Loading reads the
 * file and hands its text to parsing, which settles the viewBox first, since both the measuring
 * and the rendering use it as viewport. The bounds come from librsvg's ink box or, for art where
 * that box is unreliable, from a trial raster at scale 1. Rasterizing later draws just those
 * bounds. The file check at the end is independent of this path and looks only at the bytes at
 * both ends.
 */
#include "engine/media/svg_document.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::media {

// Owns one reference to the librsvg handle. Since the document holds it by unique_ptr, the
// reference is also released when parsing throws halfway.
struct SvgDocument::Handle {
  RsvgHandle* rsvg = nullptr;
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

namespace {

// Takes ownership of the error and frees it, so the caller must not use it again; a null error
// gives "unknown error".
std::string takeError(GError* error) {
  std::string message = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

}  // namespace

// These are defaulted here rather than in the header because unique_ptr needs the complete Handle
// type to destroy it.
SvgDocument::SvgDocument(SvgDocument&&) noexcept = default;
SvgDocument& SvgDocument::operator=(SvgDocument&&) noexcept = default;
SvgDocument::~SvgDocument() = default;

SvgDocument SvgDocument::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("SVG file not found: " + path);
  std::stringstream data;
  data << in.rdbuf();
  return parse(data.str(), path);
}

SvgDocument SvgDocument::parse(const std::string& data, const std::string& name) {
  SvgDocument doc;
  doc.name_ = name;
  doc.handle_ = std::make_unique<Handle>();
  GError* error = nullptr;
  // No base file: an SVG may not pull in other files or URLs.
  doc.handle_->rsvg =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &error);
  if (!doc.handle_->rsvg) throw std::runtime_error("broken SVG " + name + ": " + takeError(error));

  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(doc.handle_->rsvg, &hasWidth, &width, &hasHeight, &height,
                                       &hasViewBox, &viewBox);
  if (hasViewBox) {
    doc.viewBox_ = {viewBox.x, viewBox.y, viewBox.width, viewBox.height};
  } else {
    gdouble w = 0, h = 0;
    // This fails when the size cannot be turned into pixels, as with percentages, which need an
    // outer viewport to refer to.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(doc.handle_->rsvg, &w, &h))
      throw std::runtime_error("SVG " + name + " has neither a viewBox nor a width and height");
    doc.viewBox_ = {0, 0, w, h};
  }
  // Written as negated comparisons so that a NaN size is refused along with zero and negative
  // ones.
  if (!(doc.viewBox_.width > 0) || !(doc.viewBox_.height > 0))
    throw std::runtime_error("SVG " + name + " has an empty viewBox");

  // The geometry in user units: the viewport equals the viewBox, so no scaling applies.
  const RsvgRectangle viewport{doc.viewBox_.x, doc.viewBox_.y, doc.viewBox_.width,
                               doc.viewBox_.height};
  RsvgRectangle ink{}, logical{};
  if (!rsvg_handle_get_geometry_for_layer(doc.handle_->rsvg, nullptr, &viewport, &ink, &logical,
                                          &error))
    throw std::runtime_error("broken SVG " + name + ": " + takeError(error));
  // The library's ink measure misplaces masked and clipped groups (a user-space mask at negative
  // coordinates shifts the box by its own corner), which would crop the art when it is
  // rasterized. Such art is measured from its own pixels instead.
  if (data.find("<mask") != std::string::npos || data.find("<clipPath") != std::string::npos) {
    // The viewBox and handle must be set by now, because the measuring raster uses both.
    doc.bounds_ = doc.opaqueBounds();
    return doc;
  }
  // Intersects the ink with the viewBox: ink from -5 to 15 over a viewBox from 0 to 10 gives x0 =
  // 0, x1 = 10. Ink that is empty or wholly outside falls back to the viewBox.
  const double x0 = std::max(ink.x, viewport.x), y0 = std::max(ink.y, viewport.y);
  const double x1 = std::min(ink.x + ink.width, viewport.x + viewport.width);
  const double y1 = std::min(ink.y + ink.height, viewport.y + viewport.height);
  if (ink.width > 0 && ink.height > 0 && x1 > x0 && y1 > y0)
    doc.bounds_ = {x0, y0, x1 - x0, y1 - y0};
  else
    doc.bounds_ = doc.viewBox_;
  // It also shifts some half-transparent shapes (a glow around a burner lost its left part):
  // where the pixels reach more than a unit past its measure, the pixels are measured instead.
  if (data.find("opacity") != std::string::npos) {
    const SvgRect measured = doc.bounds_;
    const SvgRect drawn = doc.opaqueBounds();
    // Pixel boxes are rounded outwards, so a small excess is normal: ink from 2.3 to 7.6 covers
    // pixels 2 to 8, which is 0.3 and 0.4 wider and keeps the finer measure.
    constexpr double kSlack = 1;
    const bool cropped = drawn.x < measured.x - kSlack || drawn.y < measured.y - kSlack ||
                         drawn.x + drawn.width > measured.x + measured.width + kSlack ||
                         drawn.y + drawn.height > measured.y + measured.height + kSlack;
    doc.bounds_ = cropped ? drawn : measured;
  }
  return doc;
}

Image SvgDocument::rasterize(double scale) const {
  return rasterizeArea(bounds_, scale);
}

Image SvgDocument::rasterizeArea(const SvgRect& area, double scale) const {
  // Both edges are snapped outwards before subtracting, so partly covered pixels stay in. With x =
  // -1.2, width 3 and scale 2, the edges -2.4 and 3.6 become -3 and 4, 7 pixels.
  const double left = std::floor(area.x * scale), top = std::floor(area.y * scale);
  const int width = std::max(1, int(std::ceil((area.x + area.width) * scale) - left));
  const int height = std::max(1, int(std::ceil((area.y + area.height) * scale) - top));
  if (width > 16384 || height > 16384)
    throw std::runtime_error("SVG " + name_ + " is too large to rasterize at this scale");

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Cairo applies the later call to the coordinates first: a point is scaled, then shifted by
  // whole pixels. In the example above, -1.2 becomes -2.4 and lands at 0.6. Swapping the calls
  // would scale the shift too.
  cairo_translate(cr, -left, -top);
  cairo_scale(cr, scale, scale);
  const RsvgRectangle viewport{viewBox_.x, viewBox_.y, viewBox_.width, viewBox_.height};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &error);
  cairo_destroy(cr);
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  if (!ok || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("cannot render SVG " + name_ + ": " + takeError(error));
  }

  // Cairo's premultiplied native-endian ARGB to straight RGBA bytes.
  Image image(width, height);
  // The origin goes back to user units, so -3 at scale 2 is stored as -1.5.
  image.originX = float(left / scale);
  image.originY = float(top / scale);
  image.scale = float(scale);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint8_t* d = image.at(x, y);
      // Skipping fully transparent pixels also keeps the divisions below from dividing by zero.
      if (a == 0) continue;
      // Undoes the premultiplication, with a / 2 added to round to nearest: colour 64 at alpha 128
      // gives (16320 + 64) / 128 = 128. The cap keeps a colour above its alpha from wrapping in
      // the byte.
      d[0] = uint8_t(std::min<uint32_t>(255, (((p >> 16) & 0xFF) * 255 + a / 2) / a));
      d[1] = uint8_t(std::min<uint32_t>(255, (((p >> 8) & 0xFF) * 255 + a / 2) / a));
      d[2] = uint8_t(std::min<uint32_t>(255, ((p & 0xFF) * 255 + a / 2) / a));
      d[3] = uint8_t(a);
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

// At scale 1 a pixel equals one user unit, so pixel indices add directly to the image origin. Any
// non-zero alpha counts as drawn, and x1 still at -1 means that nothing was.
SvgRect SvgDocument::opaqueBounds() const {
  const Image image = rasterizeArea(viewBox_, 1);
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y)[3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return viewBox_;
  // Whole pixels outwards, kept inside the viewBox.
  const double left = std::max(viewBox_.x, double(image.originX) + x0);
  const double top = std::max(viewBox_.y, double(image.originY) + y0);
  // The + 1 takes in the last pixel itself: with origin -3 and drawn columns 2 to 5, the box runs
  // from -1 to 3, 4 units wide.
  const double right = std::min(viewBox_.x + viewBox_.width, double(image.originX) + x1 + 1);
  const double bottom = std::min(viewBox_.y + viewBox_.height, double(image.originY) + y1 + 1);
  return {left, top, right - left, bottom - top};
}

std::optional<std::string> checkSvgFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::string("missing");
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::string("cannot be read");
  if (size == 0) return std::string("empty file");
  std::ifstream in(path, std::ios::binary);
  // The head holds the root element, the tail its end tag: both are read, not the middle.
  constexpr std::streamoff kPart = 4096;
  std::string head(size_t(std::min<std::uintmax_t>(size, kPart)), '\0');
  in.read(head.data(), std::streamsize(head.size()));
  std::string tail(size_t(std::min<std::uintmax_t>(size, kPart)), '\0');
  // For files up to kPart bytes this seeks back to 0 and both parts hold the whole file. A failed
  // read of the head leaves the stream failed, so the one test below covers both reads.
  in.seekg(std::streamoff(size) - std::streamoff(tail.size()));
  in.read(tail.data(), std::streamsize(tail.size()));
  if (!in) return std::string("cannot be read");
  if (head.find("<svg") == std::string::npos) return std::string("not an SVG file");
  // Trailing blanks and line ends are allowed. `last` is the index of the final ">", which must be
  // at least 5 for the six characters of the end tag to fit before it.
  const size_t last = tail.find_last_not_of(" \t\r\n");
  if (last == std::string::npos || last < 5 || tail.compare(last - 5, 6, "</svg>") != 0) {
    return std::string("cut off: it does not end in </svg>");
  }
  return std::nullopt;
}

}  // namespace engine::media
