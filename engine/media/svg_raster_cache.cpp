#include "engine/media/svg_raster_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::media {

SvgRasterCache::SvgRasterCache(std::string assetDir) : assetDir_(std::move(assetDir)) {
#ifdef __GLIBC__
  // Rasters are large, short-lived on the CPU and made on several threads. A fixed threshold
  // keeps every one of them in its own mapping, returned to the system when freed; glibc's
  // default raises the threshold after the first frees and keeps them in per-thread heaps
  // that do not shrink.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

SvgRasterCache::~SvgRasterCache() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

SvgRasterCache::Key SvgRasterCache::keyOf(const std::string& file, float scale) {
  return {file, std::max(1, int(std::lround(scale * 64)))};
}

std::string SvgRasterCache::pathOf(const std::string& file) const {
  return file.rfind('/', 0) == 0 ? file : assetDir_ + "/" + file;
}

const SvgDocument& SvgRasterCache::document(const std::string& file) {
  auto it = documents_.find(file);
  if (it == documents_.end()) it = documents_.emplace(file, SvgDocument::load(pathOf(file))).first;
  return it->second;
}

std::shared_ptr<const Image> SvgRasterCache::find(const std::string& file, float scale) {
  const Key key = keyOf(file, scale);
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  std::lock_guard lock(mutex_);
  if (auto it = finished_.find(key); it != finished_.end()) {
    auto image = it->second;
    finished_.erase(it);
    images_.emplace(key, image);
    return image;
  }
  if (auto it = failed_.find(key); it != failed_.end()) {
    const std::string why = it->second;
    failed_.erase(it);
    throw std::runtime_error(why);
  }
  return nullptr;
}

std::shared_ptr<const Image> SvgRasterCache::get(const std::string& file, float scale) {
  if (auto ready = find(file, scale)) return ready;
  const Key key = keyOf(file, scale);
  {
    // The worker is on it (or about to be): wait for it instead of making it twice.
    std::unique_lock lock(mutex_);
    if (queued_.erase(key)) queue_.erase(std::find(queue_.begin(), queue_.end(), key));
    done_.wait(lock, [&] { return !working_.count(key); });
  }
  if (auto ready = find(file, scale)) return ready;
  auto image = std::make_shared<Image>(document(file).rasterize(key.second / 64.0));
  {
    std::lock_guard lock(mutex_);
    ++rasters_;
  }
  images_.emplace(key, image);
  return image;
}

void SvgRasterCache::request(const std::string& file, float scale, bool urgent) {
  const Key key = keyOf(file, scale);
  if (images_.count(key)) return;
  {
    std::lock_guard lock(mutex_);
    if (urgent && queued_.count(key)) {
      // Move it to the front.
      queue_.erase(std::find(queue_.begin(), queue_.end(), key));
      queue_.push_front(key);
      return;
    }
    if (queued_.count(key) || working_.count(key) || finished_.count(key) || failed_.count(key))
      return;
    queued_.insert(key);
    if (urgent)
      queue_.push_front(key);
    else
      queue_.push_back(key);
    // One worker: more make a new screen's art sooner but each keeps a heap of its own that
    // does not shrink, which costs more memory than a phone should give.
    if (workers_.empty()) workers_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void SvgRasterCache::work() {
  // The worker parses its own documents: a parsed file is only ever used by one thread.
  std::map<std::string, SvgDocument> documents;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    const Key key = queue_.front();
    queue_.pop_front();
    queued_.erase(key);
    working_.insert(key);
    lock.unlock();
    std::shared_ptr<Image> image;
    std::string error;
    try {
      auto it = documents.find(key.first);
      if (it == documents.end())
        it = documents.emplace(key.first, SvgDocument::load(pathOf(key.first))).first;
      image = std::make_shared<Image>(it->second.rasterize(key.second / 64.0));
    } catch (const std::exception& e) {
      error = e.what();
    }
    lock.lock();
    working_.erase(key);
    if (image) {
      finished_.emplace(key, std::move(image));
      ++rasters_;
    } else {
      failed_.emplace(key, error);
    }
    done_.notify_all();
  }
}

void SvgRasterCache::keep(const std::string& file, float scale) {
  kept_.insert(keyOf(file, scale));
}

void SvgRasterCache::sweep() {
  {
    // What the worker made ahead joins the cache if its object is still there.
    std::lock_guard lock(mutex_);
    for (auto& [key, image] : finished_)
      if (kept_.count(key)) images_.emplace(key, std::move(image));
    finished_.clear();
  }
  for (auto it = images_.begin(); it != images_.end();)
    it = kept_.count(it->first) ? std::next(it) : images_.erase(it);
  kept_.clear();
}

void SvgRasterCache::dropPixels(const std::string& file, float scale) {
  auto it = images_.find(keyOf(file, scale));
  if (it == images_.end() || it->second->pixels.empty()) return;
  std::vector<uint8_t>().swap(it->second->pixels);
}

void SvgRasterCache::clearImages() {
  images_.clear();
  kept_.clear();
  std::lock_guard lock(mutex_);
  finished_.clear();
}

size_t SvgRasterCache::imageCount() const {
  return images_.size();
}

size_t SvgRasterCache::rasterCount() const {
  std::lock_guard lock(mutex_);
  return rasters_;
}

size_t SvgRasterCache::pendingCount() const {
  std::lock_guard lock(mutex_);
  return queued_.size() + working_.size();
}

}  // namespace engine::media
