// Collects the debug log lines written while it is installed.
#pragma once

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace game::localization::testing {

class LogCapture : public engine::log::Sink {
 public:
  LogCapture() { engine::log::setSink(this); }
  ~LogCapture() override { engine::log::setSink(nullptr); }
  void debugLine(std::string_view line) override { lines.emplace_back(line); }
  void eventLine(std::string_view) override {}
  std::vector<std::string> lines;
};

}  // namespace game::localization::testing
