// One SVG symbol file: its geometry in SVG user units (the registration point is the origin of the
// user space) and rasterization with librsvg + cairo. Used by the runtime and by the build tool
// that writes the symbol manifest, so it depends on nothing but librsvg and cairo.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/media/image.h"

namespace engine::media {

/// A rectangle in SVG user units.
struct SvgRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

class SvgDocument {
 public:
  /// Loads and parses a file. Throws std::runtime_error naming the file when it is missing,
  /// unreadable, not SVG, or has no size (no viewBox and no width/height).
  static SvgDocument load(const std::string& path);
  /// Parses SVG text held in memory; `name` names it in errors.
  static SvgDocument parse(const std::string& data, const std::string& name);

  SvgDocument(SvgDocument&&) noexcept;
  SvgDocument& operator=(SvgDocument&&) noexcept;
  ~SvgDocument();

  /// The viewBox (or 0, 0, width, height when it has none).
  const SvgRect& viewBox() const { return viewBox_; }
  /// The drawn geometry (ink, strokes included) clipped to the viewBox; the viewBox if nothing is
  /// drawn.
  const SvgRect& bounds() const { return bounds_; }

  /// Rasterizes the symbol's bounds at `scale` pixels per unit. The image's origin is the bounds'
  /// top-left corner snapped outwards to whole pixels. Throws naming the file if cairo fails.
  Image rasterize(double scale) const;

 private:
  SvgDocument() = default;
  /// Rasterizes `area` (user units) at `scale`, its origin snapped outwards to whole pixels.
  Image rasterizeArea(const SvgRect& area, double scale) const;
  /// The box of the pixels a scale-1 raster of the viewBox draws.
  SvgRect opaqueBounds() const;
  struct Handle;
  std::unique_ptr<Handle> handle_;
  std::string name_;
  SvgRect viewBox_;
  SvgRect bounds_;
};

/// A start-up check of an art file that does not parse it: what is wrong when it is missing,
/// empty, not SVG or cut off before its closing "</svg>"; nullopt otherwise. Never throws.
std::optional<std::string> checkSvgFile(const std::string& path);

}  // namespace engine::media
