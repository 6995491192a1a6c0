// GoogleTest fixture around the headless driver: a runtime on the virtual clock, the log recorded
// in memory, the build's assets loaded on request. Game tests derive from it:
//
//   class ShellTest : public engine::backend::HeadlessTest {};
//   TEST_F(ShellTest, TitleAfterPreloader) {
//     loadAssets();
//     start("Mainclass");
//     run("wait 5000\nexpect root.label == startpage");
//     EXPECT_TRUE(log.contains("\"ev\":\"frame\""));
//   }
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/headless.h"
#include "engine/display/stage.h"

namespace engine::backend {

class HeadlessTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  LogRecorder log{rt};
  HeadlessDriver driver{rt};

  /// Loads symbols and clips of the build's asset folder; fails the test on errors.
  void loadAssets(const std::string& dir = defaultAssetDir()) {
    auto errors = engine::loadAssets(rt, dir);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }
  /// Makes the object called `name` and puts it on the stage as the root.
  std::shared_ptr<engine::display::DisplayObject> start(std::string_view name) {
    auto root = rt.create(name);
    if (!root) {
      ADD_FAILURE() << "nothing is called " << name;
      return nullptr;
    }
    rt.stage().addChild(root);
    return root;
  }
  /// Runs script lines; a bad line or a failed expectation fails the test with the log's tail.
  void run(std::string_view script) {
    ScriptResult r = driver.runScript(script, "test script");
    if (r.error) ADD_FAILURE() << *r.error << tail();
    if (r.expectationsFailed)
      ADD_FAILURE() << r.expectationsFailed << " expectation(s) failed" << tail();
  }
  std::string tail(size_t n = 20) const {
    std::string out = "\nlast log lines:\n";
    const auto& lines = log.lines();
    for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i)
      out += lines[i] + "\n";
    return out;
  }
  static std::string defaultAssetDir() {
#ifdef COOKING_ASSET_DIR
    return COOKING_ASSET_DIR;
#else
    return "assets";
#endif
  }
};

}  // namespace engine::backend
