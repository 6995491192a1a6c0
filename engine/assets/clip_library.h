// ClipLibrary: timelines of clips by full name, loaded from clip data files (docs/clip-format.md).
// Loading validates everything: a bad file yields error messages naming the file, the clip and
// the field, and the clips of that file that are wrong are not added. It never throws or crashes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/timeline.h"

namespace engine::assets {

class ClipLibrary {
 public:
  void add(display::TimelinePtr timeline);
  /// nullptr when unknown.
  display::TimelinePtr find(std::string_view name) const;
  bool contains(std::string_view name) const { return bool(find(name)); }
  size_t size() const { return clips_.size(); }

  /// Loads one clip data file; returns the errors (empty on success).
  std::vector<std::string> loadFile(const std::string& path);
  /// Loads every clip file (name ending in `suffix`) under `dir`, recursively, in path order.
  std::vector<std::string> loadDirectory(const std::string& dir,
                                         std::string_view suffix = ".clip.json");
  /// Parses clip data text (`source` names it in messages).
  std::vector<std::string> loadText(std::string_view text, const std::string& source);

 private:
  std::unordered_map<std::string, display::TimelinePtr> clips_;
};

}  // namespace engine::assets
