/*
 * Maps file stems to paths by scanning one folder once, at construction, and gathers faults on the
 * way. The scan comes first because both checks work from its map: listed ids without an entry are
 * recorded, then the container of each entry is examined. Lookups afterwards only read that map,
 * so a file added later is not seen.
 */
#include "engine/media/sound/sound_library.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/log.h"
#include "engine/media/sound/ogg_check.h"

namespace engine::media {

SoundLibrary::SoundLibrary(const std::filesystem::path& folder) : folder_(folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    engine::log::debug("[sound] no sound folder " + folder.string() + ": " + error.message());
    return;
  }
  for (const auto& entry : it) {
    const std::filesystem::path& file = entry.path();
    // The comparison is case-sensitive, so "a.OGG" is skipped. Passing `error` picks the overload
    // that does not throw.
    if (file.extension() != kExtension || !entry.is_regular_file(error)) continue;
    files_.emplace(file.stem().string(), file);
  }
  // The folder's list of the game's sounds ("id<TAB>..." rows after a header), where there is
  // one: a listed sound without its file is missing.
  if (std::ifstream list(folder / kListFile); list) {
    std::string line;
    bool header = true;
    while (std::getline(list, line)) {
      if (header || line.empty()) {
        header = false;
        continue;
      }
      // Without a tab, find gives npos and substr keeps the whole row; "click\tx" gives "click".
      const std::string id = line.substr(0, line.find('\t'));
      if (!id.empty() && !files_.count(id)) {
        faults_.push_back((folder / (id + std::string(kExtension))).string() +
                          ": missing (listed in " + std::string(kListFile) + ")");
        engine::log::debug("[sound] " + faults_.back());
      }
    }
  }
  for (const auto& [id, file] : files_) {
    if (auto fault = checkOggFile(file)) {
      faults_.push_back(file.string() + ": " + *fault);
      engine::log::debug("[sound] " + faults_.back());
    }
  }
}

// The pointer refers into the map, so it must not outlive the library's entries.
const std::filesystem::path* SoundLibrary::find(std::string_view id) const {
  auto it = files_.find(id);
  return it == files_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundLibrary::ids() const {
  std::vector<std::string> out;
  out.reserve(files_.size());
  for (const auto& [id, file] : files_) out.push_back(id);
  return out;
}

}  // namespace engine::media
