#include "engine/media/svg_raster_cache.h"

#include <cmath>

namespace engine::media {

const SvgDocument& SvgRasterCache::document(const std::string& file) {
  auto it = documents_.find(file);
  if (it == documents_.end())
    it = documents_
             .emplace(file,
                      SvgDocument::load(file.rfind('/', 0) == 0 ? file : assetDir_ + "/" + file))
             .first;
  return it->second;
}

std::shared_ptr<const Image> SvgRasterCache::get(const std::string& file, float scale) {
  const int key = std::max(1, int(std::lround(scale * 64)));
  auto it = images_.find({file, key});
  if (it != images_.end()) return it->second;
  auto image = std::make_shared<const Image>(document(file).rasterize(key / 64.0));
  images_.emplace(std::make_pair(file, key), image);
  return image;
}

}  // namespace engine::media
