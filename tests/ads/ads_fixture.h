// Shared helpers of the ad tests: a runtime on the virtual clock with the ad clips loaded, and a
// log sink that keeps every line.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/log_capture.h"

namespace game::ads::testing {

/// The test's log, with the look-ups the ad tests make.
class LogCapture : public cooking::test::LogCapture {
 public:
  /// Debug lines that are exactly `line`.
  int count(std::string_view line) const {
    return int(std::count(debug.begin(), debug.end(), line));
  }
  /// Whether any debug or event line holds `text`.
  bool mentions(std::string_view text) const {
    auto has = [&](const std::string& l) { return l.find(text) != std::string::npos; };
    return std::any_of(debug.begin(), debug.end(), has) ||
           std::any_of(events.begin(), events.end(), has);
  }
};

/// Loads the clips of the ad screens into the runtime's clip library.
inline std::vector<std::string> loadAdClips(engine::Runtime& rt) {
  // The symbols the clips place, with the bounds the art manifest gives them.
  for (auto [name, bounds] : std::initializer_list<std::pair<const char*, engine::display::Rect>>{
           {"ads/loading_bg", {0, 0, 1280, 768}},
           {"ads/loading_break_bg", {0, 0, 1280, 768}},
           {"shell/loadbar_frame", {-30, -45, 700, 90}},
           {"shell/loadbar_fill", {0, -22, 640, 44}}})
    rt.symbols().add({name, std::string(name) + ".svg", bounds});
  return rt.clips().loadDirectory(std::string(COOKING_SOURCE_DIR) + "/assets/clips/ads");
}

}  // namespace game::ads::testing
