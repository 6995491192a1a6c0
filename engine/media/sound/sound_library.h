// The game's sound ids and their files: every "<id>.ogg" of one asset folder. Ids are matched
// with their exact case ("mixer", "mixx" and "Mixer" are three sounds).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::media {

class SoundLibrary {
 public:
  /// File extension of the library's sounds.
  static constexpr std::string_view kExtension = ".ogg";

  SoundLibrary() = default;
  /// Lists the sounds of `folder`. A missing or unreadable folder gives an empty library and a
  /// debug line; it never throws.
  explicit SoundLibrary(const std::filesystem::path& folder);

  /// The file of `id`, or nullptr when the library has no such sound.
  const std::filesystem::path* find(std::string_view id) const;
  bool has(std::string_view id) const { return find(id) != nullptr; }

  /// Every id, sorted.
  std::vector<std::string> ids() const;
  size_t size() const { return files_.size(); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace engine::media
