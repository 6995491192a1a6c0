#include "engine/media/sound/sound_library.h"

#include <system_error>

#include "engine/log/log.h"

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
    if (file.extension() != kExtension || !entry.is_regular_file(error)) continue;
    files_.emplace(file.stem().string(), file);
  }
}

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
