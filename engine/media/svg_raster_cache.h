// Rasterized SVG symbols, made once per (file, scale) and kept, so nothing is rasterized per frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/media/image.h"
#include "engine/media/svg_document.h"

namespace engine::media {

class SvgRasterCache {
 public:
  /// Files are named relative to `assetDir` ("art/shell/title_bg.svg"), or by absolute path.
  explicit SvgRasterCache(std::string assetDir) : assetDir_(std::move(assetDir)) {}

  /// The file rasterized at `scale` pixels per unit (rounded to 1/64, so a resize does not fill
  /// the cache with near-equal copies). Throws std::runtime_error naming the file when it is
  /// missing or broken.
  std::shared_ptr<const Image> get(const std::string& file, float scale);

  /// The parsed document of a file (its bounds), parsed once.
  const SvgDocument& document(const std::string& file);

  /// Drops every image (e.g. when the window's scale changes); documents stay.
  void clearImages() { images_.clear(); }
  size_t imageCount() const { return images_.size(); }

 private:
  std::string assetDir_;
  std::map<std::string, SvgDocument> documents_;
  std::map<std::pair<std::string, int>, std::shared_ptr<const Image>> images_;
};

}  // namespace engine::media
