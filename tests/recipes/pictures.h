// Pictures of a recipe's steps at their main moments, drawn by the real renderer on the
// offscreen driver, for people to look at: written only when the environment variable
// `kVariable` names a folder, skipped otherwise.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_backend.h"

namespace recipe_test {

template <class Fixture, const char* kVariable>
class PicturesOf : public Fixture {
 protected:
  void SetUp() override {
    const char* dir = std::getenv(kVariable);
    if (!dir || !*dir) GTEST_SKIP() << kVariable << " not set";
    out = dir;
    std::filesystem::create_directories(out);
    Fixture::SetUp();
  }
  /// Writes the stage as it is now to `<out>/<name>.png`.
  void shot(const std::string& name) {
    if (!writer)
      writer = std::make_unique<engine::backend::sdl::ScreenshotWriter>(out, COOKING_ASSET_DIR);
    EXPECT_TRUE(std::filesystem::exists(writer->write(this->rt, name)));
  }
  std::string out;
  std::unique_ptr<engine::backend::sdl::ScreenshotWriter> writer;
};

}  // namespace recipe_test
