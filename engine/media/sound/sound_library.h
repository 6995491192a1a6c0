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
  /// The folder's list of the sounds the game plays, one id per row after a header.
  static constexpr std::string_view kListFile = "sounds.tsv";

  SoundLibrary() = default;
  /// Lists the sounds of `folder` and checks each file's container (checkOggFile), so a
  /// truncated or damaged sound, or one of kListFile without its file, is reported when the
  /// library loads, not when it first plays. A
  /// missing or unreadable folder gives an empty library and a debug line; it never throws.
  explicit SoundLibrary(const std::filesystem::path& folder);

  /// The file of `id`, or nullptr when the library has no such sound.
  const std::filesystem::path* find(std::string_view id) const;
  bool has(std::string_view id) const { return find(id) != nullptr; }

  /// Every id, sorted.
  std::vector<std::string> ids() const;
  size_t size() const { return files_.size(); }
  const std::filesystem::path& folder() const { return folder_; }
  /// One line per damaged sound file ("<file>: <what>"), in id order; such files stay listed.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::vector<std::string> faults_;
};

}  // namespace engine::media
