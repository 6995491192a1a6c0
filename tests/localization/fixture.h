// A headless world for localization tests: a runtime, storage in a fresh temporary folder, a
// fixed device language and screen, and text measured by a simple deterministic layout.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/display/text_layout.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/storage.h"
#include "engine/runtime/runtime.h"
#include "game/localization/localization.h"
#include "game/localization/utf8.h"
#include "tests/engine/log_capture.h"
#include "tests/platform/temp_storage.h"

namespace game::localization::testing {

/// Every code point advances 0.6 x size; a line is 1.2 x size high; '\n' breaks lines.
class GridLayout : public engine::display::TextLayout {
 public:
  engine::display::TextMetrics layout(std::string_view text,
                                      const engine::display::TextFormat& format,
                                      float /*wrapWidth*/) override {
    engine::display::TextMetrics m;
    if (text.empty()) return m;
    const float size = std::max(1.f, format.size);
    size_t start = 0;
    while (true) {
      const size_t end = text.find('\n', start);
      const std::string_view line =
          text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      const float w = float(utf8::codePoints(line).size()) * 0.6f * size;
      m.lines.push_back({std::string(line), w, size * 1.2f});
      m.width = std::max(m.width, w);
      m.height += size * 1.2f;
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return m;
  }
};

class LocalizationWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::platform::overrideLanguage("en");
    engine::display::setTextLayout(&layout_);
    setScreenSize(1280, 768);
  }
  void TearDown() override {
    engine::display::setTextLayout(nullptr);
    setScreenSizeSource(nullptr);
    engine::platform::resetDeviceOverrides();
    engine::platform::KeyValueObject::dropCachedObjects();
  }

  static void setScreenSize(double w, double h) {
    setScreenSizeSource([w, h] { return std::pair<double, double>(w, h); });
  }
  /// A restart: the next open of a key-value object reads its file again.
  static void restart() { engine::platform::KeyValueObject::dropCachedObjects(); }

  static std::optional<std::string> stored(std::string_view key) {
    restart();
    auto object = engine::platform::KeyValueObject::open("localization");
    return object ? object->getString(key) : std::nullopt;
  }

  /// A field of the box w x h at (x, y) with format size `size`, on the stage.
  std::shared_ptr<engine::display::TextField> field(double x, double y, double w, double h,
                                                    float size = 20, bool onStage = true) {
    auto tf = std::make_shared<engine::display::TextField>();
    tf->setPosition(x, y);
    tf->setFieldSize(w, h);
    engine::display::TextFormat f;
    f.size = size;
    tf->setFormat(f);
    if (onStage) rt_.stage().addChild(tf);
    return tf;
  }

  cooking::test::TempStorage storage_;  // first made, last gone
  engine::Runtime rt_;
  cooking::test::LogCapture log_;
  GridLayout layout_;
};

}  // namespace game::localization::testing
