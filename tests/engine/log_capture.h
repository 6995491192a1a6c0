// Keeps the log of a test: installs itself as the log sink while it lives and restores the
// default sink when it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace cooking::test {

class LogCapture : public engine::log::Sink {
 public:
  LogCapture() { engine::log::setSink(this); }
  ~LogCapture() override { engine::log::setSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void debugLine(std::string_view line) override { debug.emplace_back(line); }
  void eventLine(std::string_view json) override { events.emplace_back(json); }

  /// Debug lines and event lines (JSON) in the order they came.
  std::vector<std::string> debug;
  std::vector<std::string> events;
};

}  // namespace cooking::test
