// Shared helpers of the sound tests: the committed id list and a log sink that keeps lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/log_capture.h"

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
using CaptureSink = cooking::test::LogCapture;

}  // namespace sound_test
