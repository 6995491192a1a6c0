// Shared helpers of the sound tests: the committed id list and a log sink that keeps lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace sound_test {

/// The committed sound folder of the source tree.
std::filesystem::path soundFolder();

struct ListedSound {
  std::string id;
  std::string kind;  // oneshot, loop or music
  std::string sound;
  std::string used;
};
/// The rows of assets/sounds/sounds.tsv (fails the calling test on a malformed row).
std::vector<ListedSound> listedSounds();

/// Keeps every line while installed.
class CaptureSink : public engine::log::Sink {
 public:
  CaptureSink() { engine::log::setSink(this); }
  ~CaptureSink() override { engine::log::setSink(nullptr); }
  void debugLine(std::string_view line) override { debug.emplace_back(line); }
  void eventLine(std::string_view json) override { events.emplace_back(json); }
  std::vector<std::string> debug;
  std::vector<std::string> events;
};

}  // namespace sound_test
