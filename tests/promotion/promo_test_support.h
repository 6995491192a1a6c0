// Shared pieces of the promotion tests: a storage root of their own, a debug-line recorder and
// the names of the fake server's modes in test names.
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/storage.h"
#include "fake_promo_server.h"

namespace promo_server {

/// A mode as GoogleTest prints it (and as cooking::test::CaseName names its cases).
inline void PrintTo(Mode mode, std::ostream* os) {
  static const char* const kNames[] = {"Normal",    "NotJson",     "Refused",      "TotalTooLarge",
                                       "StringIds", "WrongTypes",  "BadFileNames", "FileUrls",
                                       "Stall",     "ServerError", "Hostile"};
  const auto i = size_t(mode);
  *os << (i < std::size(kNames) ? kNames[i] : "mode " + std::to_string(i));
}

}  // namespace promo_server

namespace promo_test {

/// A fresh folder under the system's temp folder, holding the game's storage places and
/// key-value objects for one test; removed at the end.
class TempStorage {
 public:
  TempStorage() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("promotion-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(root_));
    engine::platform::KeyValueObject::dropCachedObjects();
  }
  ~TempStorage() {
    engine::platform::KeyValueObject::dropCachedObjects();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

  /// Every regular file under the root, relative to it, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
      if (e.is_regular_file()) out.push_back(e.path().lexically_relative(root_).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path root_;
};

/// Records debug lines while installed.
class LogRecorder : public engine::log::Sink {
 public:
  LogRecorder() { engine::log::setSink(this); }
  ~LogRecorder() override { engine::log::setSink(nullptr); }
  void debugLine(std::string_view line) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  }
  void eventLine(std::string_view json) override {
    std::lock_guard lock(mutex_);
    events_.emplace_back(json);
  }
  /// Number of debug lines that contain `part`.
  size_t count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
  bool has(std::string_view part) const { return count(part) > 0; }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    events_.clear();
  }
  /// Every debug and event line, for checks that something never appears.
  std::vector<std::string> all() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out = lines_;
    out.insert(out.end(), events_.begin(), events_.end());
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> events_;
};

}  // namespace promo_test
