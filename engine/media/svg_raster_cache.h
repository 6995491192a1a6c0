// Rasterized SVG symbols, made once per (file, scale) and kept while they are in use, so nothing
// is rasterized per frame. Rasters can be made ahead on worker threads (request()), so that no
// frame on the loop's thread waits for art; get() makes one at once when it is needed now.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/media/image.h"
#include "engine/media/svg_document.h"

namespace engine::media {

class SvgRasterCache {
 public:
  /// Files are named relative to `assetDir` ("art/shell/title_bg.svg"), or by absolute path.
  explicit SvgRasterCache(std::string assetDir);
  ~SvgRasterCache();
  SvgRasterCache(const SvgRasterCache&) = delete;
  SvgRasterCache& operator=(const SvgRasterCache&) = delete;

  /// The file rasterized at `scale` pixels per unit (rounded to 1/64, so a resize does not fill
  /// the cache with near-equal copies), made now if it is not there yet (waiting for the worker
  /// when it is making it). Throws std::runtime_error naming the file when it is missing or
  /// broken.
  std::shared_ptr<const Image> get(const std::string& file, float scale);
  /// The raster if it is ready, else nullptr. Throws like get() when the worker failed on it.
  std::shared_ptr<const Image> find(const std::string& file, float scale);
  /// Asks the worker thread to make the raster ahead of its first use; `urgent` ones (art a
  /// frame is waiting for) go before those made ahead of time.
  void request(const std::string& file, float scale, bool urgent = false);

  /// The parsed document of a file (its bounds), parsed once.
  const SvgDocument& document(const std::string& file);

  /// Marks a raster as used this round; sweep() drops the ones not marked since the last sweep
  /// (art whose objects left the stage).
  void keep(const std::string& file, float scale);
  void sweep();
  /// Frees the CPU pixels of a raster whose texture holds them now (one copy of each picture).
  void dropPixels(const std::string& file, float scale);

  /// Drops every image (e.g. when the renderer lost its textures); documents stay.
  void clearImages();
  size_t imageCount() const;
  /// Rasters made since the start (on either thread).
  size_t rasterCount() const;
  /// Rasters requested that the worker has not finished yet.
  size_t pendingCount() const;

 private:
  using Key = std::pair<std::string, int>;
  static Key keyOf(const std::string& file, float scale);
  std::string pathOf(const std::string& file) const;
  void work();

  std::string assetDir_;
  std::map<std::string, SvgDocument> documents_;  ///< the loop thread's own
  std::map<Key, std::shared_ptr<Image>> images_;
  std::set<Key> kept_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  ///< the worker: a job or the end
  std::condition_variable done_;  ///< the loop thread: a job finished
  std::deque<Key> queue_;         ///< requested, not yet taken by the worker, in order
  std::set<Key> queued_;          ///< the same, to look up
  std::set<Key> working_;         ///< being made by the worker
  std::map<Key, std::shared_ptr<Image>> finished_;
  std::map<Key, std::string> failed_;
  size_t rasters_ = 0;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::media
