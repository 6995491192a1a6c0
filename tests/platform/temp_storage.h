// Points the storage of one test at a fresh folder and removes it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/key_value_object.h"
#include "engine/platform/storage.h"

namespace cooking::test {

class TempStorage {
 public:
  TempStorage() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of the same test in other build folders apart.
    std::string leaf = "storage-" + std::to_string(::getpid()) + "-" +
                       std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : leaf) {
      if (c == '/') c = '_';
    }
    root_ = std::filesystem::path(::testing::TempDir()) / leaf;
    std::filesystem::remove_all(root_);
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(root_));
    engine::platform::KeyValueObject::dropCachedObjects();
  }
  ~TempStorage() {
    engine::platform::setBeforeRenameHook(nullptr);
    engine::platform::KeyValueObject::dropCachedObjects();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace cooking::test
